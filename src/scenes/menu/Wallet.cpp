/*
 * Builds the row of currency pills in the menu's wallet and the dialog that sells energy.
 * addWallet lays out coins, gems, energy and the star total, and hands their labels, and for the
 * first three their icon animations, to the controllers that own those figures. Coins, gems and
 * energy are buttons made by addCounter, while the star total is a plain pill. addEnergy creates
 * the energy controller first, since the pill and the dialog both bind their buttons to it and
 * fill in its fields.
 */
#include "scenes/menu/Menu.h"

#include "core/map/LevelManager.h"
#include "meta/energy/EnergyHandler.h"
#include "meta/energy/EnergyReminderRewardedManager.h"
#include "meta/menu/MainMenuUI.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr float barY = 474;

/// A counter that is a button too, with a plus to say so.
Pill addCounter(Node& parent, std::string name, Sprite icon, float x, Action onClick) {
    // Pills of this width stand 336 apart, at -772, -436 and -100, and their tap areas are 310
    // wide, so 26 is left between neighbours.
    constexpr float width = 290;
    const Pill pill = addCurrencyPill(parent, std::move(name), icon, {x, barY}, width);
    pill.amount.box.x = width - 140;
    pill.amount.node().position.x = -2;
    pill.node.addImage("ui/round-green", {width / 2 - 32, 1}).setScale(0.62F).addImage("ui/plus", {0, 5});
    // The whole pill is the button, not just the plus, so a tap on the amount counts too.
    pill.node.setTapArea({width + 20, 100}).add<Button>(std::move(onClick));
    return pill;
}

void addEnergyDialog(Menu& menu, EnergyHandler& energy) {
    auto [dialog, content] = addDialog(menu.dialogs, {.name = "BuyEnergy",
                                                      .title = "Energy",
                                                      .size = {980, 700},
                                                      .onClose = calls(energy, &EnergyHandler::clickOnCloseButton)});
    energy.energyBuyDialogue = dialog;
    Node& rack = addPanel(content, "ui/inset", {0, 130}, {820, 220});
    for (int unit = 0; unit < EnergyHandler::energyBuyAndAdd; ++unit) {
        const Vec2 at{150 * unit - 300, 0};
        // A pale copy stays behind each unit. The handler is given just the full one drawn over
        // it, so hiding a unit leaves its empty place visible. The places start at -300 in steps
        // of 150, which centres a rack of five.
        addIcon(rack, "ui/energy-big", at, 170).image().colour = palette::ink.withAlpha(0.2F);
        energy.units.emplace_back(addIcon(rack, "ui/energy-big", at, 170, "Unit"));
    }
    addText(content, "Next refill", {-190, -45}, body({460, 56}, 42, Align::Right));
    energy.textForEnergyRefillTimer = addValue(content, "Countdown", {190, -45}, body({290, 56}, 42, Align::Left));
    energy.fullEnergyText = addText(content, "Your energy is full!", {0, -200}, {54, {760, 100}, palette::teal}).node();

    Button& buy =
        addButton(content, {.name = "Buy", .icon = "ui/gem", .tone = Tone::Gold, .at = {-200, -205}, .width = 360},
                  calls(energy, &EnergyHandler::clickOnBuyEnergyButton));
    energy.buyButtonOfBuyEnergy = buy.node();
    energy.energyBuyInfo = labelOf(buy);

    Node& holder = content.addChild("VideoRefill", {200, -205});
    energy.EnergyRewardedAvailibiltyParent = holder;
    auto& video = holder.add<EnergyReminderRewardedManager>();
    video.EH = energy;
    // The notice goes in before the button, at nearly the same place and narrower, 320 against
    // 360, so the button covers it and hiding the button reveals it.
    addText(holder, "Another video soon", {0, 6}, {28, {320, 84}, palette::ink.withAlpha(0.6F)});
    video.RewardedButton = addButton(holder, {.name = "Watch", .text = "Free", .icon = "ui/video", .width = 360},
                                     calls(video, &EnergyReminderRewardedManager::ShowRewardVideo))
                               .node();
}

void addEnergy(Menu& menu) {
    auto& energy = menu.controllers.add<EnergyHandler>();
    energy.mainMenuUI = menu.ui;
    menu.ui.energyHandler = energy;
    const Pill pill =
        addCounter(menu.wallet, "Energy", "ui/energy", -100, calls(energy, &EnergyHandler::clickOnBuyEnergyDialogue));
    energy.energyForShowOnBar = pill.icon.get<Animation>();
    energy.textForEnergy = pill.amount;
    // The countdown takes the position and box of the amount, so the two would overlap if both
    // were shown with text.
    energy.textForEnergyTimer =
        addValue(pill.node, "Countdown", pill.amount.node().position, {34, pill.amount.box, palette::red});
    addEnergyDialog(menu, energy);
}
} // namespace

void addWallet(Menu& menu) {
    const auto addBalance = [&](std::string name, Sprite icon, float x, void (MainMenuUI::*plus)()) {
        const Pill pill = addCounter(menu.wallet, std::move(name), icon, x, calls(menu.ui, plus));
        return MainMenuUI::WalletCounter{pill.amount, pill.icon.get<Animation>()};
    };
    menu.ui.coins = addBalance("Coins", "ui/coin", -772, &MainMenuUI::ClickOnCoinToPlus);
    menu.ui.gems = addBalance("Gems", "ui/gem", -436, &MainMenuUI::ClickOnGemsTopPlus);
    addEnergy(menu);
    menu.levelManager.starCount = addCurrencyPill(menu.wallet, "StarTotal", "ui/star", {196, barY}, 210).amount;
}

} // namespace saltmarrow
