/*
 * Builds the dialogs for pausing and for leaving a level, and the cover shown while loading.
 * Buttons call UiMAnager, which in turn gets links to the dialogs, switch faces and loading bar so
 * that it can show and change them. The two dialogs share one dim layer; the cover has its own.
 */
#include "core/kitchen/UiMAnager.h"
#include "scenes/display/Display.h"

namespace saltmarrow {

namespace {
using kit::Tone;

/// Returns the pictures of the switch when it is on and when it is off.
std::array<Link<Node>, 2> addSwitch(Node& parent, const std::string& name, Sprite glyph, Vec2 at, kit::Action flip) {
    Node& card = kit::addPanel(parent, "ui/inset", at, {330, 210});
    // The tap area is as large as the card, so a tap anywhere on it flips the switch.
    Node& button = card.addChild(name).setTapArea({330, 210}).add<Button>(std::move(flip)).node();
    // Both faces are built at the same spot and neither is hidden here. Which one shows is up to
    // whoever holds the returned pair, with on at index 0 and off at index 1.
    const auto addFace = [&](Sprite face, const std::string& caption) -> Node& {
        Node& node = button.addImage(face, {0, 28}, caption);
        node.addImage(glyph, {0, 5});
        kit::addText(node, caption, {0, -92}, kit::body({300, 48}, 32));
        return node;
    };
    Node& on = addFace("ui/round-blue", name + " On");
    Node& off = addFace("ui/round-grey", name + " Off");
    // Added after the glyph and at the same place, so it lies over it.
    off.addImage("ui/off", {0, 5});
    return {on, off};
}

void addPause(Node& dim, UiMAnager& display) {
    auto [dialog, content] = kit::addDialog(
        dim, {.name = "PauseDialog", .title = "Paused", .size = {860, 600}, .restScale = 1.1F, .dim = &dim});
    // Stored before the resume action is made, because that action is handed this link as its
    // argument. The cross and the Continue button then share it.
    display.pauseDialogue = dialog;
    const kit::Action resume = kit::calls(display, &UiMAnager::clickOnContineuButton, display.pauseDialogue);
    kit::addCross(content, resume);
    display.musicOnOf =
        addSwitch(content, "Music", "ui/music", {-185, 80}, kit::calls(display, &UiMAnager::clickOnToggleMusic));
    display.soundOnOf =
        addSwitch(content, "Sound", "ui/sound", {185, 80}, kit::calls(display, &UiMAnager::clickOnToggleSound));
    kit::addButton(content, {"Exit", "Exit", "ui/home", Tone::Red, {-210, -145}, 290},
                   kit::calls(display, &UiMAnager::clickOnExitButton));
    kit::addButton(content, {"Continue", "Continue", "ui/play", Tone::Green, {155, -145}, 400}, resume);
}

void addLeaveForEnergy(Node& dim, UiMAnager& display) {
    auto [dialog, content] =
        kit::addDialog(dim, {.name = "EnergyDialog", .title = "Are you sure?", .size = {920, 640}, .dim = &dim});
    // Same order as for the pause dialog: staying calls the same handler, and the link passed
    // tells it which dialog is meant.
    display.energyDialogue = dialog;
    const kit::Action stay = kit::calls(display, &UiMAnager::clickOnContineuButton, display.energyDialogue);
    kit::addCross(content, stay);
    Node& inset = kit::addPanel(content, "ui/inset", {0, 70}, {780, 280});
    kit::addIcon(inset, "ui/glow", {-240, 0}, 300);
    inset.addImage("ui/energy-big", {-250, 0});
    // The cost is fixed text and is not read from the game. The sentence beside it says the same
    // in words, so change the two together.
    kit::addValue(inset, "Cost", {-170, -70}, kit::bold({130, 90}, 76, Colour::hex(0xff6f59)), "-1");
    kit::addText(inset, "You will lose one energy if you leave this level.", {130, 0}, kit::body({450, 230}, 40));
    kit::addButton(content, {"Yes", "Leave", "ui/home", Tone::Red, {-230, -175}, 320},
                   kit::calls(display, &UiMAnager::clickOnYesEnergyButton));
    kit::addButton(content, {"Continue", "Continue", "ui/play", Tone::Green, {175, -175}, 430}, stay);
}
} // namespace

// Both dialogs are built on the same dim layer, so anything that hides it hides them both.
void addPauseDialogs(Node& parent, UiMAnager& display) {
    Node& dim = kit::addDim(parent, "PauseDim");
    addPause(dim, display);
    addLeaveForEnergy(dim, display);
}

void addLoadingCover(Node& parent, UiMAnager& display) {
    Node& cover = kit::addDim(parent, "LoadingCover");
    // Recolours an ordinary dim layer to make the cover.
    cover.image().colour = palette::teal;
    kit::addRays(cover, {0, 110}, 1700).opacity = 0.6F;
    for (int x : {-640, 0, 640}) cover.addImage("hud/bunting", {x, 548});
    // addCharacter sets its close-up scale on this same node, so 1.6 replaces the 1.9 and is not
    // multiplied by it.
    addCharacter(cover, "chef", {0, -230}, "talk").node().setScale(1.6F);
    Node& panel = kit::addPanel(cover, "ui/panel", {0, -320}, {960, 280});
    kit::addText(panel, "Loading", {0, 44}, kit::body({700, 70}, 50));
    // From here on the display drives the cover through three links: the cover, the fill and the
    // percentage, whose text is placed at the bar's centre.
    display.loading = cover;
    display.fillLoadingImage = kit::addBar(panel, {0, -38}, 760, "ui/bar-fill-gold");
    display.texts = kit::addValue(panel, "Percent", {0, -38}, kit::body({200, 44}, 32));
}

} // namespace saltmarrow
