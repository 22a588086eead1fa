/*
 * Ties a label to a key and its values. Giving it a key ends in translate, which remembers the
 * text it wrote; changeText compares the label with that memory to tell its own translation from a
 * text that other code has put there.
 */
#include "meta/localisation/LocalizedText.h"

#include "core/data/GameConstants.h"

namespace saltmarrow {

void LocalizedText::onCreate() {
    // A key that show has already set is kept, because the label then holds a translation and not
    // a key.
    if (key.empty()) showText();
}

void LocalizedText::showText() {
    logDebug("Tutorial Text{}", node().label().text);
    show(node().label().text, {});
}

void LocalizedText::updateText() {
    logDebug("Tutorial Text update {} {}", node().label().text, node().name);
    show(node().label().text, {});
}

void LocalizedText::show(std::string newKey, std::vector<std::string> newValues) {
    key = std::move(newKey);
    values = std::move(newValues);
    translate();
}

void LocalizedText::changeText() {
    if (!key.empty() && node().label().text == translation) translate();
}

void LocalizedText::translate() {
    translation = key.empty() ? "" : fillPattern(LocalizationManager::shared().GetLocalizedValue(key), values);
    node().label().text = translation;
}

void LocalizedTextRecommend::onEnable() {
    node().image().sprite = recommended.at(static_cast<std::size_t>(GameConstants::selectedLanguage()));
}

} // namespace saltmarrow
