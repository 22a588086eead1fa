/*
 * Builds the buffet's two windows: the popup where a table is chosen, and the screen that shows
 * the last result, the rules and the buttons for playing or getting tickets. BuffetSelection and
 * TargetScreenBuffetConditions are put on the windows and given lists of nodes. Those lists are
 * filled in table or rule order, so a position in a list stands for a table or a rule and the
 * order of adding must be kept.
 */
#include "scenes/menu/Menu.h"

#include "core/map/Buffet.h"
#include "core/map/Level.h"
#include "core/map/LevelManager.h"
#include "core/map/TargetScreens.h"

namespace saltmarrow {

using namespace kit;

namespace {
Sprite tablePicture(int table) {
    return fmt::format("map/table{}", table);
}

void addTables(Menu& menu) {
    Node& content = menu.addPopup(Popup::Buffet, {.name = "BuffetPopup", .title = "Buffet", .size = {1540, 700}});
    auto& selection = content.add<BuffetSelection>();
    addText(content, "The customers never stop coming. How many can you serve?", {0, 210}, body({1340, 70}, 36));
    constexpr Vec2 size{330, 400};
    // `table` counts from 1 beside the opening levels and goes up at the very end of the body,
    // since names, pictures, positions and levels all use it.
    for (int table = 1; const int openingLevel : BuffetSelection::openingLevels) {
        // Cards are 330 wide and 352 apart, which leaves 22 between them: table 1 is at -528,
        // table 2 at -176.
        const Vec2 at{352 * table - 880, -62};
        Node& card = addPanel(content, "ui/card", at, size, fmt::format("Table {}", table)).setTapArea(size);
        addBeachView(card, {0, 58}, {306, 256});
        card.addImage(tablePicture(table), {0, 50}).setScale(0.92F);
        setText(addValue(card, "Name", {0, -126}, body({290, 70}, 42)), "Table {0}", table);
        // Buffet tables are numbered on from the story, so table 1 leads to lastStoryLevel + 1.
        menu.leadToLevel(card, card.add<Level>(), lastStoryLevel + table);

        // Added after the card, with the same place, size and tap area, so it lies on top of the
        // card for as long as it is shown.
        Node& cover = addPanel(content, "ui/card", at, size, "Cover").setTapArea(size);
        cover.image().colour = Colour::hex(0xcfc3b6);
        cover.addImage(tablePicture(table), {0, 66}).image().colour = Colour::hex(0x8c8078, 0.6F);
        addIcon(cover, "ui/lock", {0, 50}, 110);
        // The list holds the first level at which a table is open, while the player reads the one
        // to finish: 11 becomes "Unlock after Level 10".
        setText(addValue(cover, "Rule", {0, -116}, body({280, 110}, 32)), "Unlock after Level {0}", openingLevel - 1);
        // Despite its name, this list receives the covers of the tables, not the cards.
        selection.UnlockedItems.emplace_back(cover);
        selection.ParticlesList.emplace_back(addSparkles(card, {}, size).hide());
        ++table;
    }
}

void addRules(Node& content, TargetScreenBuffetConditions& conditions) {
    constexpr std::array icons{"ui/no-burn", "ui/no-bin", "ui/no-angry"};
    constexpr std::array lines{"One burnt item ends the run", "One plate in the bin ends the run",
                               "One angry customer ends the run", "Each run takes one ticket"};
    // `i` runs from 0 for the position and the handler, while the name adds 1: the first tile is
    // at -220, is called "Rule 1" and sends 0. It may only go up in the handler's argument, after
    // its other uses.
    for (int i = 0; const char* icon : icons) {
        Node& tile = addPanel(content, "ui/card", {220 * i - 220, -32}, {190, 160}, fmt::format("Rule {}", i + 1));
        addIcon(tile.setTapArea({190, 160}), icon, {0, 5}, 112);
        tile.add<Button>(calls(conditions, &TargetScreenBuffetConditions::OnTargetContentItemClicked, i++));
    }
    Node& bubble = addPanel(content, "map/hint", {0, -172}, {860, 96}, "RuleHint").hide();
    conditions.targetContent = bubble;
    for (const char* line : lines)
        conditions.textList.emplace_back(addText(bubble, line, {0, 4}, body({790, 68}, 32)).node());
}

void addBuffetScreen(Menu& menu) {
    TargetScreens& screens = menu.targetScreens;
    auto [dialog, content] =
        addDialog(menu.dialogs, {.name = "BuffetScreen",
                                 .title = "Buffet",
                                 .size = {1100, 900},
                                 .restScale = TargetScreens::opening.rest,
                                 .onClose = calls(screens, &TargetScreens::hideTargetScreenBuffet)});
    screens.targetScreenBuffet = dialog;
    auto& conditions = content.add<TargetScreenBuffetConditions>();
    conditions.targetScreens = screens;
    Node& top = addPanel(content, "ui/inset", {0, 210}, {940, 290});
    // The pictures share one spot as well, and their number follows worldTable rather than the
    // list of opening levels.
    for (int table = 1; table <= std::ssize(worldTable); ++table)
        conditions.tablePictures.emplace_back(top.addImage(tablePicture(table), {-270, 14}).setScale(1.25F));
    addText(top, "Served last time", {60, 66}, body({290, 90}, 32, Align::Right));
    conditions.customersText = addCurrencyPill(top, "Served", "ui/customer", {340, 66}, 200).amount;
    addText(top, "Tickets", {60, -56}, body({290, 90}, 32, Align::Right));
    conditions.ticketsText = addCurrencyPill(top, "Tickets", "ui/ticket", {340, -56}, 200).amount;
    addRules(content, conditions);

    conditions.PlayButton = addButton(content, {"Play", "Play", "ui/ticket", Tone::Green, {0, -312}, 420},
                                      calls(screens, &TargetScreens::clickOnPlayButtonOfTargetScreen))
                                .node();
    // Stands where the play button stands, so the two must not be shown together.
    conditions.BuffetButtpnBuy =
        addButton(content, {"GetTickets", "Get tickets", "ui/ticket", Tone::Gold, {0, -312}, 480},
                  menu.shows(Popup::Tickets))
            .node();
}
} // namespace

void addBuffet(Menu& menu) {
    addTables(menu);
    addBuffetScreen(menu);
}

} // namespace saltmarrow
