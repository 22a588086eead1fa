/*
 * Reads the stories from their data file and plays at most one of them when the scene starts.
 * onStart picks the story and shows its first line, and ChangeConversation then moves ConvoValue
 * on a line at a time until the dialog gives way to the backstage. The told key in the store keeps
 * a story from being picked again; it is written when the last line appears or when the player
 * skips.
 */
#include "core/kitchen/ConversationManager.h"

#include "core/data/DataFile.h"
#include "core/data/GameConstants.h"
#include "core/kitchen/Customer.h"
#include "meta/localisation/LocalizedText.h"

#include <nlohmann/json.hpp>

namespace saltmarrow {

namespace {
constexpr float turnSeconds = 0.25F;
constexpr std::string_view listening = "normal";

// The position in the list becomes the enum value, so the names must stand in the order of
// Counter: "grill" gives 2.
Counter counterNamed(const std::string& name) {
    constexpr std::array<std::string_view, counterCount> names{"diner", "cafe",    "grill",  "breakfast",
                                                               "stall", "seafood", "sweets", "shawarma"};
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw Error("a story is set at the unknown counter \"{}\"", name);
    return static_cast<Counter>(found - names.begin());
}

ConversationInfo readStory(const DataJson& record) {
    ConversationInfo story;
    story.levelNo = record.at("levelNo");
    story.onArrival = record.value("onArrival", false);
    story.counter = counterNamed(record.at("counter"));
    story.customerNo = record.at("customerNo");
    story.customerName = record.at("customerName");
    // A line is an array of speaker, animation and text; whoever is not "chef" counts as the
    // customer.
    for (const auto& line : record.at("lines")) story.lines.push_back({line.at(0) == "chef", line.at(1), line.at(2)});
    // Checked while reading, because the number later serves as an index into allcustomers.
    if (story.customerNo < 0 || story.customerNo >= Customer::characterCount)
        throw Error("there is no customer {}", story.customerNo);
    // A story without lines would fail at its first line, which onStart shows without asking.
    if (story.lines.empty()) throw Error("the story of level {} has no lines", story.levelNo);
    return story;
}
} // namespace

std::vector<ConversationInfo> readStories() {
    std::vector<ConversationInfo> stories;
    readDataFile("Stories.json", [&](const DataJson& records) {
        for (const DataJson& record : records) stories.push_back(readStory(record));
    });
    return stories;
}

void ConversationManager::onStart() {
    if (!store().hasKey(GameConstants::LevelNo)) store().setInt(GameConstants::LevelNo, 1);
    const int lvl = store().getInt(GameConstants::LevelNo);
    // The first match in list order wins. An onArrival story matches at any level until it has
    // been told.
    const auto due = std::ranges::find_if(ConvoInfo, [lvl](const ConversationInfo& info) {
        return (info.levelNo == lvl || info.onArrival) && !store().isSet(info.toldKey());
    });
    if (due == ConvoInfo.end()) return;
    story = *due;
    setTelling(true);
    setText(*CustomerNameText, story.customerName);
    SetConversationDialog();
}

void ConversationManager::setTelling(bool telling) {
    ConversationDialog->setActive(telling);
    backstage->setActive(!telling);
}

void ConversationManager::SetConversationDialog() {
    const ConversationInfo::Line& line = story.lines.at(ConvoValue);
    setText(*spechText, line.text);
    ChefNamePlate->setActive(line.isChefTurn);
    CustomerNamePlate->setActive(!line.isChefTurn);

    SkeletonView& customer = *allcustomers.at(static_cast<std::size_t>(story.customerNo));
    // Gives back the tween so that the caller can chain a step to it. A facing of -1 mirrors the
    // character: at size 1 it is scaled to {-1, 1}. Earlier tweens are killed first, or a quick
    // change of line would leave two of them pulling at the same scale.
    const auto resize = [this](SkeletonView& character, bool speaks, float facing) -> Tween {
        const float size = speaks ? conversationScale : idleScale;
        killTweens(character.node());
        return std::move(
            realTimeTween(character.node().show()).scale({facing * size, size}, turnSeconds, Ease::Linear));
    };
    // The chef steps forward before speaking. The customer, mirrored to face the chef, speaks at once.
    chef->ChangeAnimation(listening);
    // The callback runs after this method has returned, so it holds its own copy of the line.
    resize(*chef, line.isChefTurn, 1).call([this, line] {
        if (line.isChefTurn) chef->ChangeAnimation(line.animation);
    });
    resize(customer, !line.isChefTurn, -1);
    customer.ChangeAnimation(line.isChefTurn ? listening : line.animation);

    // Told as soon as the last line is on show, so leaving before it is dismissed does not bring
    // the story back.
    if (ConvoValue + 1 == story.lines.size()) store().setInt(story.toldKey(), 1);
}

void ConversationManager::ChangeConversation() {
    if (++ConvoValue < story.lines.size())
        SetConversationDialog();
    else
        setTelling(false);
}

void ConversationManager::SkipButton() {
    setTelling(false);
    store().setInt(story.toldKey(), 1);
}

} // namespace saltmarrow
