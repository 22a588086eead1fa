// The read-only files that ship with the game, and whole files anywhere else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace saltmarrow {

/// "assets" beside the program, or where it was installed; SALTMARROW_ASSETS overrides both.
const std::filesystem::path& assetFolder();

/// The text of an asset such as "data/GameData.json"; none when it is missing.
std::optional<std::string> findTextAsset(std::string_view name);
/// The same, but a missing asset is an Error.
std::string textAsset(std::string_view name);
/// Stands in for an asset until the game ends, or with no text hides it: for tests and tools.
void replaceTextAsset(std::string name, std::optional<std::string> text);

std::optional<std::string> readFile(const std::filesystem::path& file);
/// Puts the file in place whole or not at all, making its folder if need be.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace saltmarrow
