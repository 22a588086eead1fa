// The hub of the "Main Menu" scene: the wallet's counters, the shop and exit dialogs, the back key, the cover that a
// run opens with, and the way into a kitchen.
#pragma once

#include "core/map/MapFeatures.h"
#include "core/screens/Dialog.h"

namespace saltmarrow {

struct Balance;
class EnergyHandler;
class LevelManager;
class LoadingScreen;
class SettingsMenu;

class MainMenuUI : public Component {
public:
    struct WalletCounter {
        Link<Label> text;
        Link<Animation> pulse;
        Handle counting{};
    };

    static constexpr Pop dialogOpening{0.85F, 0.2F, 0.8F, 0.5F};
    static constexpr const char* freeCoinsTag = "MainMenucheck";
    static inline Link<MainMenuUI> instance;

    Link<LevelManager> levelManager;
    Link<EnergyHandler> energyHandler;
    Link<SettingsMenu> settings;
    Link<LoadingScreen> loading;
    Link<Node> splash;
    Link<Dialog> shop, exitDialogue;
    WalletCounter coins, gems;
    Link<Label> gameVersion;
    /// The wheel's button, its holder, its first-time overlay and the place above that overlay.
    Link<Node> SpinWheelGameplayBtnparent, SpinWheelParent, SpinWheelTutorial, SpinWheelTopParentTutorial;
    /// The back key does nothing more until the exit dialog is closed.
    bool isEscapPressed = false;

    void showCoins();
    void showGems();
    void showCoinsWithAnimation();
    void showGemswithAnimation();

    void clickOnAboutUsOrShop(Link<Dialog> dialog);
    void clickOnCrossOfDialogues(Link<Dialog> dialog);
    void ClickOnCoinToPlus() { clickOnPlus(ShopTab::Coins); }
    void ClickOnGemsTopPlus() { clickOnPlus(ShopTab::Gems); }
    /// For a purchase that the player cannot afford.
    void openShop(ShopTab tab, Pop pop);
    void clickOnPlayOn();
    void clickOnQuitButton();

    void clickOnGetFreeCoins();
    void RewardedVideoComplete();

    void loadScene(int levelNumber);
    void ShowWhyWorldCantOpen(int keysNeeded);

    static int GetSpinWheelTutorial();
    static void SetSpinWHeelTutorial(int value);

    void onCreate() override { instance = this; }
    void onStart() override;
    void onBackKey() override;

private:
    void clickOnPlus(ShopTab tab);
    void showSplashOnce();
    void DeactiveSplash() { splash->hide(); }
    void showWheelButton();
    Routine countTotalCoins();
    Routine countTotalGems();
    Routine countTotal(WalletCounter* counter, const Balance* balance);
};

} // namespace saltmarrow
