/*
 * Sets text in three faces by cutting it into runs, each in the first face that has its
 * characters. Callers split a line with splitIntoRuns and hand each run to render, which returns a
 * white bitmap, its place and its advance. Measuring and drawing use separate copies of each font,
 * so that render can change size and outline without disturbing width.
 */
#include "engine/draw/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <SDL_ttf.h>

#include <array>
#include <bit>
#include <memory>

namespace saltmarrow::fonts {
namespace {

struct Face {
    const char* file;
    const char* script;
    /// Added to each side of every stroke, in font sizes, so that all three look equally bold.
    float extraWeight;
};

// Order matters: the first face that has a character sets it, and Run::face is an index into this
// list.
constexpr std::array faces{Face{"Comfortaa.ttf", "Latn", 0.017F}, Face{"Thai.ttf", "Thai", 0},
                           Face{"CJK.otf", "Hani", 0}};
constexpr int faceCount = faces.size();
constexpr int measuringSize = 128;
constexpr char32_t zeroWidthSpace = 0x200b;

enum class Use { Measuring, Drawing };

/// Each face is open twice, since changing a font's size throws its glyphs away.
TTF_Font* font(int face, Use use) {
    struct Closer {
        void operator()(TTF_Font* open) const { TTF_CloseFont(open); }
    };
    // Fonts are opened on first use and then kept, so a missing file is noticed only when its face
    // is first needed.
    static std::array<std::array<std::unique_ptr<TTF_Font, Closer>, 2>, faceCount> opened;
    auto& held = opened.at(face).at(static_cast<std::size_t>(use));
    if (held) return held.get();

    if (TTF_WasInit() == 0) TTF_Init();
    const auto file = assetFolder() / "fonts" / faces.at(face).file;
    held.reset(TTF_OpenFont(file.c_str(), measuringSize));
    if (!held) throw Error("the font {} cannot be read", file.string());
    TTF_SetFontHinting(held.get(), TTF_HINTING_NONE);
    TTF_SetFontScriptName(held.get(), faces.at(face).script);
    return held.get();
}

/// `faceCount` when none has it.
int faceWith(char32_t character) {
    int face = 0;
    while (face < faceCount && TTF_GlyphIsProvided32(font(face, Use::Measuring), character) == 0) ++face;
    return face;
}

float advanceOf(TTF_Font* open, const std::string& text) {
    int pixels = 0;
    TTF_SizeUTF8(open, text.c_str(), &pixels, nullptr);
    return static_cast<float>(pixels);
}

/// Moves every edge of a coverage map outwards by `share` of a pixel.
void fatten(Bitmap& coverage, float share) {
    std::vector<std::uint32_t>& pixels = coverage.pixels;
    for (const std::size_t stride : {std::size_t{1}, static_cast<std::size_t>(coverage.width)}) {
        // Each direction reads from a copy, so an edge moves by one pixel at most and does not
        // spread along the row. The second direction builds on the first, which fills corners.
        const std::vector<std::uint32_t> before = pixels;
        for (std::size_t i = 0; i < before.size(); ++i) {
            const std::uint32_t beside =
                std::max(i >= stride ? before[i - stride] : 0, i + stride < before.size() ? before[i + stride] : 0);
            // Pixels only gain, and never pass their brighter neighbour: with a share of 0.5, 100
            // beside 200 becomes 150.
            if (beside > before[i])
                pixels[i] += static_cast<std::uint32_t>(share * static_cast<float>(beside - before[i]));
        }
    }
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length in UTF-8. Clamping it to what is left
    // means that a broken sequence still takes at least one byte, so callers' loops end. The text
    // must not be empty.
    const auto length = std::clamp<std::size_t>(std::countl_one(lead), 1, std::min<std::size_t>(text.size(), 4));
    char32_t character = length == 1 ? lead : lead & 0x7fU >> length;
    // Adds six bits from each further byte: E0 B8 81 gives 0, then 0x38, then 0xe01.
    for (const char byte : text.substr(1, length - 1)) character = character << 6 | (byte & 0x3f);
    text.remove_prefix(length);
    return character;
}

std::vector<Run> splitIntoRuns(std::string_view text) {
    std::vector<Run> runs;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = takeCharacter(text);
        if (character == zeroWidthSpace) continue;
        // A character that no face has wraps round to face 0.
        const int face = faceWith(character) % faceCount;
        if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
        // What takeCharacter removed from the front is this character's bytes.
        runs.back().text += before.substr(0, before.size() - text.size());
    }
    return runs;
}

bool canSet(std::string_view text) {
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Line breaks and zero-width spaces need no glyph, so they pass without asking a face.
        if (character != '\n' && character != zeroWidthSpace && faceWith(character) == faceCount) return false;
    }
    return true;
}

float width(std::string_view text) {
    float total = 0;
    for (const Run& run : splitIntoRuns(text)) total += advanceOf(font(run.face, Use::Measuring), run.text);
    // In font sizes, so a caller multiplies by the size it draws at.
    return total / measuringSize;
}

Lettering render(const Run& run, int pixelSize, int outline) {
    TTF_Font* open = font(run.face, Use::Drawing);
    // The font keeps the outline of the last call, so it is cleared before the ascent and advance
    // are taken.
    TTF_SetFontOutline(open, 0);
    TTF_SetFontSize(open, pixelSize);
    Lettering lettering{{}, {-outline, TTF_FontAscent(open) + outline}, advanceOf(open, run.text)};
    TTF_SetFontOutline(open, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(open, run.text.c_str(), {255, 255, 255, 255}), &SDL_FreeSurface);
    // With nothing to draw, the advance still counts.
    if (!surface) return lettering;

    const auto coverage = [&surface](int x, int y) {
        return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
    };
    const auto isBlank = [&](int y) {
        for (int x = 0; x < surface->w; ++x)
            if (coverage(x, y) != 0) return false;
        return true;
    };
    int top = 0, bottom = surface->h;
    while (top < bottom && isBlank(top)) ++top;
    while (top < bottom && isBlank(bottom - 1)) --bottom;

    const float weight = faces.at(run.face).extraWeight * static_cast<float>(pixelSize);
    // Room for the growth, rounded up to whole pixels. It also keeps fatten from carrying ink from
    // one row's end to the next row's start.
    const int margin = static_cast<int>(std::ceil(weight));
    Bitmap& letters = lettering.bitmap = Bitmap(surface->w + 2 * margin, bottom - top + 2 * margin);
    // With y up, cutting rows off the top lowers the corner and the margin raises it: 10 blank
    // rows and a margin of 2 move it down by 8.
    lettering.topLeft += {-margin, margin - top};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < surface->w; ++x) letters.at(x + margin, y - top + margin) = coverage(x, y);
    // A weight of 1.7 has a margin of 2 and takes two passes, with shares 1 and 0.7.
    for (int pass = 0; pass < margin; ++pass) fatten(letters, std::min(weight - static_cast<float>(pass), 1.F));
    // Copies the coverage into all four bytes, which is premultiplied white: 0x80 becomes
    // 0x80808080.
    for (std::uint32_t& pixel : letters.pixels) pixel *= 0x01010101;
    return lettering;
}

} // namespace saltmarrow::fonts
