/*
 * Builds the sale dialogs and the map buttons that open them: level packs, boosts, a promotion and
 * timed offers, and the offer on the win panel of a kitchen. Each sale pairs a dialog, whose room
 * is furnished only when it is enabled, with a rosette; the map's offer places start hidden and
 * are handed to managers as links. On the map one MapPurchases sells everything, so addOffers sets
 * its links before it builds the offers that use them. In a kitchen the offer's manager is itself
 * the seller.
 */
#include "scenes/shop/ShopScenes.h"

#include "core/kitchen/GameManager.h"
#include "core/map/LevelManager.h"
#include "core/screens/GameComplete.h"
#include "meta/menu/SmallComponents.h"
#include "meta/offers/InappOfferPanel.h"
#include "meta/offers/LevelCompleteRemoteValueManager.h"
#include "meta/offers/OfferManager.h"
#include "meta/offers/OfferPackManager.h"
#include "meta/offers/RemoteInAppPopup.h"
#include "meta/shop/MapPurchases.h"
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
// Matched by position with packs::offerPacks: the first pack gets 3, the second 6. Adding a pack
// there needs another level here, as the index is not checked.
constexpr std::array offerPackLevels{3, 6, 9, 14, 21, 31};
// Counts offers built, not offers in the catalogue. With eight offers of which two are sold, the
// first five of the other six get a dialog and a button.
constexpr std::size_t timedOffersAtOnce = 5;

// The room must be a direct child of the dialog's content, since the title is looked up on its
// parent. The button keeps a reference to the pack, which therefore has to outlive it.
Button& addSale(Node& room, const Pack& pack, PackSeller& seller) {
    addBundle(room, pack);
    setText(titleOf(*room.parent()), pack.title);
    return addShine(addBuyButton(room, pack, calls(seller, &PackSeller::buy, std::cref(pack))));
}

DialogParts addOfferDialog(Node& parent, std::string name, Action onClose) {
    const DialogParts parts =
        addDialog(parent, {.name = std::move(name), .size = bundleSize, .onClose = std::move(onClose)});
    // Works because a dialog given an onClose has a "Close" child, which the back key needs.
    withBackKey(parts.content);
    return parts;
}

void addOfferPacks(Menu& menu, MapPurchases& seller) {
    auto& manager = menu.controllers.add<OfferPackManager>();
    for (std::size_t index = 0; const Pack& pack : packs::offerPacks) {
        auto [dialog, content] =
            addOfferDialog(menu.dialogs, "OfferPack", calls(manager, &OfferPackManager::clickOnCrossButton));
        // The furnisher may run long after this loop has ended, so it captures only what lives on:
        // the catalogue's pack and the seller among the menu's controllers.
        addFurnishedOnce(content, [&](Node& room) { addSale(room, pack, seller); });
        manager.offerPacks.push_back({&pack, offerPackLevels[index++], dialog});
    }
    // The manager holds the place and not the rosette inside it, so showing or hiding it also
    // makes the row close its gaps.
    manager.offerButton = addOfferPlace(menu).hide();
    addRosette(*manager.offerButton, "Offer", "badges/tag", Colour::hex(0xffd23f), "Offer",
               calls(manager, &OfferPackManager::showOfferPack));
    // The level manager reaches the packs only through these two hooks; the argument false is
    // bound here.
    menu.levelManager.features.showAvailabeOfferPack = calls(manager, &OfferPackManager::showAvailabeOfferPack, false);
    menu.levelManager.features.closeOfferPack = calls(manager, &OfferPackManager::closeOfferPack);
}

void addBoostOffer(Menu& menu, MapPurchases& seller) {
    // Furnished anew at each opening, because boostPackOnOffer is asked again then and may name
    // another pack. A room furnished once would go on selling the first.
    addFurnishedEachTime(withBackKey(menu.addPopup(Popup::BoostBuy, {.name = "BoostOffer", .size = bundleSize})),
                         [&seller](Node& room) { addSale(room, MapPurchases::boostPackOnOffer(), seller); });
    menu.popups.giftObj = addOfferPlace(menu).hide();
    addRosette(*menu.popups.giftObj, "Gift", "ui/present", Colour::hex(0x9be04f), "Boosts",
               calls(menu.popups, &MapPopups::BoostPopupButtonClicked));
}

// Hours end and minutes begin just beside the colon, whatever their width. At size 26 with a box
// 60 wide the offset is 4.16 + 30 = 34.16, so the inner edge of either box lies 4.16 from the
// colon's centre. The style is a copy, realigned between the labels, so the order of these lines
// matters.
RemoteInAppPopup::Dial addDial(Node& parent, Vec2 at, TextStyle style) {
    const float offset = style.size * 0.16F + style.box.x / 2;
    Label& colon = addValue(parent, "Colon", at, style, ":");
    style.align = Align::Right;
    Label& hours = addValue(parent, "Hours", at - Vec2{offset, 0}, style);
    style.align = Align::Left;
    return {hours, addValue(parent, "Minutes", at + Vec2{offset, 0}, style), colon.node()};
}

