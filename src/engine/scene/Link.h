// Weak handles to nodes and components. A link reads as empty once its target is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace saltmarrow {

/// Anything a link can point to. Each holds a slot in one table; a slot's generation changes when it is given up.
class Linkable {
public:
    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Id&) const = default;
    };

    Linkable();
    /// Takes the slot that the running CopyScope set aside for the copy of `original`.
    Linkable(const Linkable& original);
    Linkable& operator=(const Linkable&) = delete;
    virtual ~Linkable();

    Id linkId() const { return identity; }
    static Linkable* resolve(Id id) {
        return id.generation != 0 && slots[id.slot].generation == id.generation ? slots[id.slot].target : nullptr;
    }

    /// While one lives, a link that is copied and points at one of its originals points at that original's copy.
    class CopyScope {
    public:
        explicit CopyScope(const std::vector<const Linkable*>& originals);
        ~CopyScope();
        CopyScope(const CopyScope&) = delete;
        static Id translate(Id id) { return current ? current->copyOf(id) : id; }

    private:
        Id copyOf(Id id) const;
        std::vector<std::pair<Id, Id>> copies;
        static inline CopyScope* current = nullptr;
    };

private:
    struct Slot {
        Linkable* target = nullptr;
        std::uint32_t generation = 1;
    };
    static Id takeSlot();

    static inline std::vector<Slot> slots;
    static inline std::vector<std::uint32_t> freeSlots;
    Id identity;
};

[[noreturn]] void failOnEmptyLink(const std::type_info& wanted);

/// Made from a reference or a pointer. Following an empty link with `->` or `*` is an Error, so test optional ones.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    Link(T& target) : id(target.linkId()) {}
    Link(T* target) : id(target ? target->linkId() : Linkable::Id{}) {}
    Link(const Link& other) : id(Linkable::CopyScope::translate(other.id)) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Link(const Link<Derived>& other)
        : Link(other.get()) {}
    Link& operator=(const Link&) = default;

    T* get() const { return static_cast<T*>(Linkable::resolve(id)); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) failOnEmptyLink(typeid(T));
        return *target;
    }
    explicit operator bool() const { return Linkable::resolve(id) != nullptr; }
    bool operator==(const Link& other) const { return Linkable::resolve(id) == Linkable::resolve(other.id); }

private:
    Linkable::Id id;
};

template <class T>
using Links = std::vector<Link<T>>;

} // namespace saltmarrow
