#include "meta/localisation/LocalizedText.h"

#include "core/data/GameConstants.h"

namespace saltmarrow {

void LocalizedText::onCreate() {
    if (key.empty()) updateText();
}

void LocalizedText::show(std::string newKey, std::vector<std::string> newValues) {
    key = std::move(newKey);
    values = std::move(newValues);
    showText();
}

void LocalizedText::changeText() {
    if (!key.empty() && node().label().text == translation) showText();
}

void LocalizedText::showText() {
    translation = key.empty() ? "" : fillPattern(LocalizationManager::shared().GetLocalizedValue(key), values);
    node().label().text = translation;
}

void LocalizedTextRecommend::onEnable() {
    node().image().sprite = recommended.at(static_cast<std::size_t>(GameConstants::selectedLanguage()));
}

} // namespace saltmarrow
