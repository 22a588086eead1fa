/*
 * Reads the text of atlas files into frames that sprites point at by name. The first use builds
 * one library for the process from each .atlas file in the asset folder; loadAtlas adds further
 * frames, which go again when the run ends. A Sprite holds just a pointer to its frame, so frames
 * must keep their addresses. pagesOf and spriteNamesOf run the same parser over text they are
 * given and leave the library alone.
 */
#include "engine/assets/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Atlases.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <deque>
#include <sstream>
#include <unordered_map>

namespace saltmarrow {
namespace {

namespace fs = std::filesystem;

// Both ends are allowed. Ruling out zero here is what lets add divide by the page size.
constexpr Rect pageSizes{{1, 1}, {4096, 4096}};

/// "sprite NAME", then its corner and size on the page and its place around the pivot, all in pixels, its nine-slice
/// borders and whether it is opaque.
struct SpriteEntry {
    std::string name;
    Vec2 corner, pixels, topLeft, size;
    std::array<float, 4> slice{};
    bool opaque = false;
};

/// Hands on each "page FILE WIDTH HEIGHT" of an atlas and each sprite after it, in order. False when it is malformed.
template <class OnPage, class OnSprite>
bool parseAtlas(const std::string& text, OnPage onPage, OnSprite onSprite) {
    std::istringstream in(text);
    bool onAPage = false;
    for (std::string kind; in >> kind;) {
        if (kind == "page") {
            AtlasPage page;
            if (!(in >> page.file >> page.size.x >> page.size.y) || !pageSizes.contains(page.size)) return false;
            onPage(std::move(page));
            onAPage = true;
        } else if (kind == "sprite" && onAPage) {
            SpriteEntry sprite;
            in >> sprite.name >> sprite.corner.x >> sprite.corner.y >> sprite.pixels.x >> sprite.pixels.y >>
                sprite.topLeft.x >> sprite.topLeft.y >> sprite.size.x >> sprite.size.y;
            for (float& border : sprite.slice) in >> border;
            // A failed read leaves the stream failed, so this one test covers all the fields
            // above. The flag itself must be 0 or 1.
            if (!(in >> sprite.opaque)) return false;
            onSprite(sprite);
        } else {
            return false;
        }
    }
    return true;
}

class Library {
public:
    Library() {
        const fs::path folder = assetFolder() / "atlas";
        if (!fs::is_directory(folder)) throw Error("the pictures in {} are missing", folder.string());
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".atlas") read(entry.path());
        // What a game has added, from a download say, goes with that game.
        callWhenRunEnds([this, shipped = frames.size()] {
            // The entry goes before its frame, because its key is a view of the frame's name. A
            // handle to a dropped frame must not be used after this.
            for (; frames.size() > shipped; frames.pop_back()) byName.erase(frames.back().name);
        });
    }

    void read(const fs::path& file) {
        const auto text = readFile(file);
        if (!text) throw Error("the atlas {} is missing", file.string());
        const AtlasPage* page = nullptr;
        const auto addPage = [&](AtlasPage read) {
            // Only the file name counts: the page is taken from beside its atlas, whatever folder
            // the text gives.
            read.file = (file.parent_path() / fs::path(read.file).filename()).string();
            page = &pages.emplace_back(std::move(read));
        };
        // The parser refuses a sprite that comes before the first page, so `page` is set whenever
        // it is followed here.
        if (!parseAtlas(*text, addPage, [&](const SpriteEntry& sprite) { add(sprite, *page); }))
            throw Error("the atlas {} is malformed", file.string());
    }

    const SpriteFrame* find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

private:
    void add(const SpriteEntry& sprite, const AtlasPage& page) {
        // The first sprite of a name wins, so each frame owns its entry and can take it along when
        // dropped.
        if (find(sprite.name)) return;
        const auto& [name, corner, pixels, topLeft, size, slice, opaque] = sprite;
        const Vec2 texel{1 / page.size.x, 1 / page.size.y};
        // The page is measured from its top, so the bottom edge has the larger v. On a 200 x 100
        // page, corner (50, 10) with 100 x 40 pixels gives (0.25, 0.5) to (0.75, 0.1).
        const Rect uv{Vec2{corner.x, corner.y + pixels.y} * texel, Vec2{corner.x + pixels.x, corner.y} * texel};
        // Flips y to point up: top left (-20, -30) with size 40 x 50 gives (-20, -20) to (20, 30).
        const Rect bounds{{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
        const SpriteFrame& kept = frames.emplace_back(SpriteFrame{name, &page, uv, bounds, slice, opaque});
        byName.emplace(kept.name, &kept);
    }

    // Deques, because growing at the end moves no element: frames point at pages, and the map and
    // the sprites point at frames.
    std::deque<AtlasPage> pages;
    std::deque<SpriteFrame> frames;
    std::unordered_map<std::string_view, const SpriteFrame*> byName;
};

Library& library() {
    static Library all;
    return all;
}

} // namespace

void loadAtlas(const fs::path& file) {
    library().read(file);
}

std::vector<AtlasPage> pagesOf(const std::string& atlas) {
    std::vector<AtlasPage> pages;
    const auto addPage = [&pages](AtlasPage page) { pages.push_back(std::move(page)); };
    if (!parseAtlas(atlas, addPage, [](const SpriteEntry&) {})) throw Error("an atlas is malformed");
    return pages;
}

std::vector<std::string> spriteNamesOf(const std::string& atlas) {
    std::vector<std::string> names;
    const auto addName = [&names](const SpriteEntry& sprite) { names.push_back(sprite.name); };
    if (!parseAtlas(
            atlas, [](const AtlasPage&) {}, addName))
        throw Error("an atlas is malformed");
    return names;
}

Sprite::Sprite(std::string_view name) : frame(name.empty() ? nullptr : library().find(name)) {
    if (!frame && !name.empty()) throw Error("there is no sprite '{}'", name);
}

bool Sprite::exists(std::string_view name) {
    return library().find(name) != nullptr;
}

std::vector<Sprite> Sprite::sequence(std::string_view name) {
    std::vector<Sprite> run{Sprite(fmt::format("{}-0", name))};
    // The count so far is the next number, so the first gap ends the run: with 0, 1 and 3 present,
    // two pictures come back. Without number 0 the line above throws.
    for (std::string next; exists(next = fmt::format("{}-{}", name, run.size()));) run.emplace_back(next);
    return run;
}

LevelSprites Sprite::levels(std::string_view name) {
    const auto at = [name](int level) {
        // The plain name comes first; failing that, all of "name-0" to "name-2" must exist.
        return exists(name) ? Sprite(name) : Sprite(fmt::format("{}-{}", name, level));
    };
    return name.empty() ? LevelSprites{} : LevelSprites{at(0), at(1), at(2)};
}

} // namespace saltmarrow
