#include "scenes/kitchen/KitchenUi.h"

#include "core/data/ItemsEconomy.h"
#include "core/kitchen/UiMAnager.h"
#include "scenes/display/Display.h"
#include "scenes/shop/ShopScenes.h"

namespace saltmarrow {

void addKitchenUi(Node& root, GameManager& game) {
    Node& layer = root.addChild("Display");
    auto& display = layer.add<UiMAnager>();
    display.gameManager = game;
    game.uiManager = display;

    // From the back to the front. The wallet stays in sight over the dialogs that fill and empty it.
    addTutorial(layer, game);
    addTopBar(layer, game);
    addResultsScreens(layer, game);
    addLevelCompleteOffer(layer, game);
    addOfferDialog(layer, game);
    addShopDialog(layer, game);
    addRateDialog(game);
    addPauseDialogs(layer, display);
    addWallet(layer, game);
    Node& afterStory = layer.addChild("AfterStory");
    addWelcome(afterStory, display);
    addStory(layer, ItemsEconomy::level().counter(), afterStory);
    addLoadingCover(layer, display);
}

} // namespace saltmarrow
