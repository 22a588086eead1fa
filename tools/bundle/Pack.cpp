/*
 * Zips each scene folder in memory, then builds the manifest and the list from the results. The
 * caller gets file names mapped to bytes and does the writing. One refused folder throws, and the
 * whole result is lost with it.
 */
#include "bundle/Pack.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "platform/BundleFormat.h"
#include "platform/HttpFetch.h"

namespace saltmarrow {

namespace fs = std::filesystem;

namespace {
std::string pack(const fs::path& folder) try {
    ZipEntries entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        const auto contents = readFile(file);
        if (!contents) throw Error("{} cannot be read", file.filename().string());
        entries[file.filename().string()] = *contents;
    }
    // Checked before zipping, so the catch below can put the folder's path in front of the
    // complaint.
    checkBundle(entries);
    return writeZip(entries);
} catch (const Error& error) {
    throw Error("{}: {}", folder.string(), error.what());
}
} // namespace

ZipEntries packBundles(const std::vector<fs::path>& folders, std::string address) {
    if (!address.ends_with('/')) address += '/';
    ZipEntries files;
    std::string manifest, list;
    for (const fs::path& folder : folders) {
        // The canonical path gives "." or a trailing slash a real folder name. Two folders of the
        // same name would share one zip, and "manifest" would collide with manifest.zip, so both
        // are refused.
        const std::string name = fs::canonical(folder).filename().string(), file = name + ".zip";
        if (name == "manifest" || files.contains(file)) throw Error("the name {} is taken", name);
        files[file] = pack(folder);
        // The hash is taken from the finished zip, so this has to follow pack.
        manifest += fmt::format("{} {}\n", versionHash(files[file]), escapeUrl(name));
        list += fmt::format("{}{}{}{}\n", name, listSeparator, address, escapeUrl(file));
    }
    files["manifest.zip"] = writeZip({{manifestEntry, manifest}});
    files["list.txt"] = list;
    return files;
}

} // namespace saltmarrow
