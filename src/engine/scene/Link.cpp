/*
 * Runs the table of slots behind all links. A destroyed object gives its slot back with the
 * generation raised by one, so ids kept from before no longer match. A CopyScope reserves the
 * copies' slots in advance, so links can be redirected to copies that are not built yet.
 */
#include "engine/scene/Link.h"

#include "engine/base/Log.h"

#include <cxxabi.h>

#include <memory>

namespace saltmarrow {

Linkable::Id Linkable::takeSlot() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

Linkable::Linkable() : identity(takeSlot()) {
    slots[identity.slot].target = this;
}

Linkable::Linkable(const Linkable& original) : identity(CopyScope::translate(original.identity)) {
    // An unchanged id means no scope covers the original, so the copy takes a fresh slot.
    if (identity == original.identity) identity = takeSlot();
    slots[identity.slot].target = this;
}

Linkable::~Linkable() {
    slots[identity.slot] = {nullptr, identity.generation + 1};
    freeSlots.push_back(identity.slot);
}

Linkable::CopyScope::CopyScope(const std::vector<const Linkable*>& originals) {
    for (const Linkable* original : originals) copies.emplace_back(original->identity, takeSlot());
    current = this;
}

Linkable::CopyScope::~CopyScope() {
    current = nullptr;
}

Linkable::Id Linkable::CopyScope::copyOf(Id id) const {
    for (const auto& [original, copy] : copies)
        if (original == id) return copy;
    return id;
}

void failOnEmptyLink(const std::type_info& wanted) {
    // The demangled name comes from malloc, so free() must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(wanted.name(), nullptr, nullptr, nullptr), &std::free);
    throw Error("an empty link to a {} was followed", name ? name.get() : wanted.name());
}

} // namespace saltmarrow
