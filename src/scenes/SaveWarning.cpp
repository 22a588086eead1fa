/*
 * Puts the SaveWatch and its dialog under one root that is kept across scene loads, so that a
 * change of scene removes neither.
 */
#include "scenes/SaveWarning.h"

#include "meta/SaveWatch.h"
#include "scenes/kit/Kit.h"

namespace saltmarrow {

void addSaveWarning() {
    Node& root = scenes().addRoot("SaveWatch");
    scenes().keepAcrossLoads(root);
    auto& watch = root.add<SaveWatch>();
    // One action serves both the dialog's own close and the OK button.
    const kit::Action close = kit::calls(watch, &SaveWatch::close);
    auto [dialog, content] =
        kit::addDialog(root, {.name = "SaveWarning", .title = "Your save", .size = {1060, 600}, .onClose = close});
    dialog.node().add<HoldsPlay>();
    watch.dialog = dialog;
    watch.message = kit::addValue(content, "Message", {0, 50}, kit::body({900, 280}));
    kit::addButton(content, {.name = "OK", .text = "OK", .at = {0, -180}}, close);
}

} // namespace saltmarrow
