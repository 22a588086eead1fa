/*
 * Builds the bar over the counter: the clock or customer count, the target, the combo dial, the
 * bonus header, the pause and advert buttons, and the coin and gem pills. The nodes are made here,
 * and links to them are stored in GameManager, UiMAnager and the components hung on the nodes,
 * which can then change them during play. addTopBar dereferences game.uiManager and
 * game.customerManager, so both must be set and the customers listed before it runs.
 */
#include "core/data/ItemsEconomy.h"
#include "core/kitchen/AdsButton.h"
#include "core/kitchen/Combo.h"
#include "core/kitchen/Customer.h"
#include "core/kitchen/CustomerManager.h"
#include "core/kitchen/TargetedScript.h"
#include "core/kitchen/TimerOrCustomer.h"
#include "core/kitchen/UiMAnager.h"
#include "scenes/display/Display.h"

namespace saltmarrow {

namespace {
// The y of the bar's centre, not its size, which is 106. The wallet, the combo and the buttons
// share it so that they line up with the bar.
constexpr float barHeight = 482;
constexpr int comboSteps = 5;
/// In the gap between the wallet and the top bar.
constexpr Vec2 adsButtonPlace{-388, barHeight - 2};

// The pictures go under `bar` but the component goes on `host`. The caller still has to set its
// uiManager.
TimerOrCustomer& addClock(Node& bar, Node& host) {
    Node& node = bar.addChild("TimeOrCustomers", {-200, 4});
    auto& clock = host.add<TimerOrCustomer>();
    clock.customerOrTimerSprite = {"ui/clock", "ui/customer"};
    clock.customerOfTimer = addIconSlot(node, "LimitIcon", {-62, 0}, 0.68F, "ui/customer");
    clock.textOfTask = kit::addValue(node, "Remaining", {26, 0}, kit::body({104, 60}, 46), "--");
    // On a buffet level an endless sign takes the number's place. The label is hidden rather than
    // left out, so textOfTask still has something to point to.
    if (isBuffetLevel(ItemsEconomy::level().levelNumber)) {
        clock.textOfTask->node().hide();
        node.addImage("hud/endless", {26, 0}, "Endless");
    }
    return clock;
}

TargetedScript& addTarget(Node& bar) {
    auto& target = bar.addChild("Target", {108, 4}).add<TargetedScript>();
    Node& node = target.node();
    target.targetIconSprite = taskIcons();
    target.sideTargetSprites = sideRuleIcons();
    target.fillBar = kit::addBar(node, {6, 0}, 360);
    target.targetedIcon = addIconSlot(node, "TargetIcon", {-176, 0}, 0.78F, "ui/coin");
    // The bar reaches from -320 to 320 and this lands at 108 - 490 = -382, so the icon stands
    // outside its left end.
    target.sideTargetImage = addIconSlot(node, "SideRule", {-490, 0}, 0.86F);

    // The reached number is right-aligned and ends at -52 + 65 = 13, and the wanted one is
    // left-aligned and starts at 84 - 70 = 14, so they meet at one point however long they are.
    // The bonus number is centred on that same spot, which is why it starts hidden.
    target.targetCurrentText = kit::addValue(node, "Reached", {-52, 0}, kit::body({130, 44}, 34, Align::Right), "0");
    target.targetTotalText = kit::addValue(node, "Wanted", {84, 0}, kit::body({140, 44}, 34, Align::Left));
    target.bonus_TargetCurrentText = kit::addValue(node, "BonusReached", {16, 0}, kit::body({260, 44}, 34), "0");
    target.bonus_TargetCurrentText->node().hide();
    return target;
}

Combo& addCombo(Node& parent, Node& host) {
    Node& node = parent.addChild("Combo", {384, barHeight + 4});
    auto& combo = host.add<Combo>();
    combo.end = {0, 12};
    kit::addPanel(node, "ui/pill", {128, -3}, {270, 78});
    // An empty star stays in view at each step, from x 66 to 226, with the full star as its hidden
    // child. The full ones are stored from left to right, so index 0 is the first step.
    for (int step = 0; step < comboSteps; ++step) {
        Node& star =
            kit::addIcon(kit::addIcon(node, "ui/star-empty", {66 + 40 * step, 2}, 36), "ui/star", {}, 42, "ComboStar");
        star.add<Animation>([](Tween& pop) { pop.scale(1.8F, 0).scale(1, 0.35F, Ease::OutBack); }, true);
        combo.comboCounterImages.push_back(star.hide());
    }
    // The link is to the ring, not to the dial under it, so changing the fill leaves the dial
    // whole. At 0 nothing of the ring shows.
    combo.animateCircle = node.addImage("hud/combo-dial").addImage("hud/combo-ring").image();
    combo.animateCircle->fillFrom = Image::Fill::Clockwise;
    combo.animateCircle->fillAmount = 0;
    return combo;
}

void addComboFloaters(Node& customer) {
    // The names belong to the highest steps. With three names the count starts at 5 - 3 = 2, and
    // the increment before use gives 3, 4 and 5. There must be no more names than steps, or the
    // numbers would start below 1.
    for (int step = comboSteps - std::ssize(Combo::floaterNames); const char* name : Combo::floaterNames) {
        Node& floater = customer.addImage(fmt::format("hud/combo-{}", ++step), {10, 272}, name).hide();
        floater.add<Animation>([](Tween& pop) { pop.scale(0.3F, 0).scale(1, 0.25F, Ease::OutBack); }, true);
        setText(kit::addValue(floater, "Label", {}, kit::bold({176, 60}, 34)), "Combo x{0}", step);
    }
}

void addBonusHeader(Node& parent, GameManager& game) {
    Node& header = kit::addPanel(parent, "ui/pill", {0, 400}, {600, 78}, "BonusHeader").hide();
    kit::addText(header, "Bonus Level", {0, 4}, {30, {210, 56}, palette::red});
    const auto addStrikes = [&](std::string name, Sprite icon, float x) -> Node& {
        Node& row = header.addChild(std::move(name), {x, 4}).setScale(0.88F);
        // Subtracting 1 centres a row of three, at -60, 0 and 60. Another number of strikes would
        // need another offset.
        for (int strike = 0; strike < GameManager::bonusStrikes; ++strike) row.addImage(icon, {(strike - 1) * 60, 0});
        return row;
    };
    game.bonusLevelHeader = header;
    game.angryCustomerUI = addStrikes("AngryStrikes", "hud/strike-face", -198);
    game.trashUI = addStrikes("BinStrikes", "hud/strike-bin", 198);
    game.iconAngryCustomer_off = "hud/strike-face-off";
    game.iconTrash_off = "hud/strike-bin-off";
}
} // namespace

void addTopBar(Node& parent, GameManager& game) {
    UiMAnager& display = *game.uiManager;
    Node& controls = parent.addChild("GamePlayUI");
    game.gamePlayUI = controls;
    addBonusHeader(controls, game);

    Node& bar = kit::addPanel(controls, "hud/top-bar", {0, barHeight}, {640, 106}, "TopBar");
    game.TopBarBase = bar;
    game.topBarBaseClock = "hud/top-bar-clock";
    // The clock and the combo go on while the controls are hidden, so they live on the parent.
    display.timerOrCustomer = addClock(bar, parent);
    display.timerOrCustomer->uiManager = display;
    display.targetedScript = addTarget(bar);

    display.combo = addCombo(controls, parent);
    // Covers the customers listed at this moment; one added later gets no floaters from here.
    for (const Link<Customer>& customer : game.customerManager->customer) addComboFloaters(customer->node());
    kit::addRoundButton(controls, "Pause", "ui/pause", kit::Tone::Gold, {884, barHeight - 2},
                        kit::calls(display, &UiMAnager::clickOnPauseButton));
    Button& ads = kit::addRoundButton(controls, "AdsButton", "ui/advert", kit::Tone::Blue, adsButtonPlace,
                                      kit::calls(game, &GameManager::clickOnAdsButton));
    // The component sits on the controls and the button starts hidden, so hiding the button does
    // not hide the node that carries its logic.
    controls.add<AdsButton>().button = ads.node().hide();
}

// The coin pill spans -930 to -690 and the gem pill -656 to -456. That leaves 136 up to the bar's
// left end at -320, with the advert button in the middle at -388, so a change of width or place
// here has to be matched there.
void addWallet(Node& parent, GameManager& game) {
    const kit::Pill coins = kit::addCurrencyPill(parent, "Coins", "ui/coin", {-810, barHeight + 1}, 240);
    const kit::Pill gems = kit::addCurrencyPill(parent, "Gems", "ui/gem", {-556, barHeight + 1}, 200);
    game.textForCoins = coins.amount.node();
    game.coinsForShowOnBar = coins.icon;
    game.textForGems = gems.amount.node();
    game.gemsForShowOnBar = gems.icon;
}

} // namespace saltmarrow
