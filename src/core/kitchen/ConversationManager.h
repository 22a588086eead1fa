// A few lines between the chef and a customer, told once, before the level begins.
#pragma once

#include "core/data/Worlds.h"
#include "engine/Engine.h"

namespace saltmarrow {

struct ConversationInfo {
    struct Line {
        bool isChefTurn = false;
        std::string animation, text;
    };

    /// One more than the player's wins at the time it is told; it is remembered as told under this number.
    int levelNo = 0;
    /// Told on the first visit to its counter, however many wins it took to get there.
    bool onArrival = false;
    Counter counter = Counter::Diner;
    int customerNo = 0;
    std::string customerName;
    std::vector<Line> lines;

    std::string toldKey() const { return "ConversationAtLevel" + std::to_string(levelNo); }
};

/// The stories of assets/data/Stories.json.
std::vector<ConversationInfo> readStories();

class ConversationManager : public Component {
public:
    std::vector<ConversationInfo> ConvoInfo;
    Link<Node> ConversationDialog, ChefNamePlate, CustomerNamePlate;
    /// Out of sight until the story is over.
    Link<Node> backstage;
    Link<Label> spechText, CustomerNameText;
    Link<SkeletonView> chef;
    /// By customerNo; those that no story needs may be empty.
    Links<SkeletonView> allcustomers;
    float conversationScale = 1, idleScale = 1;

    void ChangeConversation();
    void SkipButton();

    void onStart() override;

private:
    void SetConversationDialog();
    void setTelling(bool telling);

    ConversationInfo story;
    std::size_t ConvoValue = 0;
};

} // namespace saltmarrow
