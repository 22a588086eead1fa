// Two sheets that are no part of the game: every widget, and every character in every mood.
#include "playtest/Shots.h"

namespace saltmarrow {
namespace {

// Both builders call this first, which makes the paper the root's first child.
void addPaper(Node& root) {
    auto& paper = root.addChild("Paper").add<Image>();
    paper.size = canvasSize;
    paper.colour = Colour::hex(0xc9efe0);
}

void addImages(Node& row) {
    row.addImage("ui/coin", {-860, 0});
    row.addImage("ui/gem", {-740, 0}).image().colour = palette::gold;
    row.addImage("ui/star", {-620, 0}).setScale(1.2F).rotation = 20;
    // Anticlockwise must stay the last value of Fill, or kinds added after it are left out. The
    // coins stand 120 apart from -480, so kind 2 is at -240; the button further along the row is
    // at 380.
    for (int kind = 0; kind <= static_cast<int>(Image::Fill::Anticlockwise); ++kind) {
        Image& filled = row.addImage("ui/coin", {-480 + 120 * kind, 0}).image();
        filled.fillFrom = static_cast<Image::Fill>(kind);
        filled.fillAmount = 0.65F;
    }
    Node& button = row.addImage("ui/button-green", {380, 0});
    button.image().size = {300, 110};
    button.add<Button>();
    row.addChild("Sparks", {760, 0})
        .add<Particles>(ParticleStyle{.sprites = {"ui/star"}, .spin = {-90, 90}, .size = {0.3F, 0.5F}});
}

void addTexts(Node& row) {
    constexpr std::array texts{
        "Serve every dish before their patience runs out!", "Подавайте блюда, пока гости не рассердились!",
        "ハンバーガーとジュースをどうぞ。おいしいですよ！", "손님이 화내기 전에 음식을 서빙하세요!",
        "เสิร์ฟ\u200bอาหาร\u200bให้\u200bทัน\u200bก่อน\u200bที่\u200bลูกค้า\u200bจะ\u200bโกรธ"};
    float x = -760;
    for (const char* text : texts) {
        // std::exchange hands back the old x while moving it on, which puts the panels at -760,
        // -380, 0, 380 and 760. At 370 wide they are 10 apart.
        Node& panel = row.addImage("ui/panel", {std::exchange(x, x + 380), 0});
        panel.image().size = {370, 290};
        panel.addChild("Fitted", {0, 8}).add<Label>(text, 48, Vec2{280, 180});
        // Drawn at half scale, the box of 700 by 180 takes up 350 by 90, so it stays within the
        // panel's width.
        auto& outlined = panel.addChild("Outlined", {0, -200}).setScale(0.5F).add<Label>(text, 64, Vec2{700, 180});
        outlined.colour = palette::cream;
        outlined.outlineWidth = 8;
    }
}

void buildWidgets(Node& root) {
    addPaper(root);
    addImages(root.addChild("Images", {0, 420}));
    addTexts(root.addChild("Texts", {0, 160}));
    auto& list = ScrollView::addTo(root.addChild("List", {-560, -330}), {600, 200}, Rect::centred({1500, 200}));
    // Eleven gems from -650 to 650 on content 1500 wide, in a view of 600, so the list has more
    // than it can show and must clip.
    for (int i = -5; i <= 5; ++i) list.content->addImage("ui/gem", {i * 130, 0});
    list.centreOn({40, 0});
    root.addChild("Arch", {100, -290}).add<Label>("Recommended", 56).curveRadius = 320;
    root.addChild("Chef", {660, -480}).add<SkeletonView>("chef", "happy");
}

void buildCast(Node& root) {
    addPaper(root);
    float y = 230;
    for (const char* mood : {"normal", "happy", "angry"}) {
        // Nine places from -840 to 840: customer1 to customer8, then the chef. The rows lie at
        // 230, -120 and -470, and each skeleton needs all three moods.
        for (int i = 0; i < 9; ++i) {
            Node& place = root.addChild("Character", {-840 + 210 * i, y}).setScale(0.82F);
            place.add<SkeletonView>(i < 8 ? fmt::format("customer{}", i + 1) : "chef", mood);
        }
        y -= 350;
    }
}

// Takes a plain function pointer, so a builder cannot be a lambda with captures. The 0.7 seconds
// let the sparks and skeletons get moving before the picture.
Shot sheet(const char* name, void (*build)(Node&)) {
    return {name, [build](Session& game) {
                game.open(build);
                game.advance(0.7);
            }};
}

const Shots sheets{sheet("sheet-widgets", buildWidgets), sheet("sheet-cast", buildCast)};

} // namespace
} // namespace saltmarrow
