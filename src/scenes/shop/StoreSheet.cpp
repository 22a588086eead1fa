/*
 * Shows the sheet on which the local store asks whether to buy a pack. setUpStoreSheet installs it
 * as a hook; the store then calls it with a sku, and gets back either confirm or cancel. The sheet
 * lives under a root of its own, which is destroyed after closing.
 */
#include "scenes/shop/ShopScenes.h"

#include "platform/PackStore.h"

namespace saltmarrow {

using namespace kit;

namespace {
constexpr Pop opening{1.04F, 0.15F, 1, 0.1F}, closing{1, 0, 0.9F, 0.15F};

void addSummary(Node& content, const Pack& pack) {
    Node& slip = addPanel(content, "ui/inset", {0, 116}, {960, 300});
    addHoard(addStage(slip, tintOf(pack), {-320, 0}, {280, 256}), pack, {0, -10}, 0.6F);
    addText(slip, pack.title, {50, 88}, body({400, 70}, 46, Align::Left));
    addValue(slip, "Price", {356, 88}, body({190, 70}, 46, Align::Right), pack.price());
    const std::vector<Prize> prizes = pack.contents();
    // Prizes stand 200 apart, or closer if the 610 units of the row are too few: three keep 200
    // and start at x = -56, five get 122 and start at -95.
    const float step = std::min(200.F, 610.F / static_cast<float>(prizes.size()));
    for (float x = step / 2 - 156; const Prize prize : prizes) {
        addIcon(slip, iconOf(prize.good), {x, -12}, 86);
        addValue(slip, "Amount", {x, -90}, body({step, 50}, 38), amountOf(prize));
        x += step;
    }
}

void showSheet(std::string_view sku) {
    const Pack* pack = packs::find(sku);
    // An unknown sku is answered with cancel, so that the store is not left waiting for a sheet
    // that never opens.
    if (!pack) return localStore().cancel();

    Node& root = scenes().addRoot("Store");
    auto [dialog, content] = addDialog(root, {.name = "StoreSheet", .title = "Confirm purchase", .size = {1100, 760}});
    // Makes the handler for a button from the store's method it should call. The handlers outlive
    // this function, so they refer to the nodes and not to its locals.
    const auto answers = [&root, &sheet = dialog](void (LocalStore::*answer)()) {
        return [&root, &sheet, answer] {
            // The answer is sent only if close returns true, so a tap that does not close the
            // sheet sends nothing. The root goes in the callback because the closing animation
            // still needs it.
            if (sheet.close(closing, [&root] { root.destroy(); })) (localStore().*answer)();
        };
    };
    addSummary(content, *pack);
    addText(content, "This is a pretend store. No money is taken.", {0, -104}, {38, {940, 100}, palette::teal});
    addButton(content, {.name = "Cancel", .text = "Cancel", .tone = Tone::Red, .at = {-230, -240}, .width = 400},
              answers(&LocalStore::cancel));
    addButton(content, {.name = "Confirm", .text = "Confirm", .at = {230, -240}, .width = 400},
              answers(&LocalStore::confirm));
    addCross(content, answers(&LocalStore::cancel));
    withBackKey(content);
    dialog.open(opening);
}
} // namespace

void setUpStoreSheet() {
    localStore().showSheet = showSheet;
}

} // namespace saltmarrow
