// The buffet: four tables that open as the player gets on, and the screen before a table is played.
#pragma once

#include "engine/Engine.h"

namespace saltmarrow {

class TargetScreens;

class BuffetSelection : public Component {
public:
    /// A table opens once this level is unlocked.
    static constexpr std::array openingLevels{8, 18, 44, 102};

    /// Each table's lock cover, and the effect it opens with.
    Links<Node> UnlockedItems, ParticlesList;

    /// Whether a table has opened that the player has not seen yet.
    static bool hasNews();

    void onEnable() override;

private:
    /// Tables are counted from 0.
    void UnlockBuffetLevel(std::size_t table);
};

class TargetScreenBuffetConditions : public Component {
public:
    static constexpr int ticketNotice = 3;

    Link<TargetScreens> targetScreens;
    Links<Node> tablePictures;
    /// The three rules, then the ticket notice; they show on `targetContent`.
    Links<Node> textList;
    Link<Node> targetContent;
    Link<Label> ticketsText, customersText;
    Link<Node> BuffetButtpnBuy, PlayButton;

    void OnTargetContentItemClicked(int index);

    void onEnable() override;
    void onStart() override;
    /// Tickets can arrive while it shows, from a video or a purchase.
    void onUpdate(float) override { showTickets(); }

private:
    void showTickets();
    void HideContent() { targetContent->hide(); }

    Handle hidingContent;
};

} // namespace saltmarrow
