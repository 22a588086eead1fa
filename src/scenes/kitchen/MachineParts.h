// What the builders of jugs and of machines have in common.
#pragma once

#include "scenes/kitchen/MachineBuilders.h"

namespace saltmarrow {

inline constexpr float notBoughtOpacity = 0.45F;

/// A machine's sheet, at the upgrade level the player has reached.
struct MachineArt {
    std::string sheet;
    const ReadyDish& dish;

    bool has(std::string_view part) const;
    Sprite operator[](std::string_view part) const;
    /// "stem1", "stem2" and so on, as far as they go.
    std::vector<Sprite> frames(std::string_view stem) const;
    /// What is served, bottom layer first.
    std::vector<Sprite> servedLayers() const;
    Rect servedBounds() const;
    /// The scale at which what is served stands in its place.
    float servedScale(const MachineLayout& layout) const;
};

/// The machine's node, with its picture as the first child.
Node& addMachineBody(Kitchen& kitchen, std::string name, const MachineArt& art, const MachineLayout& layout);
/// Links a glass or portion to the kitchen and to the station it is part of.
void connect(Kitchen& kitchen, ReadyItem& item);
/// Makes a machine's node a tap target.
void takeTaps(Node& machine, const MachineLayout& layout);
/// On the upper right shoulder of a picture.
Gauge& addGaugeBeside(Node& parent, const Node& picture);

/// Keeps a picture that seldom changes, such as a stream of juice, quivering for as long as it is shown.
void addJudder(Node& overlay);

} // namespace saltmarrow
