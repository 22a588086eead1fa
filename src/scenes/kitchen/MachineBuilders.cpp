/*
 * Puts the makers, refill machines and soda bank on the counter, along with the bin and the
 * cupcake stand. addMachine combines a body, the working part from addWorks and a row of holders,
 * then adds steam, gauge and taps as the kind's traits ask. The soda bank takes its own path, with
 * three working nozzles on one body that share a row of holders. Machines and holders are also
 * listed in the kitchen's holder manager, which is how the rest of the kitchen reaches them.
 */
#include "scenes/kitchen/MachineParts.h"
#include "scenes/kitchen/StationParts.h"
#include "serving/holders/CupCakes.h"
#include "serving/holders/Holder.h"
#include "serving/holders/HolderManager.h"
#include "serving/holders/Product.h"
#include "serving/holders/UnlockHummasHolder.h"
#include "stations/machines/Machine.h"
#include "stations/machines/SodaBank.h"

namespace saltmarrow {

namespace {

constexpr Vec2 hoverOverHolder{0, 46};
constexpr float dropTime = 0.2F;
/// How far the middle of a holder lies above the foot of what stands on it.
constexpr float holderRise = 16;
// Three nozzles at x -62, 0 and 62, all at y -50, before the machine's scale is applied.
constexpr Places nozzles = rowAround({0, -50}, {62, 0});
constexpr float nozzleGlassScale = 0.55F;
constexpr Vec2 nozzleGauge{0, 84};
constexpr float nozzleGaugeScale = 0.75F;

Links<Holder> addHolders(Kitchen& kitchen, Node& machine, MachineKind kind, const MachineArt& art,
                         const MachineLayout& layout) {
    // Sets the holder's picture by the lowest edge of what it carries: a lower bound of -40 at
    // scale 1 gives -40 + 16 = -24. A taller dish therefore moves its holder down.
    const Vec2 foot{0, art.servedBounds().min.y * art.servedScale(layout) + holderRise};
    Links<Holder> holders;
    for (int number = 0; Vec2 place : layout.places) {
        auto& holder = machine.addChild(traitsOf(kind).holder.name, place - layout.at).add<Holder>(kind);
        holder.node().addImage(art["holder"], foot);
        holder.lock = addLock(holder.node(), foot + Vec2{0, 22}).hide();
        holder.movePosition = hoverOverHolder;
        holder.timeToReach = dropTime;
        // No upgrade sells the fries holders.
        holder.isLocked = number > 0 && kind != MachineKind::Fryer;
        // The number goes up here, so isLocked above must read it first; holder 0 is open and the
        // later ones follow the rule there.
        holder.unlockedNumber = number++;
        holders.emplace_back(holder);
        // Each holder is listed twice: in the manager for the whole kitchen, and in the returned
        // list for this machine alone.
        kitchen.holderManager.holders.emplace_back(holder);
    }
    return holders;
}

/// The working part of a machine or nozzle, with the hidden portion that it copies.
Machine& addWorks(Kitchen& kitchen, Node& node, MachineKind kind, const MachineArt& art, const MachineLayout& layout) {
    auto& machine = node.add<Machine>(kind);
    machine.holderManager = kitchen.holderManager;
    // Begins without a sprite and hidden; whoever calls addWorks must set the machine's frames.
    machine.animation = node.addImage({}, {}, "Working").setScale(layout.machineScale).hide();
    kitchen.holderManager.machines.emplace_back(machine);

    Node& portion = node.addChild(machine.traits().productName).setTapArea(placeSize).hide();
    // The original only serves as a pattern, so it must not catch taps although it has a tap area.
    portion.tapTarget = false;
    // Draws every layer of the dish at one scale, so that the layers stay aligned.
    for (Sprite layer : art.servedLayers()) portion.addImage(layer).setScale(art.servedScale(layout));
    machine.product = portion.add<Product>();
    connect(kitchen, *machine.product);
    machine.product->machine = machine;
    return machine;
}

Node& addSodaBank(Kitchen& kitchen, const MachineArt& art, const MachineLayout& layout) {
    constexpr MachineKind kind = MachineKind::Juicer_Soda;
    // Glasses shrink with the bank: a machineScale of 1.2 gives 0.55 * 1.2 = 0.66.
    const float glassScale = nozzleGlassScale * layout.machineScale;
    Node& bank = addMachineBody(kitchen, "Jicer_Soda_Manager", art, layout);
    auto& manager = bank.add<Jicer_Soda_Manager>();
    kitchen.holderManager.sodaBank = manager;
    for (Vec2 at : nozzles) {
        Node& node = bank.addChild(traitsOf(kind).name, at * layout.machineScale);
        node.addImage(art["empty"]).setScale(glassScale);
        Node& soda = node.addImage(art.servedLayers().back()).setScale(glassScale);
        soda.image().fillFrom = Image::Fill::FromBottom;
        // Starts with no soda showing over the empty glass drawn beneath it.
        soda.image().fillAmount = 0;

        Machine& nozzle = addWorks(kitchen, node, kind, art, layout);
        nozzle.filling = soda;
        nozzle.frames = art.frames("stream");
        nozzle.timer = addGauge(node.addChild({}, nozzleGauge * layout.machineScale).setScale(nozzleGaugeScale), {});
        // Every nozzle starts locked, the first one included, unlike holders and glasses.
        nozzle.isLocked = true;
        manager.juicerSoda.emplace_back(nozzle);
    }
    // The holders belong to the bank as a whole, so they are added once, outside the loop.
    addHolders(kitchen, bank, kind, art, layout);
    return bank;
}

} // namespace

// Everything hangs on one node. The body's picture must be its child 0, because the gauge is
// placed beside that, and addWorks must run before the steam and judder, which attach to the
// animation it creates.
Node& addMachine(Kitchen& kitchen, MachineKind kind, const MachineLayout& layout) {
    const MachineTraits& traits = traitsOf(kind);
    const MachineArt art{layout.sheet, traits.dish};
    if (kind == MachineKind::Juicer_Soda) return addSodaBank(kitchen, art, layout);

    Node& node = addMachineBody(kitchen, traits.name, art, layout);
    Machine& machine = addWorks(kitchen, node, kind, art, layout);
    machine.frames = art.frames("work");
    // The steam is shown at once, but its parent is the hidden animation, so it is seen only while
    // that is.
    if (layout.steam) addSmoke(*machine.animation, SmokeKind::Steam, *layout.steam).show();
    if (traits.pacing == Pacing::WholeSeconds) addJudder(*machine.animation);
    const Links<Holder> holders = addHolders(kitchen, node, kind, art, layout);
    machine.timer = addGaugeBeside(node, node.child(0));
    // A machine that refills itself needs no tap to start it, so none are set up.
    if (!traits.refillsItself) takeTaps(node, layout);
    if (traits.needsUnlocking) machine.unlockParticles = addUnlockSparkle(node);
    // Hands over this machine's holders, which is why they are built first.
    if (kind == MachineKind::HummusMaking) node.add<UnlockHummasHolder>().hummerHolderOnTable = holders;
    return node;
}

// Moves the bin that buildKitchen has already made; a second call moves it again and adds nothing.
Node& addBin(Kitchen& kitchen, Vec2 at) {
    kitchen.trash.position = at;
    return kitchen.trash;
}

// Needs no registration with a manager: buildKitchen finds the stand by its CupCakes component and
// links it to the game.
Node& addCupcakeStand(Kitchen& kitchen, Vec2 at) {
    Node& stand = kitchen.counter.addImage("kitchen/cupcake-stand", at, "CupCakes").setTapArea({140, 130});
    auto& cupCakes = stand.add<CupCakes>();
    cupCakes.gameManager = kitchen.gameManager;
    cupCakes.byDefaultUnlock = true;
    cupCakes.display = stand.addImage("kitchen/cupcake-batch");
    Node& badge = stand.addImage("kitchen/count-badge", {48, -42});
    // The count starts as empty text, and the number has to be written through cupcakeText.
    cupCakes.cupcakeText = badge.addChild("CupcakeCount").add<Label>("", 26.F, Vec2{40, 34});
    cupCakes.cupcakeText->colour = palette::ink;
    cupCakes.cupcake = stand.addImage("kitchen/cupcake", {0, 11}, "Cupcake").hide();
    return stand;
}

} // namespace saltmarrow
