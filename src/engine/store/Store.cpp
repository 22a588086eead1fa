/*
 * Holds the values in memory and notes in `changed` which keys the disk has yet to learn. `commit`
 * hands both to the `SaveFile`, which removes a changed key that `values` lacks. Without a file
 * nothing is noted, so `commit` returns before it would need one.
 */
#include "engine/store/Store.h"

#include "engine/base/Log.h"
#include "engine/store/SaveFile.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace saltmarrow {

Store::Store(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    file = std::make_unique<SaveFile>(folder);
    trouble = file->load(values);
    // Already reported by `load`, so the first failed commit does not warn again.
    failing = trouble == Trouble::CannotSave;
}

Store::~Store() {
    // Cancels any pause between retries, for a last attempt.
    commitsToSkip = 0;
    commit();
}

void Store::set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    if (file) changed.emplace(key);
}

void Store::deleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0 && file) changed.emplace(key);
}

void Store::add(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits: 2147483647 plus 1 stays at 2147483647 instead of overflowing.
    const std::int64_t sum = std::int64_t{getInt(key)} + amount;
    setInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

bool Store::firstTime(std::string_view key) {
    if (getInt(key) != 0) return false;
    setInt(key, 1);
    return true;
}

void Store::commit() {
    constexpr int commitsBetweenRetries = 120;
    // After a failure, 120 commits pass without touching the disk and the 121st tries again.
    if (changed.empty() || commitsToSkip-- > 0) return;
    const bool saved = file->save(values, changed);
    if (saved) changed.clear();
    if (!saved && !failing) {
        logWarning("Progress cannot be saved: the disk may be full");
        trouble = Trouble::CannotSave;
    }
    failing = !saved;
    commitsToSkip = saved ? 0 : commitsBetweenRetries;
}

Store::Trouble Store::takeTrouble() {
    return std::exchange(trouble, Trouble::None);
}

} // namespace saltmarrow
