/*
 * Gives the builders of machines their pictures and their shared fittings. MachineArt turns part
 * names into sprites from one sheet, at the level held under the dish's unlock key, and measures
 * the served dish from its catalogue layers. The free functions then fit out the node:
 * addMachineBody has to come before takeTaps, which reads the picture back as the node's first
 * child.
 */
#include "scenes/kitchen/MachineParts.h"

#include "core/data/ProductsGame.h"
#include "engine/widgets/Animation.h"
#include "scenes/kitchen/StationParts.h"

namespace saltmarrow {

namespace {

constexpr Vec2 largestPortion{106, 130};
constexpr Vec2 gaugeInset{22, 30};

Rect boundsInParent(const Node& picture) {
    // The local transform brings in the picture's offset and scale, so the box is in the space of
    // the picture's parent.
    return picture.localTransform().bounds(picture.image().bounds());
}

} // namespace

bool MachineArt::has(std::string_view part) const {
    const std::string name = sheet + "/" + std::string(part);
    return Sprite::exists(name) || Sprite::exists(name + "-0");
}

Sprite MachineArt::operator[](std::string_view part) const {
    return Sprite::levels(sheet + "/" + std::string(part)).at(static_cast<std::size_t>(upgradeLevel(dish.unlockKey)));
}

std::vector<Sprite> MachineArt::frames(std::string_view stem) const {
    std::vector<Sprite> found;
    // Counting starts at 1 and ends at the first gap: with stem1, stem2 and stem4 on the sheet,
    // two frames are found.
    for (int number = 1; has(keyOf(stem, number)); ++number) found.push_back((*this)[keyOf(stem, number)]);
    return found;
}

std::vector<Sprite> MachineArt::servedLayers() const {
    std::vector<Sprite> layers;
    for (const std::string& layer : ProductsGame::layersOf(dish.id))
        layers.emplace_back(ProductsGame::getSprite(layer));
    return layers;
}

Rect MachineArt::servedBounds() const {
    Rect bounds;
    for (Sprite layer : servedLayers()) bounds = bounds.including(layer.bounds().min).including(layer.bounds().max);
    return bounds;
}

float MachineArt::servedScale(const MachineLayout& layout) const {
    const Vec2 size = servedBounds().size();
    // A scale set in the layout wins. Otherwise this is the largest scale, up to 1, that fits 106
    // x 130: a dish of 212 x 130 gives min(1, 0.5, 1) = 0.5.
    return layout.scale.value_or(std::min({1.F, largestPortion.x / size.x, largestPortion.y / size.y}));
}

Node& addMachineBody(Kitchen& kitchen, std::string name, const MachineArt& art, const MachineLayout& layout) {
    Node& machine = kitchen.counter.addChild(std::move(name), layout.at);
    machine.addImage(art["machine"]).setScale(layout.machineScale);
    return machine;
}

void connect(Kitchen& kitchen, ReadyItem& item) {
    item.gameManager = kitchen.gameManager;
    // Climbs to the ancestor that stands directly on the counter. The item must already be
    // somewhere below the counter, or the climb runs past the root.
    item.station = item.node();
    while (item.station->parent() != &kitchen.counter) item.station = item.station->parent();
}

void takeTaps(Node& machine, const MachineLayout& layout) {
    const Rect picture = boundsInParent(machine.child(0));
    if (layout.tapSize)
        machine.setTapArea(*layout.tapSize);
    else
        machine.setTapArea({std::max(picture.width(), placeSize.x), std::max(picture.height(), placeSize.x)},
                           picture.centre());
}

Gauge& addGaugeBeside(Node& parent, const Node& picture) {
    // `parent` has to be the picture's own parent, since the corner is worked out in that space. A
    // corner at {80, 100} puts the gauge at {58, 70}.
    return addGauge(parent, boundsInParent(picture).max - gaugeInset);
}

void addJudder(Node& overlay) {
    overlay.add<Animation>([](Tween& judder) { judder.scale({1.01F, 1.04F}, 0.12F).loop(Loop::PingPong); }, true);
}

} // namespace saltmarrow
