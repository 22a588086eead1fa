/*
 * Reads and checks what a download server offers: a list of bundles, a manifest with their hashes,
 * and the bundles themselves. Entry names and the names taken from addresses must pass
 * isPlainFileName. Damaged bundles and manifests throw an Error, while a bad address in the list
 * merely loses its own entry. The texts inside are split by linesOf, so Windows line ends and
 * blank lines make no difference.
 */
#include "platform/BundleFormat.h"

#include "engine/assets/Atlases.h"
#include "engine/base/Log.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <sstream>

namespace saltmarrow {

namespace {
constexpr std::size_t hashDigits = 32;
constexpr std::size_t largestManifest = 1 << 20;

// Refuses separators, colons, control characters and a leading dot, which rules out ".." as well,
// so a name cannot lead out of its folder. The letters are compared as unsigned, or the bytes of
// non-ASCII text could count as negative and be refused.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_of("/\\:") == name.npos &&
           std::ranges::none_of(name, [](unsigned char letter) { return letter < ' '; });
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

} // namespace

std::string versionHash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, with a leading zero where needed (10 becomes "0a"), give 64
    // digits, of which the first 32 stay.
    return fmt::format("{:02x}", fmt::join(digest, "")).substr(0, hashDigits);
}

// Capital digits are refused, as versionHash writes small ones and hashes are compared as text.
bool isVersionHash(std::string_view text) {
    return text.size() == hashDigits && text.find_first_not_of("0123456789abcdef") == text.npos;
}

std::string fileNameOf(std::string_view address) {
    // The query goes first, so that a "/" inside it cannot be taken for the last one:
    // "maps/harbour.zip?from=a/b" gives "harbour.zip". Without a "/", rfind returns npos, and
    // adding 1 wraps to 0, which keeps the whole text.
    const std::string_view path = address.substr(0, address.find('?'));
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(isPlainFileName(name) ? name : "");
}

// Drops the folders too: "Scenes/Harbour.scene" becomes "Harbour".
std::string withoutExtension(std::string_view path) {
    return std::filesystem::path(path).stem().string();
}

std::vector<std::string> checkBundle(const ZipEntries& entries) {
    const auto sceneList = entries.find(sceneListEntry);
    std::vector<std::string> scenePaths =
        sceneList == entries.end() ? std::vector<std::string>() : linesOf(sceneList->second);
    if (scenePaths.empty()) throw Error("it names no scene");
    std::vector<std::string> spritePrefixes;
    spritePrefixes.reserve(scenePaths.size());
    // The slash keeps the scene "Map1" from claiming the sprites of "Map10".
    for (const std::string& path : scenePaths) spritePrefixes.push_back(withoutExtension(path) + '/');
    const auto isOfItsScenes = [&spritePrefixes](std::string_view sprite) {
        return std::ranges::any_of(spritePrefixes, [sprite](const std::string& prefix) {
            return sprite.size() > prefix.size() && sprite.starts_with(prefix);
        });
    };

    // Whatever its scenes do not lead to would only be written to disk for nothing.
    std::set<std::string_view> used{sceneListEntry};
    // Marks the atlases and the pages they name. What is left unmarked can be refused only after
    // this loop, since a page may come before its atlas.
    for (const auto& [name, contents] : entries) {
        if (!isPlainFileName(name)) throw Error("an entry has no plain file name");
        if (name.ends_with(atlasExtension)) {
            // One sprite of one of the scenes is enough to keep an atlas.
            if (std::ranges::none_of(spriteNamesOf(contents), isOfItsScenes))
                throw Error("{} holds no sprite of its scenes", name);
            used.insert(name);
            for (const AtlasPage& page : pagesOf(contents)) {
                const auto found = entries.find(page.file);
                if (found == entries.end()) throw Error("a page of {} is missing", name);
                // The set holds views, so it takes the key in entries, which outlives it, and not
                // the name in the short-lived page.
                used.insert(found->first);
            }
        } else if (name != sceneListEntry && !name.ends_with(".pixels")) {
            throw Error("{} is neither an atlas nor a page of one", name);
        }
    }
    for (const auto& [name, contents] : entries)
        if (!used.contains(name)) throw Error("{} belongs to none of its scenes", name);
    return scenePaths;
}

std::string hashInManifest(std::string_view manifest, std::string_view bundleName) {
    const ZipEntries entries = readZip(manifest, largestManifest, mostBundleEntries);
    if (!entries.contains(manifestEntry)) throw Error("it has no {}", manifestEntry);
    for (const std::string& line : linesOf(entries.at(manifestEntry))) {
        // A line is a hash, one space and the bundle's name. Each line read must start with a
        // valid hash, even one for another bundle, but lines after the match are not looked at.
        std::string hash = line.substr(0, line.find(' '));
        if (!isVersionHash(hash)) throw Error("a hash is malformed");
        // Comparing the whole line keeps "map1" from matching "map10" and allows spaces in a name.
        if (line == fmt::format("{} {}", hash, bundleName)) return hash;
    }
    return {};
}

std::vector<ListedBundle> readBundleList(const std::string& text) {
    std::vector<ListedBundle> list;
    for (const std::string& line : linesOf(text)) {
        const std::size_t separator = line.find(listSeparator);
        if (separator == line.npos) break;
        ListedBundle entry{line.substr(0, separator), line.substr(separator + listSeparator.size())};
        if (fileNameOf(entry.address).empty())
            logWarning("Refusing a listed bundle whose address names no plain file");
        else
            list.push_back(std::move(entry));
    }
    return list;
}

} // namespace saltmarrow
