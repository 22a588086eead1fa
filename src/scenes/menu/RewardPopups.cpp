/*
 * Builds the popups that hand out coins, gems or tickets for watching a video, the one that sells
 * a pack of tickets, and the one that confirms the title screen's video. For an offer, the popup's
 * content carries a VideoReward, the Watch button calls it, and its amount is also the one printed
 * on the prize. Buttons over the map open the coins and gems popups. The popups are built from
 * menu.ui, menu.mapButtons, menu.popups and menu.levelManager, so those have to be filled in
 * before addVideoRewards runs.
 */
#include "scenes/menu/Menu.h"

#include "core/map/LevelManager.h"
#include "core/map/VideoReward.h"
#include "meta/menu/MainMenuUI.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Vec2 popupSize{940, 760};
constexpr float buttonY = -240;

/// A prize in a burst of light, with a line under it.
void addPrize(Node& content, Sprite picture, int amount, std::string_view line) {
    addRays(content, {0, 110}, 440);
    // The two side pictures go in first so that the bigger middle one covers their inner edges.
    // They tilt opposite ways: the left one, at -110, by 16 and the right one, at 110, by -16.
    for (const float side : {-1.F, 1.F}) addIcon(content, picture, {side * 110, 80}, 130).rotation = side * -16;
    addIcon(content, picture, {0, 125}, 190);
    addValue(content, "Prize", {0, -2}, bold({400, 80}, 68), fmt::format("+{}", amount));
    addText(content, line, {0, -100}, body({780, 100}, 36));
}

ButtonLook watchButton(float x = 0) {
    return {.name = "Watch", .text = "Watch", .icon = "ui/video", .at = {x, buttonY}, .width = 380};
}

struct Offer {
    VideoReward::Kind kind;
    Popup popup;
    const char *name, *title, *picture, *line;
};

// The kind and level manager are set before GemsOnRewardedVideo is asked for the amount, so that
// its answer can depend on them. The counter may be passed empty when its node can only be made
// afterwards, as addTickets does.
VideoReward& addOffer(Menu& menu, const Offer& offer, Link<Node> counter) {
    Node& content = menu.addPopup(offer.popup, {.name = offer.name, .title = offer.title, .size = popupSize});
    auto& reward = content.add<VideoReward>();
    reward.kind = offer.kind;
    reward.levelManager = menu.levelManager;
    reward.counter = counter;
    addPrize(content, offer.picture, reward.GemsOnRewardedVideo(), offer.line);
    reward.gemsButton = addButton(content, watchButton(), calls(reward, &VideoReward::onClick)).node();
    reward.GemsImg = addIcon(content, offer.picture, {}, 150, "Flying").hide();
    return reward;
}

void addOfferButton(Menu& menu, const char* name, Sprite currency, float x, Popup popup) {
    Button& button = addRoundButton(menu.mapButtons, name, currency, Tone::Green, {x, 470}, menu.shows(popup));
    addIcon(button.node(), "ui/video", {34, -34}, 54);
}

void addTickets(Menu& menu) {
    VideoReward& reward = addOffer(menu,
                                   {VideoReward::Kind::RewardedTicket, Popup::Tickets, "TicketsPopup", "Tickets",
                                    "map/ticket", "Watch a short video for a buffet ticket"},
                                   {});
    // The pill hangs from the reward's own node, so it can't exist until addOffer has returned.
    // That is why the counter goes in empty above and is set here.
    const Pill owned = addCurrencyPill(reward.node(), "Tickets", "ui/ticket", {-310, 240}, 180);
    reward.ticketsText = owned.amount;
    reward.counter = owned.icon;
    // Watch moves off the centre to make room for Buy. Both are 380 wide, so at 205 and -205 they
    // leave a gap of 30 between them.
    reward.gemsButton->position.x = 205;
    addButton(reward.node(), {.name = "Buy", .text = "Buy", .tone = Tone::Gold, .at = {-205, buttonY}, .width = 380},
              [popups = Link(menu.popups)] {
                  // Tickets is closed first, so that the shop popup doesn't open on top of it.
                  popups->dialogs[Popup::Tickets]->close({});
                  popups->ShowBuyTicketsPopup();
              });

    // This number is only printed. buyTickets takes no amount, so a change to the size of the pack
    // has to be made on both sides.
    constexpr int ticketsInPack = 10;
    Node& pack = menu.addPopup(Popup::BuyTickets, {.name = "BuyTicketsPopup", .title = "Tickets", .size = popupSize});
    addPrize(pack, "map/ticket", ticketsInPack, "A whole book of buffet tickets");
    addButton(pack, {.name = "Buy", .text = "Buy", .tone = Tone::Gold, .at = {0, buttonY}, .width = 380},
              [manager = Link(menu.levelManager)] { manager->features.buyTickets(); });
}
} // namespace

void addVideoRewards(Menu& menu) {
    constexpr const char* coinsLine = "Watch a short video for free coins";
    // The reference is kept because the confirm popup below prints the same amount without having
    // a VideoReward of its own.
    const VideoReward& coins = addOffer(
        menu,
        {VideoReward::Kind::RewardedCoins, Popup::RewardedCoins, "CoinsPopup", "Free coins", "ui/coin-big", coinsLine},
        menu.ui.coins.pulse->node());
    addOffer(menu,
             {VideoReward::Kind::RewardedGems, Popup::Rewarded, "GemsPopup", "Free gems", "ui/gem-big",
              "Watch a short video for free gems"},
             menu.ui.gems.pulse->node());
    addOfferButton(menu, "FreeCoins", "ui/coin", 620, Popup::RewardedCoins);
    addOfferButton(menu, "FreeGems", "ui/gem", 752, Popup::Rewarded);
    addTickets(menu);

    // The title screen asks before it starts its own video.
    Node& confirm =
        menu.addPopup(Popup::RewardedConfirm, {.name = "ConfirmVideo", .title = "Free coins", .size = popupSize});
    addPrize(confirm, "ui/coin-big", coins.GemsOnRewardedVideo(), coinsLine);
    addButton(confirm, watchButton(), [ui = Link(menu.ui), close = menu.closes(Popup::RewardedConfirm)] {
        close();
        ui->clickOnGetFreeCoins();
    });
}

} // namespace saltmarrow