void addPromotion(Menu& menu, MapPurchases& seller) {
    Node& content = withBackKey(menu.addPopup(Popup::RemoteInApp, {.name = "Promotion", .size = bundleSize}));
    addFurnishedOnce(content, [&seller](Node& room) { addSale(room, packs::promotion, seller); });

    Node& place = addOfferPlace(menu).hide();
    menu.popups.offerTimer = place;
    // The rosette gets an empty caption because the first dial below is laid on the caption's
    // place, {0, -60}.
    Button& button =
        addRosette(place, "PromotionButton", "badges/bag", Colour::hex(0xff7a63), {}, menu.shows(Popup::RemoteInApp));
    // One component drives both clocks, on the map button and in the popup. The popup's plate goes
    // on the content and not in the room, as its labels are needed now and the room is still
    // unfurnished.
    place.add<RemoteInAppPopup>().dials = {
        addDial(button.node(), {0, -60}, bold({60, 36}, 26)),
        addDial(addClockPlate(content, bundleClockPlace), clockFigures, {46, {100, 56}, palette::cream})};
}

// The offer must be an element of packs::timedOffers itself, not a copy, because its address gives
// its index.
void addTimedOffer(Menu& menu, MapPurchases& seller, const Pack& offer) {
    constexpr std::array emblems{"ui/star", "ui/energy", "ui/heart",  "ui/coin",
                                 "ui/dish", "ui/gem",    "ui/ticket", "ui/key"};
    OffersButtonActivationHandler& buttons = *seller.timedOffers;
    auto& panel = menu.controllers.add<InappOfferPanel>();
    panel.offer = &offer;
    panel.buttons = buttons;

    auto [dialog, content] =
        addOfferDialog(menu.dialogs, "TimedOffer", calls(menu.popups, &MapPopups::ShowSpecialPopupButtonCrossClicked));
    // addOffers reads the size of this list to know how many offers it has built, so one entry
    // must be added per call.
    menu.popups.SpecialOffersPopup.emplace_back(dialog);
    Node& room = addFurnishedOnce(content, [&](Node& empty) {
        // An offer has two entries in this list: its place on the map, added at once, and its buy
        // button, added when the room is furnished. Code that walks the list must expect one or
        // both.
        buttons.allOfferButtons.push_back({&offer, addSale(empty, offer, seller).node()});
        // This label is made along with the room, so the panel has no link to it from here until
        // the dialog is first shown.
        panel.textToShoowTime =
            addValue(addClockPlate(empty, bundleClockPlace), "Left", clockFigures, {46, {240, 56}, palette::cream});
    });
    room.add<OnEnableDisable>().OnEnableAction = calls(panel, &InappOfferPanel::InitOffer);

    Node& place = addOfferPlace(menu).hide();
    // The third offer has index 2 and gets "ui/heart". A ninth offer would make at() throw, so the
    // emblems must grow with the catalogue.
    const Sprite emblem = emblems.at(static_cast<std::size_t>(&offer - packs::timedOffers.data()));
    const Button& button = addRosette(place, std::string(offer.sku), emblem, tintOf(offer), {},
                                      calls(dialog, &Dialog::open, MapPopups::specialOfferOpening, Dialog::Then()));
    // The caption was left empty above; the panel receives its label to write the time into.
    panel.buttontextTime = button.node().find("Caption")->label();
    buttons.allOfferButtons.push_back({&offer, place});
}
} // namespace

void addOffers(Menu& menu) {
    auto& seller = menu.controllers.add<MapPurchases>();
    seller.levelManager = menu.levelManager;
    // Must be set before the timed offers are built, since addTimedOffer dereferences it.
    seller.timedOffers = menu.controllers.add<OffersButtonActivationHandler>();
    // Captures the map's buttons as they are now, so the shop has to be built before the offers.
    seller.celebrate = packFlights(menu);
    menu.levelManager.features.buyTickets = calls(seller, &MapPurchases::buy, std::cref(packs::BuffetSystemTickets));
    menu.controllers.add<OfferManager>();

    addOfferPacks(menu, seller);
    addBoostOffer(menu, seller);
    addPromotion(menu, seller);
    // As offers end, later ones take their places.
    for (const Pack& offer : packs::timedOffers)
        if (!offer.isSold() && menu.popups.SpecialOffersPopup.size() < timedOffersAtOnce)
            addTimedOffer(menu, seller, offer);
}

void addLevelCompleteOffer(Node& parent, GameManager& game) {
    using Manager = LevelCompleteRemoteValueManager;
    const GameComplete& results = *game.gameComplete;
    // The win panel is known only as the parent of the first "next" button, so the results screen
    // must be built first and have at least one such button.
    Node& winPanel = *results.nextButtons.front()->parent();
    auto& manager = winPanel.add<Manager>();
    manager.LCContinueBtnText = results.LCContinueBtnText;
    manager.DoubleCoinBtn = results.levelCompleteScreen.watchVideoText->node().parent();

    Node& place = addPulse(winPanel.addChild("OfferPlace", {650, 180}).setScale(1.2F));
    addRosette(place, "Offer", "ui/present", Colour::hex(0xffd23f), "Offer", calls(manager, &Manager::clickOnOffer));
    auto [dialog, content] = addOfferDialog(parent, "OfferBundle", calls(manager, &Manager::closeOffer));
    manager.OfferBundleDialogue = dialog;
    // The pack is asked for when the dialog first opens, not now, so the manager can settle on it
    // in the meantime. After that the room keeps the same pack.
    addFurnishedOnce(content, [&manager](Node& room) { addSale(room, manager.offeredPack(), manager); });
}

} // namespace saltmarrow
