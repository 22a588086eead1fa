#include "engine/draw/TextLayout.h"

#include "engine/draw/Fonts.h"

namespace saltmarrow {
namespace {

/// A stretch of text that stays on one line, with the space after it. Widths are at a font size of 1.
struct Word {
    std::string text;
    float inkWidth = 0, fullWidth = 0;
    bool endsLine = false;
};

bool isHiragana(char32_t c) {
    return c >= U'ぁ' && c <= U'ゖ';
}

/// Japanese has no spaces, but a phrase ends in punctuation or in the hiragana of its particles and endings.
bool startsJapanesePhrase(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"、。！？：」』）…を", politePrefixes = U"おご";
    if (closing.find(before) != closing.npos) return true;
    if (!isHiragana(before) || politePrefixes.find(before) != politePrefixes.npos) return false;
    return !isHiragana(after) || after == U'お';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst =
        U" \n、。，．！？：」』）ー…〜ゃゅょっぁぃぅぇぉャュョッァィゥェォๆ!?,.:)";
    constexpr std::u32string_view neverLast = U"「『（(";
    if (before == '\n') return true;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == ' ' || before == U'\u200b' || startsJapanesePhrase(before, after);
}

std::string withoutTrailingSpace(const std::string& text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<Word> splitIntoWords(std::string_view text, bool wrap) {
    std::vector<Word> words(1);
    for (char32_t last = 0; !text.empty();) {
        const std::string_view before = text;
        const char32_t next = fonts::takeCharacter(text);
        if (last == '\n' || (wrap && last != 0 && mayBreakBetween(last, next))) words.emplace_back();
        words.back().endsLine = next == '\n';
        if (next != '\n') words.back().text += before.substr(0, before.size() - text.size());
        last = next;
    }
    for (Word& word : words) {
        word.fullWidth = fonts::width(word.text);
        word.inkWidth = word.text.ends_with(' ') ? fonts::width(withoutTrailingSpace(word.text)) : word.fullWidth;
    }
    return words;
}

/// Fills `lines`, and gives the width of the widest.
float breakLines(const std::vector<Word>& words, float room, std::vector<std::string>& lines) {
    lines.clear();
    float widest = 0, filled = 0;
    bool open = false;
    for (const Word& word : words) {
        if (!open || (room > 0 && filled + word.inkWidth > room)) lines.emplace_back(), filled = 0;
        lines.back() += word.text;
        widest = std::max(widest, filled + word.inkWidth);
        filled += word.fullWidth;
        open = !word.endsLine;
    }
    return widest;
}

} // namespace

TextLayout::TextLayout(Request wanted) : request(std::move(wanted)), size(request.fontSize) {
    const Vec2 box = request.box;
    const std::vector<Word> words = splitIntoWords(request.text, request.wrap);
    for (;; size = std::max(size - 1, request.smallestSize)) {
        const float widest = breakLines(words, box.x / size, lines);
        extent = Vec2{widest, 1 + static_cast<float>(lines.size() - 1) * lineSpacing} * size;
        fits = (box.x <= 0 || extent.x <= box.x + 0.5F) && (box.y <= 0 || extent.y <= box.y + 0.5F);
        if (fits || size <= request.smallestSize) break;
    }

    // Narrow the lines as far as their number allows, so that no last word is left on its own.
    constexpr float narrowing = 0.96F;
    for (std::vector<std::string> narrower; fits && lines.size() > 1; lines = narrower) {
        const float widest = breakLines(words, extent.x / size * narrowing, narrower) * size;
        if (narrower.size() > lines.size() || widest >= extent.x) break;
        extent.x = widest;
    }
    for (std::string& line : lines) line = withoutTrailingSpace(line);
}

} // namespace saltmarrow
