/*
 * Puts the machines that fill glasses on the counter: jugs, the soup pot and the waffle irons.
 * addJug gives one Jug several glasses, while addWaffleIrons makes a Jug with a single glass for
 * every place. Each Jug registers with the kitchen's glass holder manager, and each glass with its
 * jug. Gauges are linked after the glasses exist, because they are handed out by walking the jug's
 * list.
 */
#include "scenes/kitchen/MachineParts.h"
#include "scenes/kitchen/StationParts.h"
#include "serving/holders/Glass.h"
#include "serving/holders/GlassHolderManager.h"
#include "stations/machines/Jug.h"
#include "stations/machines/SoupButton.h"

namespace saltmarrow {

namespace {

constexpr Vec2 jugOnWarmer{0, 50};
constexpr Vec2 jugOverCup{-62, 90};
constexpr Vec2 bowlGauge{24, 40};
constexpr float bowlGaugeScale = 0.8F;
constexpr Vec2 waffleTapSize{140, 104};

Jug& addJugTo(Kitchen& kitchen, Node& machine, JugKind kind) {
    auto& jug = machine.add<Jug>(kind);
    // Takes the first child as the machine's picture, so that picture must be added before the
    // Jug.
    jug.originalJuicer = machine.child(0);
    kitchen.glassHolderManager.jugs.emplace_back(jug);
    return jug;
}

/// The glass, and the faded one under a padlock that stands there until it is bought.
Glass& addGlass(Kitchen& kitchen, Jug& jug, Sprite empty, Sprite full, Vec2 at, float scale, int number) {
    Node& lock = jug.node().addChild("LockedGlass", at).hide();
    lock.addImage(empty).setScale(scale).opacity = notBoughtOpacity;
    addLock(lock);

    auto& glass = jug.node().addChild(jug.traits().glassName, at).setTapArea(placeSize).add<Glass>();
    glass.emptyPicture = glass.node().addImage(empty).setScale(scale);
    glass.fullPicture = glass.node().addImage(full).setScale(scale);
    // The full picture lies on the empty one and starts at nothing, so raising fillAmount looks
    // like the glass filling from the bottom.
    glass.fullPicture->image().fillFrom = Image::Fill::FromBottom;
    glass.fullPicture->image().fillAmount = 0;
    connect(kitchen, glass);
    glass.juicer = jug;
    glass.lock = lock;
    glass.glassPosition = at;
    // Where the jug goes to pour, relative to the machine: a glass at (100, -200) gives (38,
    // -110).
    glass.positionOfJug = at + jugOverCup;
    glass.unlockedNumber = number;
    // No upgrade sells the café's coffee glasses.
    glass.isLocked = number > 0 && jug.kind != JugKind::CoffeeJuicer;
    jug.glasses.emplace_back(glass);
    return glass;
}

// Call it after the glasses are added, since it gives each bowl in pot.glasses a gauge of its own.
void makeSoupButton(Jug& pot, const MachineLayout& layout) {
    takeTaps(pot.node(), layout);
    auto& button = pot.node().add<SoupButton>();
    button.pot = pot;
    button.particlesSoup = addSmoke(pot.node(), SmokeKind::Steam, Vec2{0, 50} * layout.machineScale);
    for (const auto& bowl : pot.glasses) {
        Node& mount = pot.node().addChild("BowlGauge", bowl->glassPosition + bowlGauge).setScale(bowlGaugeScale);
        bowl->timer = addGauge(mount, {});
    }
}

} // namespace

Node& addJug(Kitchen& kitchen, JugKind kind, const MachineLayout& layout) {
    const JugTraits& traits = traitsOf(kind);
    const MachineArt art{layout.sheet, traits.dish};
    Node& machine = addMachineBody(kitchen, traits.name, art, layout);
    Jug& jug = addJugTo(kitchen, machine, kind);
    jug.poringImages = machine.addImage(art["stream"], {}, "Stream").setScale(layout.machineScale).hide();
    addJudder(*jug.poringImages);

    const float scale = art.servedScale(layout);
    // Places are on the canvas but glasses are children of the machine, so its position is taken
    // off: place (-900, -280) with the machine at (-800, -80) becomes (-100, -200).
    for (int number = 0; Vec2 place : layout.places)
        addGlass(kitchen, jug, art["empty"], art.servedLayers().back(), place - layout.at, scale, number++);

    // A carried jug has its own picture, which replaces the machine body as originalJuicer. The
    // stream goes back to scale 1 here, dropping the machine's scale that was set above.
    if (traits.filling == Filling::Carried) {
        jug.poringImages->setScale(1).bringToFront();
        jug.restPosition = jugOnWarmer * layout.machineScale;
        jug.originalJuicer = machine.addImage(art["jug"], jug.restPosition, "Jug").setScale(layout.machineScale);
    }
    if (traits.filling == Filling::Ladled) {
        makeSoupButton(jug, layout);
    } else {
        Gauge& gauge = addGaugeBeside(machine, machine.child(0));
        // One gauge serves all the glasses of this jug, unlike the soup pot's bowls.
        for (const auto& glass : jug.glasses) glass->timer = gauge;
    }
    return machine;
}

Node& addWaffleIrons(Kitchen& kitchen, const std::string& sheet, const Places& places, float scale) {
    const JugTraits& traits = traitsOf(JugKind::WafleJuicer);
    const MachineArt art{sheet, traits.dish};
    Node& irons = kitchen.counter.addChild("WafleJuicers");
    for (int number = 0; Vec2 place : places) {
        Node& machine = irons.addChild(traits.name, place);
        Node& picture = machine.addImage(art["machine"]).setScale(scale);
        Jug& iron = addJugTo(kitchen, machine, JugKind::WafleJuicer);
        iron.openWafleImage = art["machine"];
        iron.CloseWafleImage = art["closed"];
        // The number runs across the irons, not within one, so the first iron is open and the
        // later ones start locked.
        Glass& waffle = addGlass(kitchen, iron, art["raw"], art.servedLayers().back(), {}, scale, number++);
        // Widens the tap area to the iron, but never below placeSize: scale 1 gives 140, while
        // scale 0.6 gives 84 and is raised to 96.
        waffle.node().setTapArea({std::max(waffleTapSize.x * scale, placeSize.x), waffleTapSize.y});
        // A locked place shows the faded iron instead of raw batter. This depends on addGlass
        // adding the picture before the padlock, as child 0.
        waffle.lock->child(0).image().sprite = art["machine"];
        iron.poringImages = addSmoke(machine, SmokeKind::Steam, {0, 20});
        // Worked out in the picture's own units and then scaled: a right edge at 100 and scale 0.5
        // give (42, 18).
        waffle.timer = addGauge(machine, Vec2{picture.image().bounds().max.x - 16, 36} * scale);
    }
    return irons;
}

} // namespace saltmarrow
