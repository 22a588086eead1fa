// The periodic reward, which the player knows as the daily delivery.
#include "scenes/shop/ShopScenes.h"

#include "meta/menu/MainMenuUI.h"
#include "meta/rewards/GameSubscriptionHandler.h"
#include "meta/shop/Shop.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
using Handler = GameSubscriptionHandler;

// What the three delivery dialogs have in common: size, resting scale and a back key. The caller
// supplies the action for closing, since each dialog has its own handler method.
DialogParts addDeliveryDialog(Menu& menu, std::string name, std::string_view title, Action onClose) {
    const DialogParts parts =
        addDialog(menu.dialogs, {std::move(name), title, bundleSize, Handler::opening.rest, std::move(onClose)});
    withBackKey(parts.content);
    return parts;
}

void addOverview(Menu& menu, Handler& handler, Shop& shop) {
    // Being static, the reference can be used in the function below without a capture, and the
    // pack it names is still there when the button, which holds it by cref, is pressed much later.
    static constexpr const Pack& pack = packs::subSciptionOffer;
    auto [dialog, content] =
        addDeliveryDialog(menu, "Delivery", pack.title, calls(handler, &Handler::clickOnCrossButtonOfSubscription));
    handler.subscriptionDialogue = dialog;
    addFurnishedOnce(content, [&handler, &shop](Node& room) {
        addBundle(room, pack);
        addText(room, "Next free delivery in", bundleClockPlace + Vec2{0, 484}, bold({500, 50}, 36));
        // Shifted and narrowed to make room for Mega. Around the usual button place this one
        // covers -280 to 20 and Mega 31 to 281, so the pair is centred with a gap of 11.
        Button& now =
            addBuyButton(room, pack, calls(shop, &Shop::buy, std::cref(pack)), bundleButtonPlace - Vec2{130, 0}, 300);
        // Replaces the label that the buy button came with, so the price stands beside the word
        // Now.
        setText(labelOf(now), "Now: {0}", pack.price());
        addButton(
            room,
            {.name = "Mega", .text = "Mega", .tone = Tone::Blue, .at = bundleButtonPlace + Vec2{156, 0}, .width = 250},
            calls(handler, &Handler::clickOnSubscriptionOfferButton));
        addLinkButton(
            room, "privacy",
            {.name = "Privacy", .text = "Privacy Policy", .tone = Tone::Grey, .at = {-250, -450}, .width = 460});
        addLinkButton(room, "privacy",
                      {.name = "Terms", .text = "Terms of Use", .tone = Tone::Grey, .at = {250, -450}, .width = 460});
    });
    // Placed on the content and not in the furnished room, so the handler has this clock as soon
    // as the dialog is built. It is the first entry of timerTexts; the caption on the badge
    // follows in addDelivery.
    handler.timerTexts.emplace_back(
        addValue(addClockPlate(content, bundleClockPlace), "Left", clockFigures, {44, {250, 56}, palette::cream}));
}

void addMegaOffer(Menu& menu, Handler& handler, Shop& shop) {
    static constexpr const Pack& pack = packs::subSciptionMegaOffer;
    auto [dialog, content] = addDeliveryDialog(menu, "MegaDelivery", pack.title,
                                               calls(handler, &Handler::clickOnCrossButtonOfOfferDialogue));
    handler.subsciptionOfferDialogue = dialog;
    // Unlike the overview, this dialog needs nothing from the handler inside its room; the
    // purchase goes straight to the shop.
    addFurnishedOnce(content, [&shop](Node& room) {
        addBundle(room, pack);
        addShine(addBuyButton(room, pack, calls(shop, &Shop::buy, std::cref(pack))));
    });
}

void addCongratulation(Menu& menu, Handler& handler) {
    // One action serves both the dialog's own closing and the Collect button, so either way out
    // ends in the same handler method. The room's function keeps a copy, as it runs after this
    // local is gone.
    const Action close = calls(handler, &Handler::clickOnCrossButtonOfCongrates);
    auto [dialog, content] = addDeliveryDialog(menu, "Delivered", "Congratulations", close);
    handler.congratulationDialogue = dialog;
    // Furnished afresh each time, because granted is asked for the bundle when the room is filled
    // and the answer can differ from one delivery to the next.
    addFurnishedEachTime(content, [&handler, close](Node& room) {
        addBundle(room, handler.granted());
        addText(room, "Your delivery is here!", bundleClockPlace, bold({500, 90}, 40));
        addButton(room, {.name = "Collect", .text = "Collect", .at = bundleButtonPlace, .width = 440}, close);
        addConfettiBurst(room, {bundleClockPlace.x, 0});
    });
}
} // namespace

void addDelivery(Menu& menu, Shop& shop) {
    auto& handler = menu.controllers.add<Handler>();
    handler.mainMenuUI = menu.ui;
    handler.popups = menu.popups;
    handler.celebrate = packFlights(menu);
    addOverview(menu, handler, shop);
    addMegaOffer(menu, handler, shop);
    addCongratulation(menu, handler);

    // The outer place starts hidden and is handed to the popups, while the two badges within it
    // belong to the handler. Showing a badge has no visible effect until the place is shown.
    Node& place = addRewardPlace(menu).hide();
    menu.popups.SubscriptionButton = place;
    handler.timerButton = addRosette(place, "DeliveryTimer", "badges/chest", Colour::hex(0x74e0c4), {},
                                     calls(handler, &Handler::clickOnSubscriptionButton))
                              .node();
    // The badge is made with an empty caption, which serves as the second clock. The result of
    // find is dereferenced, so addRosette has to create that child even without a text.
    handler.timerTexts.emplace_back(handler.timerButton->find("Caption")->label());
    handler.claimButton = addRosette(place, "ClaimDelivery", "badges/chest", Colour::hex(0x9be04f), "Claim",
                                     calls(handler, &Handler::ClaimSubscriptionReward))
                              .node();
    // Shown from the start: whenever the claim badge is visible there is something to collect, so
    // the reminder needs no control of its own.
    addReminder(*handler.claimButton).show();
}

} // namespace saltmarrow
