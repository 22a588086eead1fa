// A bundle of downloaded scenes, and the ways to one: from a file, or from a server into a file. The slow work is done
// on other threads; a routine that is stopped takes its download with it.
#pragma once

#include "engine/Engine.h"

#include <filesystem>
#include <optional>

namespace saltmarrow {

struct Bundle {
    /// Builds a scene that a bundle names and the game does not have, around the bundle's picture of it.
    static inline PerRun<std::function<void(Node& root, Sprite backdrop)>> buildScene;

    std::string hash;
    std::vector<std::string> scenePaths;
};

/// Where the download button and the browser keep their bundles.
std::filesystem::path downloadFolder();
/// Where the loader keeps one version of a bundle; empty for a text that is no hash.
std::filesystem::path cachedBundleFile(std::string_view hash);
/// Clears away the pictures that earlier runs unpacked.
void forgetUnpackedBundles();

/// Leaves `loaded` empty when there is no such file. One that is damaged is deleted, so that it can be fetched again.
Routine loadBundle(std::filesystem::path file, std::string hash, std::optional<Bundle>& loaded);

struct BundleDownload {
    std::string address;
    /// Without one it goes to the cache, under its hash.
    std::filesystem::path file;
    /// What it has to hash to, where that is known.
    std::string hash;
    Link<Image> progress;
};

/// The file is written only once the bundle has proved sound. Any failure, going offline too, leaves `loaded` empty.
Routine downloadBundle(BundleDownload download, std::optional<Bundle>& loaded);

} // namespace saltmarrow
