// Components that keep a label, or a picture, in the language in force.
#pragma once

#include "meta/localisation/LocalizationManager.h"

namespace saltmarrow {

/// Its first key is the label's own text. A text that code writes into the label, a price say, is left alone until
/// updateText or show gives the label a key again.
class LocalizedText : public Component {
public:
    // Both take the label's text as the key and show its translation: the first for a text that code has just written.
    void updateText();
    void show(std::string newKey, std::vector<std::string> newValues);
    void showText();
    /// Translates the key again, as after a change of language.
    void changeText();

    void onCreate() override;
    void onEnable() override { changeText(); }

private:
    void translate();

    std::string key;
    std::vector<std::string> values;
    std::string translation;
};

/// For a label that shows its own text until code calls updateText.
class LocalizedTextAssets : public LocalizedText {
public:
    void onCreate() override {}
};

/// A curved label is a label like any other.
using LocalizedTextRecommended = LocalizedText;

/// Shows the picture of the language in force.
class LocalizedTextRecommend : public Component {
public:
    std::array<Sprite, LocalizationManager::languageFiles.size()> recommended;

    void onEnable() override;
};

/// `setText(label, "Level {0} - {1}", 12, 2)`: shows the translation, and follows later changes of language.
template <class... Values>
void setText(Label& label, std::string_view key, const Values&... values) {
    auto* text = label.node().get<LocalizedText>();
    (text ? *text : label.node().add<LocalizedText>()).show(std::string(key), {fmt::to_string(values)...});
}

} // namespace saltmarrow
