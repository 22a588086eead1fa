// Everything that survives a restart. It is read from memory, and all writes of one frame are saved as one
// transaction, so a purchase takes the coins and gives the goods or does neither.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace saltmarrow {

class SaveFile;

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A key that is missing, or holds another type, reads as the caller's default.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    /// What the player has to be told about the save.
    enum class Trouble { None, RestoredFromCopy, StartedAfresh, CannotSave };

    /// Opens the save in `folder`; with no folder, nothing is saved. An Error when another game has it open.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    int getInt(std::string_view key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(std::string_view key, float fallback = 0) const { return get(key, fallback); }
    std::string getString(std::string_view key, std::string fallback = {}) const {
        return get(key, std::move(fallback));
    }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }
    void set(std::string_view key, Value value);
    bool hasKey(std::string_view key) const { return values.contains(key); }
    void deleteKey(std::string_view key);
    const Values& all() const { return values; }

    /// Whether the key holds exactly 1.
    bool isSet(std::string_view key) const { return getInt(key) == 1; }
    /// Adds to a counter, which stops at the ends of its range.
    void add(std::string_view key, int amount = 1);
    /// For one-time steps: true, and the flag is set, when the flag was still 0.
    bool firstTime(std::string_view key);

    /// Saves what has changed. After a failure the changes are kept and tried again.
    void commit();
    /// Each trouble is handed out once.
    Trouble takeTrouble();

private:
    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    Values values;
    std::set<std::string, std::less<>> changed;
    std::unique_ptr<SaveFile> file;
    Trouble trouble = Trouble::None;
    int commitsToSkip = 0;
    bool failing = false;
};

/// The running game's store.
Store& store();

} // namespace saltmarrow
