/*
 * Shows a dialog when the store reports trouble with the save. onUpdate() asks the store each
 * frame, and tell() opens the dialog if there is an explanation for the answer.
 */
#include "meta/SaveWatch.h"

#include "core/screens/SoundManager.h"
#include "meta/localisation/LocalizedText.h"

namespace saltmarrow {
namespace {

constexpr Pop opening{1.1F, 0.2F, 1, 0.2F};
constexpr Pop closing{0.3F, 0.2F};

const char* explanationOf(Store::Trouble trouble) {
    switch (trouble) {
    case Store::Trouble::RestoredFromCopy:
        return "Your save was damaged, so the last good copy has been loaded. The damaged file has been kept.";
    case Store::Trouble::StartedAfresh:
        return "Your save could not be read, so a new game has begun. The damaged file has been kept.";
    case Store::Trouble::CannotSave:
        return "New progress cannot be saved: the disk is full or the data folder is read-only. What was saved is "
               "safe.";
    case Store::Trouble::None: break;
    }
    return nullptr;
}

} // namespace

void SaveWatch::onUpdate(float) {
    // While the dialog is up the store is not asked, so a further trouble cannot replace the text
    // being read.
    if (!dialog->node().isActive()) tell(store().takeTrouble());
}

void SaveWatch::tell(Store::Trouble trouble) {
    const char* explanation = explanationOf(trouble);
    // None has no explanation, so the usual frame ends here.
    if (!explanation) return;
    setText(*message, explanation);
    dialog->open(opening);
}

void SaveWatch::close() {
    // The sound depends on what the dialog's close() returns, for the back key too.
    if (dialog->close(closing)) SoundManager::buttonSound();
}

} // namespace saltmarrow
