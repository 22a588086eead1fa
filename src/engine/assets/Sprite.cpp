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

constexpr Rect pageSizes{{1, 1}, {4096, 4096}};

class Library {
public:
    Library() {
        const fs::path folder = assetFolder() / "atlas";
        if (!fs::is_directory(folder)) throw Error("the pictures in {} are missing", folder.string());
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".atlas") read(entry.path());
        // What a game has added, from a download say, goes with that game.
        callWhenRunEnds([this, shipped = frames.size()] {
            for (; frames.size() > shipped; frames.pop_back()) byName.erase(frames.back().name);
        });
    }

    void read(const fs::path& file) {
        const auto text = readFile(file);
        if (!text) throw Error("the atlas {} is missing", file.string());
        std::istringstream in(*text);
        const AtlasPage* page = nullptr;
        for (std::string kind, name; in >> kind >> name;) {
            if (kind == "page") page = &readPage(in, file.parent_path() / fs::path(name).filename());
            const bool known = kind == "page" || (kind == "sprite" && page && readSprite(in, name, *page));
            if (!known || !in || !pageSizes.contains(page->size))
                throw Error("the atlas {} is malformed", file.string());
        }
    }

    const SpriteFrame* find(std::string_view name) const {
        const auto found = byName.find(name);
        return found == byName.end() ? nullptr : found->second;
    }

private:
    const AtlasPage& readPage(std::istream& in, const fs::path& picture) {
        Vec2 size;
        in >> size.x >> size.y;
        return pages.emplace_back(picture.string(), size);
    }

    bool readSprite(std::istream& in, const std::string& name, const AtlasPage& page) {
        SpriteFrame frame{name, &page};
        Vec2 corner, pixels, topLeft, size;
        in >> corner.x >> corner.y >> pixels.x >> pixels.y >> topLeft.x >> topLeft.y >> size.x >> size.y;
        for (float& border : frame.slice) in >> border;
        if (!(in >> frame.opaque)) return false;
        if (find(name)) return true;

        const Vec2 texel{1 / page.size.x, 1 / page.size.y};
        frame.uv = {Vec2{corner.x, corner.y + pixels.y} * texel, Vec2{corner.x + pixels.x, corner.y} * texel};
        frame.bounds = {{topLeft.x, -topLeft.y - size.y}, {topLeft.x + size.x, -topLeft.y}};
        const SpriteFrame& kept = frames.emplace_back(std::move(frame));
        byName.emplace(kept.name, &kept);
        return true;
    }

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

Sprite::Sprite(std::string_view name) : frame(name.empty() ? nullptr : library().find(name)) {
    if (!frame && !name.empty()) throw Error("there is no sprite '{}'", name);
}

bool Sprite::exists(std::string_view name) {
    return library().find(name) != nullptr;
}

std::vector<Sprite> Sprite::sequence(std::string_view name) {
    std::vector<Sprite> run{Sprite(fmt::format("{}-0", name))};
    for (std::string next; exists(next = fmt::format("{}-{}", name, run.size()));) run.emplace_back(next);
    return run;
}

LevelSprites Sprite::levels(std::string_view name) {
    const auto at = [name](int level) {
        return exists(name) ? Sprite(name) : Sprite(fmt::format("{}-{}", name, level));
    };
    return name.empty() ? LevelSprites{} : LevelSprites{at(0), at(1), at(2)};
}

} // namespace saltmarrow
