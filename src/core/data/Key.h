// Keys of the settings store, and the ways they are put together.
#pragma once

#include <string>
#include <string_view>

namespace saltmarrow {

using Key = const char*;

/// A key of a numbered family: keyOf("LevelNumber", 12) is "LevelNumber12".
inline std::string keyOf(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}
inline std::string keyOf(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

} // namespace saltmarrow
