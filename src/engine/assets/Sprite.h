// A picture in an atlas, named "sheet/group" after the SVG it was drawn in.
#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace saltmarrow {

struct AtlasPage {
    std::string file;
    Vec2 size;
};

struct SpriteFrame {
    std::string name;
    const AtlasPage* page = nullptr;
    /// Texture coordinates of the bottom left and top right corners.
    Rect uv;
    /// Native size and place around the pivot.
    Rect bounds;
    /// Nine-slice borders in canvas pixels: left, top, right, bottom.
    std::array<float, 4> slice{};
    bool opaque = false;
};

/// A cheap handle, which a name converts to. A name that no sheet has is an Error; the empty name is no picture.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    static bool exists(std::string_view name);
    /// "name-0", "name-1" and so on, as far as they go.
    static std::vector<Sprite> sequence(std::string_view name);
    /// The picture at the three upgrade levels; one that was drawn without levels stands for all three.
    static std::array<Sprite, 3> levels(std::string_view name);

    explicit operator bool() const { return frame != nullptr; }
    bool operator==(const Sprite&) const = default;
    std::string_view name() const { return frame ? std::string_view(frame->name) : std::string_view(); }
    Rect bounds() const { return frame ? frame->bounds : Rect{}; }
    Vec2 size() const { return bounds().size(); }
    const SpriteFrame* operator->() const { return frame; }

private:
    const SpriteFrame* frame = nullptr;
};

using LevelSprites = std::array<Sprite, 3>;

} // namespace saltmarrow
