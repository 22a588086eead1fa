/*
 * Locates the asset folder once, and reads and writes whole files. Assets are looked up among the
 * replacements before the disk, so a test can supply a missing one or hide one that exists.
 */
#include "engine/assets/Assets.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

// An entry without text means "hidden", which differs from having no entry.
PerRun<std::map<std::string, std::optional<std::string>, std::less<>>> replacements;

fs::path locateAssets() {
    if (const char* chosen = std::getenv("SALTMARROW_ASSETS")) return chosen;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share" / "saltmarrow";
    // For /opt/bin/game the installed folder is /opt/share/saltmarrow. It is used only when there
    // is no "assets" beside the program.
    return !fs::exists(programFolder / "assets") && fs::exists(installed) ? installed : programFolder / "assets";
}

} // namespace

const fs::path& assetFolder() {
    static const fs::path folder = locateAssets();
    return folder;
}

std::optional<std::string> findTextAsset(std::string_view name) {
    const auto replaced = replacements->find(name);
    return replaced != replacements->end() ? replaced->second : readFile(assetFolder() / name);
}

std::string textAsset(std::string_view name) {
    auto text = findTextAsset(name);
    if (!text) throw Error("the asset {} is missing", (assetFolder() / name).string());
    return std::move(*text);
}

void replaceTextAsset(std::string name, std::optional<std::string> text) {
    (*replacements)[std::move(name)] = std::move(text);
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On Linux a folder can be opened like a file, so the kind is checked too.
    if (!in || !fs::is_regular_file(file, ignored)) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

bool writeFile(const fs::path& file, std::string_view bytes) {
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    // The draft lies in the same folder, so the rename replaces the old file in one step.
    const fs::path draft = file.string() + ".part";
    // Flushing inside the test reveals a full disk before the old file is replaced.
    if (std::ofstream(draft, std::ios::binary) << bytes << std::flush) {
        fs::rename(draft, file, failure);
        if (!failure) return true;
    }
    fs::remove(draft, failure);
    return false;
}

} // namespace saltmarrow
