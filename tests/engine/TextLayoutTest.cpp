/*
 * Checks where lines may break in Japanese and Thai text, and at a zero-width space.
 */
#include "engine/draw/TextLayout.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

TEST(TextLayout, ScriptsWithoutSpacesBreakOnlyBetweenPhrases) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"エナジーを1つ失います。", {"エナジーを", "1つ", "失います。"}},
        {"次は、あのお客さん！？", {"次は、", "あの", "お客さん！？"}},
        {"เร็ว ๆ นี้", {"เร็ว ๆ", "นี้"}},
        {"แตะ\u200bจาน", {"แตะ\u200b", "จาน"}}};
    for (const auto& [text, phrases] : cases) {
        // A box one unit wide forces a break wherever one is allowed, and equal sizes rule out
        // shrinking, so the lines are the phrases.
        const TextLayout narrowest({.text = text, .fontSize = 30, .smallestSize = 30, .box = {1, 0}, .wrap = true});
        EXPECT_EQ(narrowest.lines, phrases);
    }
}

} // namespace
} // namespace saltmarrow
