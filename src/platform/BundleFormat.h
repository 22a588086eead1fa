// What a server of downloadable scenes holds: bundles, their manifest and their list. See docs/downloads.md.
// All of it comes from outside, so nothing here is trusted.
#pragma once

#include "platform/Zip.h"

#include <vector>

namespace saltmarrow {

inline constexpr const char* sceneListEntry = "scenes.txt";
inline constexpr const char* atlasExtension = ".atlas";
inline constexpr const char* manifestEntry = "AssetBundleManifest";
inline constexpr std::string_view listSeparator = "<url>";
/// Packed or unpacked.
inline constexpr std::size_t largestBundle = 256 << 20;
/// Far more entries than a bundle could need: every atlas that the game ships, with its pages, comes to 52.
inline constexpr std::size_t mostBundleEntries = 256;

/// The first half of the SHA-256, as 32 hexadecimal digits.
std::string versionHash(std::string_view bytes);
bool isVersionHash(std::string_view text);

/// What stands between the last "/" of an address and its query; empty when that is no plain file name.
std::string fileNameOf(std::string_view address);
std::string withoutExtension(std::string_view path);

/// The scene paths of a bundle. An Error unless it holds scenes, atlases with sprites of those scenes (named
/// "<scene>/...") and the pages of those atlases, and nothing else.
std::vector<std::string> checkBundle(const ZipEntries& entries);

/// The hash that a manifest gives a bundle; empty when it gives none. An Error when the manifest is damaged.
std::string hashInManifest(std::string_view manifest, std::string_view bundleName);

struct ListedBundle {
    std::string name, address;
};
/// Reads up to the first line without a separator, and leaves out addresses that name no plain file.
std::vector<ListedBundle> readBundleList(const std::string& text);

} // namespace saltmarrow
