/*
 * Builds two dialogs around the end of a level: an offer that can be bought or declined, and a
 * question about liking the game. Both send their buttons to GameManager and leave it links to the
 * nodes it needs later. The rate dialog is placed inside the win screen, so addResultsScreens must
 * have run before addRateDialog.
 */
#include "core/screens/GameComplete.h"
#include "scenes/display/Display.h"

namespace saltmarrow {

using kit::Tone;

// The close cross and the Give Up button share one action, so both ways out end alike.
void addOfferDialog(Node& parent, GameManager& game) {
    const kit::Action decline = kit::calls(game, &GameManager::clickOnNoButtonOdWarningDialogue);
    auto [dialog, content] = kit::addDialog(parent, {.name = "OfferDialog", .size = {980, 740}, .onClose = decline});
    game.warningDialogue = dialog;
    game.warningHeading = kit::titleOf(content).node();

    Node& inset = kit::addPanel(content, "ui/inset", {0, 120}, {840, 290});
    // The rays are 900 across and the panel is 840 wide, so they are clipped to 830 x 280, which
    // leaves 5 of the border free on each side.
    inset.clip = Rect::centred({830, 280});
    kit::addRays(inset, {}, 900);
    // The first of these sprites is also the picture shown at the start.
    game.iconOfAlertDialogue = {"ui/clock-big", "ui/customer-big"};
    game.imageOfAlertDialogue = kit::addPulse(inset.addImage("ui/clock-big", {}, "OfferIcon"));
    kit::addIcon(inset, "ui/plus", {120, -64}, 80).image().colour = Colour::hex(0x9be04f);
    kit::addSparkles(inset, {}, {560, 220});
    game.warningdialogueText = kit::addValue(content, "Question", {0, -90}, kit::body({840, 100}, 48)).node();
    // This runs after both links are set, because it goes through them.
    for (const Link<Node>& label : {game.warningHeading, game.warningdialogueText}) label->add<LocalizedText>();

    kit::addButton(content, {.name = "No", .text = "Give Up", .tone = Tone::Red, .at = {-220, -226}, .width = 360},
                   decline);
    const Button& buy =
        kit::addButton(content, {.name = "Buy", .icon = "ui/gem", .tone = Tone::Gold, .at = {220, -226}, .width = 360},
                       kit::calls(game, &GameManager::clickOnBuyButtonOfWarningDialogue));
    // The button gets no text here; its label is handed to the game as the price.
    kit::labelOf(buy).fontSize = 56;
    game.priceOfWarningDialogue = kit::labelOf(buy).node();
}

// Needs game.gameComplete with its win dialog already in place, since both are followed without a
// check.
void addRateDialog(GameManager& game) {
    // It lies on the dim layer of the win that follows it.
    Node& dim = *game.gameComplete->levelCompleteScreen.dialogue->node().parent();
    auto [dialog, content] = kit::addDialog(
        dim, {.name = "RateDialog", .title = "Rate Us", .size = {1040, 740}, .restScale = 1.15F, .dim = &dim});
    game.rateDialogue = dialog;
    Node& inset = kit::addPanel(content, "ui/inset", {0, 165}, {900, 210});
    // Five stars form an arch. For star 2: x 330, y 8 - 16 = -8, size 170 - 40 = 130 and rotation
    // -18; the middle one stays upright at 170.
    for (int star = -2; star <= 2; ++star)
        kit::addIcon(inset, "ui/star-big", {star * 165, 8 - star * star * 4}, 170 - std::abs(star) * 20).rotation =
            -9.F * static_cast<float>(star);
    kit::addText(content, "Did you like our game?", {0, 0}, kit::body({880, 90}, 48));
    kit::addButton(content,
                   {.name = "DontLike", .text = "Not really", .tone = Tone::Blue, .at = {-230, -118}, .width = 430},
                   kit::calls(game, &GameManager::clickOnDontLikeButton));
    // This description is filled by position, so the order name, text, icon, tone, place, width
    // must hold.
    kit::addButton(content, {"Like", "I love it!", "ui/heart", Tone::Green, {230, -118}, 430},
                   kit::calls(game, &GameManager::clickOnLikeButton));
    kit::addButton(content, {.name = "NotNow", .text = "Not now", .tone = Tone::Grey, .at = {0, -250}, .width = 360},
                   kit::calls(game, &GameManager::clickOnNotNow));
}

} // namespace saltmarrow
