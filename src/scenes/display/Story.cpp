/*
 * Builds two overlays for the play screen: a welcome card and the conversation between the chef
 * and a customer. Both are dim layers that start hidden and carry HoldsPlay. Links to them go to
 * the component in charge, UiMAnager for the welcome and ConversationManager for the story, and
 * the buttons call back into methods of that same component. Showing a layer or filling in a line
 * of speech is left to them.
 */
#include "core/kitchen/ConversationManager.h"
#include "core/kitchen/UiMAnager.h"
#include "scenes/display/Display.h"

namespace saltmarrow {

namespace {
using kit::Tone;

// The scale also applies to whatever is put on the plate, so a label of size 50 shows at 42.5.
Node& addNamePlate(Node& parent, std::string name, Sprite colour, Vec2 at) {
    return kit::addPanel(parent, colour, at, {400, 112}, std::move(name)).setScale(0.85F);
}
} // namespace

void addWelcome(Node& parent, UiMAnager& display) {
    Node& popup = kit::addDim(parent, "Welcome", 0.55F);
    popup.add<HoldsPlay>();
    display.girlPopup = popup;
    const kit::Action begin = kit::calls(display, &UiMAnager::OnGirlPopupClicked);

    addCharacter(popup, "chef", {-600, -570}, "talk").realTime = true;
    Node& panel = kit::addPanel(popup, "ui/panel", {240, -40}, {1000, 700});
    kit::addRibbon(panel, "Let's cook!", {0, 332}, 560);
    kit::addText(panel, "Make what each customer orders, and serve it before their patience runs out.", {0, 170},
                 kit::body({860, 150}, 38));
    constexpr std::pair<const char*, const char*> steps[] = {
        {"ui/customer", "Read the order"}, {"ui/dish", "Cook and serve"}, {"ui/coin", "Earn coins"}};
    // std::exchange hands out the old x and steps it on, so the cards land at -300, 0 and 300. The
    // arrows below are centred on the two gaps, at -150 and 150.
    for (float x = -300; const auto& [icon, caption] : steps) {
        Node& card = kit::addPanel(panel, "ui/inset", {std::exchange(x, x + 300), -20}, {250, 210});
        card.addImage(icon, {0, 38});
        kit::addText(card, caption, {0, -56}, kit::body({230, 76}, 28));
    }
    for (int x : {-150, 150}) kit::addIcon(panel, "ui/arrow", {x, -4}, 54).image().colour = Colour::hex(0xffd23f);
    kit::addButton(panel, {"Begin", "Play", "ui/play", Tone::Green, {0, -214}, 380}, begin);
}

void addStory(Node& parent, Counter counter, Node& backstage) {
    auto& story = parent.addChild("StoryTeller").add<ConversationManager>();
    story.ConvoInfo = readStories();
    // Has to come before the speaker loop, which adds a rig for each story left in the list.
    std::erase_if(story.ConvoInfo, [counter](const ConversationInfo& info) { return info.counter != counter; });
    story.backstage = backstage;
    story.conversationScale = 1.9F;
    story.idleScale = 1.65F;

    Node& dialog = kit::addDim(story.node(), "Story", 0.5F);
    dialog.add<HoldsPlay>();
    story.ConversationDialog = dialog;

    // The speech panel spans y from -520 to -190, so the speakers' origin falls inside it.
    constexpr float waist = -250;
    const auto addSpeaker = [&](std::string_view rig, float x) -> SkeletonView& {
        SkeletonView& speaker = addCharacter(dialog, rig, {x, waist}, "normal");
        speaker.realTime = true;
        // Speakers right of the centre are mirrored to face the chef. Multiplying keeps whatever
        // size the node already has.
        speaker.node().hide().scale.x *= x > 0 ? -1 : 1;
        return speaker;
    };
    story.chef = addSpeaker("chef", -500);
    for (const ConversationInfo& info : story.ConvoInfo) {
        const auto number = static_cast<std::size_t>(info.customerNo);
        // Slots count from zero and rigs from one: customerNo 3 fills slot 3 with "customer4". The
        // list grows to the highest number met, so numbers without a story leave unassigned slots
        // between.
        story.allcustomers.resize(std::max(story.allcustomers.size(), number + 1));
        story.allcustomers[number] = addSpeaker(fmt::format("customer{}", number + 1), 500);
    }

    Node& panel = kit::addPanel(dialog, "ui/panel", {0, -355}, {1640, 330});
    story.spechText = kit::addValue(panel, "Speech", {-70, -4}, kit::body({1320, 170}, 46));
    story.ChefNamePlate = addNamePlate(panel, "ChefName", "ui/button-red", {-500, 150});
    kit::addText(*story.ChefNamePlate, "Chef", {0, 6}, kit::bold({350, 70}, 50));
    story.CustomerNamePlate = addNamePlate(panel, "CustomerName", "ui/button-blue", {500, 150});
    story.CustomerNameText = kit::addValue(*story.CustomerNamePlate, "Name", {0, 6}, kit::bold({350, 70}, 50));
    kit::addRoundButton(panel, "NextLine", "ui/arrow", Tone::Green, {700, 0},
                        kit::calls(story, &ConversationManager::ChangeConversation));
    kit::addButton(dialog, {.name = "Skip", .text = "Skip", .tone = Tone::Grey, .at = {790, 350}, .width = 280},
                   kit::calls(story, &ConversationManager::SkipButton));
}

} // namespace saltmarrow
