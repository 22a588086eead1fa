/*
 * Builds two menu popups: a tour of illustrated pages and a short greeting for returning players.
 * The tour is driven by a table in which each page has a heading, a text and a function that
 * paints its picture. addWhatsNew builds all the pages at once, stacked in the same place with the
 * first one active, and registers them with the popups controller in table order. The Next buttons
 * pass an index into that same order, so the table and the registered parts have to stay in step.
 */
#include "scenes/menu/Menu.h"

namespace saltmarrow {

using namespace kit;

namespace {
void paintStars(Node& picture) {
    picture.addImage("map/stone-played", {-330, -30}).setScale(1.5F);
    for (const Vec2 at : {Vec2{-420, 70}, Vec2{-330, 100}, Vec2{-240, 70}}) addIcon(picture, "ui/star", at, 92);
    picture.addImage("ui/arrow", {-70, 0}).setScale(1.4F);
    addRestaurant(picture, 2, {250, -140}, 0.7F);
}

void paintUpgrades(Node& picture) {
    addIcon(picture, "ui/coin-big", {-380, -20}, 130);
    addIcon(picture, "ui/coin-big", {-290, 20}, 160);
    picture.addImage("ui/arrow", {-70, 0}).setScale(1.4F);
    picture.addImage("map/table3", {240, 10}).setScale(1.35F);
    addSparkles(picture, {240, 20}, {420, 260});
}

void paintBoosts(Node& picture) {
    // exchange hands over the present x and then advances it, so the four icons land at -345,
    // -115, 115 and 345, evenly about the middle.
    for (float x = -345;
         const char* boost : {"ui/boost-no-burn", "ui/boost-instant", "ui/boost-happy", "ui/boost-double-coins"})
        addIcon(picture, boost, {std::exchange(x, x + 230), 0}, 180);
}

void paintBuffets(Node& picture) {
    picture.addImage("map/table1", {-340, 0});
    picture.addImage("map/table2", {340, 0});
    picture.addImage("restaurants/pavilion", {0, -110}).setScale(1.05F);
}

// One page of the tour. The painter gets the node of the page's beach view, so its coordinates are
// relative to that view and not to the popup.
struct Page {
    const char* heading;
    const char* text;
    void (*paint)(Node& picture);
};

// The dots and the choice between Next and Done follow the length of this table, so a new page
// needs just a row here and a larger array size.
constexpr std::array<Page, 4> pages{{
    {"Stars", "Every level has three stars to win. Collect them to open new restaurants.", paintStars},
    {"Upgrades", "Spend coins on upgrades to cook faster, serve more and earn more.", paintUpgrades},
    {"Boosts", "Stuck on a level? Switch on a boost before you play.", paintBoosts},
    {"Buffet", "Use a ticket at the buffet and serve for as long as you can keep up.", paintBuffets},
}};
} // namespace

void addWhatsNew(Menu& menu) {
    Node& content = menu.addPopup(Popup::Whatsnew, {.name = "WhatsNew", .title = "What's new", .size = {1240, 900}});
    for (int number = 0; const Page& page : pages) {
        Node& part = content.addChild("Page").setActive(number == 0);
        menu.popups.WhatsNewSubParts.emplace_back(part);
        page.paint(addBeachView(part, {0, 165}, {1060, 360}));
        addText(part, page.heading, {0, -55}, {52, {1000, 70}, palette::teal});
        addText(part, page.text, {0, -160}, body({1040, 120}, 36));
        // Each page carries its own row of dots, starting at -480 in steps of 44, with the dot of
        // its own index coloured. This has to run before number is advanced below.
        for (int dot = 0; dot < std::ssize(pages); ++dot)
            addIcon(part, "ui/dot", {44 * dot - 480, -305}, 28).image().colour =
                dot == number ? palette::teal : palette::ink.withAlpha(0.2F);
        // From here on number is the index of the following page. The first page goes from 0 to 1
        // and its Next asks for page 1; the last goes from 3 to 4, which is no longer below the
        // size, so it gets Done.
        if (++number < std::ssize(pages))
            addButton(part, {.name = "Next", .text = "Next", .at = {0, -310}},
                      calls(menu.popups, &MapPopups::ShowWhatsnewNextPopupClicked, number));
        else
            addButton(part, {.name = "Done", .text = "Let's cook!", .at = {0, -310}, .width = 420},
                      menu.closes(Popup::Whatsnew));
    }

    Node& greeting =
        menu.addPopup(Popup::OldUsers, {.name = "WelcomeBack", .title = "Welcome back!", .size = {900, 560}});
    addIcon(greeting, "ui/star-big", {0, 70}, 190);
    addText(greeting, "Your keys have been turned into stars.", {0, -130}, body({740, 120}));
}

} // namespace saltmarrow
