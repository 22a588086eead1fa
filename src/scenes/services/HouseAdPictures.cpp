// How our own advertisements look, in each format.
#include "scenes/services/Services.h"

#include "platform/ServiceSettings.h"
#include "platform/ads/HouseAd.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

using namespace kit;

namespace {
// The pointers refer to string literals, so an entry owns nothing and can be shared by every
// format.
struct Advertiser {
    const char *picture, *name, *slogan;
};

constexpr std::array<Advertiser, 3> advertisers{{
    {"adverts/ferry", "Island Ferry", "Every hour from the old pier"},
    {"adverts/ices", "Lifebuoy Ices", "Three scoops to the rescue!"},
    {"adverts/whale", "Whale Tours", "Meet our biggest neighbours"},
}};

constexpr Vec2 standardBanner{760, bannerHeight}, mediumRectangle{540, 450};
// Where the picture floats within the full-size seascape. drawRectangle uses the same point to
// shift its reduced copy, so moving it changes both formats.
constexpr Vec2 floatingPlace{-430, -305};

// The game stands still under an advertisement, so everything here moves in real time.

Node& sway(const HouseAd& ad, Node& node, Vec2 reach, float seconds) {
    // Starting half the reach back makes the swing centre on the place the caller gave: a reach of
    // {0, 26} runs from 13 below it to 13 above. The node must have its final position before it
    // comes here.
    node.position -= reach / 2;
    ad.realTimeTween(node).moveBy(reach, seconds, Ease::InOutSine).loop(Loop::PingPong);
    return node;
}

/// The advertiser afloat at sunset, as large as the canvas.
void addSeascape(const HouseAd& ad, Node& parent, const Advertiser& advertiser) {
    parent.addImage("adverts/poster");
    sway(ad, parent.addImage("adverts/swell", {0, -270}), {-100, 0}, 2.3F).image().colour = Colour::hex(0xc4e4f2);
    sway(ad, parent.addImage(advertiser.picture, floatingPlace).setScale(1.15F), {0, 26}, 1.1F);
    // Added after the advertiser, so this swell lies in front of it and the other behind, which
    // sets the picture in the water. The three durations differ, so the parts drift out of step.
    sway(ad, parent.addImage("adverts/swell", {0, -335}), {110, 14}, 1.7F);
}

/// Arrives after `delay`, with a bounce.
void popIn(const HouseAd& ad, Node& node, float delay) {
    // The node vanishes at once and ends at a scale of 1, so any other scale set beforehand is
    // lost. With a delay of 0.1 the name is in place after 0.55 seconds, and the card with 0.5
    // after 0.95.
    ad.realTimeTween(node.setScale(0)).wait(delay).scale(1, 0.45F, Ease::OutBack);
}

/// Tells the player what they are looking at.
void addAdMark(Node& parent, std::string_view key, Vec2 at, Vec2 size) {
    addText(addPanel(parent, "ui/pill-dark", at, size, "AdMark"), key, {}, {26, size - Vec2{28, 8}, palette::cream});
}

void addCountdown(HouseAd& ad) {
    Node& waiting = addPanel(ad.node(), "ui/pill-dark", {440, -440}, {760, 130}, "Countdown");
    Label& line = addValue(waiting, "Line", {0, 22}, {36, {640, 50}, palette::cream});
    Image& bar = addBar(waiting, {0, -28}, 620, "ui/bar-fill-gold");
    // The bar fills by its own real-time tween, while the line of text changes when showCountdown
    // is called.
    ad.realTimeTween(bar.node()).fill(1, HouseAd::videoSeconds);

    Node& earned = ad.node().addChild("Earned", waiting.position).hide();
    ad.realTimeTween(earned).scale(1.06F, 0.6F, Ease::InOutSine).loop(Loop::PingPong);
    addButton(earned, {.name = "Collect", .text = "Collect reward", .icon = "ui/star", .width = 600},
              calls(ad, &HouseAd::close));

    // The function outlives this call, so it keeps Links instead of the local references. Above
    // zero the waiting panel shows and at exactly zero the reward button takes its place; a
    // negative count would hide both.
    ad.showCountdown = [line = Link(line), waiting = Link(waiting), earned = Link(earned)](int secondsLeft) {
        setText(*line, "Your reward in {0}...", secondsLeft);
        waiting->setActive(secondsLeft > 0);
        earned->setActive(secondsLeft == 0);
    };
}

void drawFullScreen(HouseAd& ad, const Advertiser& advertiser) {
    Node& screen = ad.node().setTapArea(canvasSize);
    // Cuts off whatever drifts past the canvas, such as the swells, which move up to 55 to either
    // side.
    screen.clip = canvasRect;
    addSeascape(ad, screen, advertiser);

    Label& name = addText(screen, advertiser.name, {440, 230}, bold({900, 300}, 128));
    name.outlineWidth = 9;
    popIn(ad, name.node(), 0.1F);
    Node& card = addPanel(screen, "ui/card", {440, 10}, {820, 150}, "Slogan");
    addText(card, advertiser.slogan, {}, body({740, 120}, 46));
    popIn(ad, card, 0.5F);
    if (!serviceSetting("addresses/advertiser").empty())
        addButton(screen, {.name = "More", .text = "Learn more", .tone = Tone::Blue, .at = {440, -160}, .width = 460},
                  calls(ad, &HouseAd::click));

    addAdMark(screen, "Advertisement", {-770, 480}, {320, 60});
    addRoundButton(screen, "Close", "ui/close", Tone::Red, {876, 462}, calls(ad, &HouseAd::close));
    // Added last, so the countdown lies over the picture. Other full-screen formats have just the
    // close button.
    if (isRewarded(ad.request.format)) addCountdown(ad);
}

/// Places a view, makes all of it a button, and returns the inside of its frame.
Node& addViewFrame(HouseAd& ad, Vec2 size) {
    constexpr float edge = 5;
    const AdPlace place = ad.request.place;
    Node& view = ad.node().setTapArea(size);
    // Column 0 puts the view flush left, 1 in the middle and 2 flush right; row 0 is the top and 2
    // the bottom. The factors become -1, 0 and 1 of half the free space, so a view as wide as the
    // canvas stays centred in any column.
    view.position = (canvasSize - size) / 2 * Vec2{columnOf(place) - 1, 1 - rowOf(place)};
    view.add<Button>(calls(ad, &HouseAd::click)).pressedScale = 1;
    addPanel(view, {}, {}, size, "Frame").image().colour = palette::ink;
    Node& inside = view.addChild("Inside");
    // The inside is clipped 5 short of each side, so the ink panel behind shows as a border. A
    // banner of 760 by 110 keeps 750 by 100 for its picture.
    inside.clip = Rect::centred(size).grownBy(-edge);
    return inside;
}

void drawBanner(HouseAd& ad, const Advertiser& advertiser) {
    // Either the requested size or the extra is enough to stretch the banner across the whole
    // canvas.
    const bool isAdaptive = ad.request.size == BannerSize::Adaptive || ad.request.extras.contains("adaptive_banner");
    const Vec2 size = isAdaptive ? Vec2{canvasSize.x, bannerHeight} : standardBanner;
    Node& inside = addViewFrame(ad, size);
    addPanel(inside, {}, {}, size, "Sky").image().colour = Colour::hex(0xffe08f);
    inside.addImage(advertiser.picture, {-290, -42}).setScale(0.16F);
    inside.addImage("adverts/swell", {0, -36}).scale = {size.x / canvasSize.x, 0.25F};
    addText(inside, advertiser.name, {40, 26}, bold({480, 48}, 38, palette::cream));
    addText(inside, advertiser.slogan, {40, -16}, body({500, 34}, 26));
    // Measured from the top right corner, so the mark follows either width. In the standard banner
    // it is centred on {293, 23} and ends 12 short of the right side, clear of the border.
    addAdMark(inside, "Ad", size / 2 - Vec2{87, 32}, {150, 44});
}

void drawRectangle(HouseAd& ad, const Advertiser& advertiser) {
    constexpr float zoom = 0.43F;
    Node& inside = addViewFrame(ad, mediumRectangle);
    // The shift undoes the picture's own offset: 430 * 0.43 - 48 is about 137, and the picture at
    // -185 within the reduced scene therefore ends up at -48, near the middle of the rectangle.
    addSeascape(ad, inside.addChild("Seascape", {-floatingPlace.x * zoom - 48, 7}).setScale(zoom), advertiser);
    addText(inside, advertiser.name, {0, -178}, bold({500, 70}, 52));
    addAdMark(inside, "Ad", mediumRectangle / 2 - Vec2{89, 36}, {150, 44});
}
} // namespace

void drawHouseAd(HouseAd& ad) {
    // The turn wraps round the table, so turn 4 shows the second of three advertisers and the
    // index stays in range.
    const Advertiser& advertiser = advertisers.at(static_cast<std::size_t>(ad.turn) % advertisers.size());
    switch (ad.request.format) {
    case AdFormat::Banner: return drawBanner(ad, advertiser);
    case AdFormat::MedRect: return drawRectangle(ad, advertiser);
    default: return drawFullScreen(ad, advertiser);
    }
}

} // namespace saltmarrow
