/*
 * Follows text from its marked-up string to laid-out letters: ParseRichText turns tags into
 * per-character styles, and TextLayout::Fit breaks, shrinks or cuts the result to a box. Most
 * tests compare whole lines, rebuilt from the letters' positions. The last two go through a Text
 * in the scene and through the queue of glyphs made ahead.
 */
#include "engine/text/text.h"

#include <gmock/gmock.h>

#include "base/strings.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

using testing::ElementsAre;

namespace {

TextLayout Fit(std::string_view text, const TextStyle& style, Vec2 box) {
    return TextLayout::Fit(ParseRichText(text, style.size, style.rich), style, box);
}

// A change of pen height starts a new line, so the first letter must not stand at height 0.
// Control characters start a line but are not written, which is how an empty paragraph shows up as
// "".
std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    float baseline = 0;
    for (const auto& letter : layout.letters) {
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y) lines.emplace_back();
        if (letter.character.code >= ' ') AppendUtf8(lines.back(), letter.character.code);
    }
    return lines;
}

TEST(TextTest, TagsNestAndBadOnesDoNoHarm) {
    // Closing the colour leaves the size open, so d is still 50. The stray </i> vanishes, and <b>,
    // never closed, lasts to the end and makes e bold.
    const auto text =
        ParseRichText("a<color=#ff0000>b<size=50><b>c</color>d</i></size>e", 30, true);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_FALSE(text[0].color);
    EXPECT_EQ(text[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[3].size, 50);
    EXPECT_EQ(text[4].size, 30);
    EXPECT_TRUE(text[4].bold);

    Text label;
    // An unknown tag and an unfinished one stay as text, a known tag with a bad value is dropped,
    // and a byte that is not UTF-8 becomes the replacement character.
    label.SetText("1 < 2 <u> <size=x>\xff<b");
    EXPECT_EQ(label.PlainText(), "1 < 2 <u> \uFFFD<b");
    label.SetText("<size=400>Jo");
    label.SetRich(false);
    EXPECT_EQ(label.PlainText(), "<size=400>Jo");
}

TEST(TextTest, LinesBreakWhereAReaderExpects) {
    const TextStyle style{.size = 40, .wrap = true};
    EXPECT_THAT(LinesOf(Fit("Hits the front row\n\nonce", style, {200, 0})),
                ElementsAre("Hits the ", "front row", "", "once"));
    // Four characters of 40 would fit in 165, but the comma may not begin a line, so 排 goes down
    // with it.
    EXPECT_THAT(LinesOf(Fit("攻击前排，造成伤害", style, {165, 0})),
                ElementsAre("攻击前", "排，造成", "伤害"));
    // A paragraph does not end on one character and its mark, where the line above can spare one.
    EXPECT_THAT(LinesOf(Fit("放马过来吧！\n好吗？", style, {165, 0})),
                ElementsAre("放马过", "来吧！", "好吗？"));
    // Two characters fit in 100, so the line above has none to spare.
    EXPECT_THAT(LinesOf(Fit("放马过来吧！", style, {100, 0})), ElementsAre("放马", "过来", "吧！"));
    // A letter wider than the box still gets a line of its own.
    EXPECT_THAT(LinesOf(Fit("WWW", style, {10, 0})), ElementsAre("W", "W", "W"));
}

TEST(TextTest, ATextShrinksBeforeItSplitsAWordOrIsCutShort) {
    TextStyle style{.size = 40, .minSize = 20, .wrap = true};
    EXPECT_EQ(Fit("Rum", style, {160, 100}).scale, 1);
    const TextLayout shrunk = Fit("Quartermaster", style, {160, 100});
    EXPECT_THAT(LinesOf(shrunk), ElementsAre("Quartermaster"));
    // Close to the 160 allowed: the word is shrunk no further than it must be.
    EXPECT_NEAR(shrunk.size.x, 156, 5);

    style.wrap = false;
    EXPECT_FALSE(Fit("Quartermaster of the Seas", style, {160, 100}).FitsIn({160, 100}));
    style.ellipsis = true;
    const TextLayout cut = Fit("Quartermaster of the Seas", style, {160, 100});
    EXPECT_TRUE(cut.FitsIn({160, 100}));
    EXPECT_THAT(LinesOf(cut), ElementsAre(testing::MatchesRegex("Quartermaster.*…")));
}

TEST(TextTest, ATextFitsTheSizeItAsksForAndKnowsWhatItCannotShow) {
    Node* node = Scene::Canvas()->AddChild();
    Text* text = node->Add<Text>();
    text->SetStyle({.face = FontFace::Display, .outline = 4, .wrap = true});
    text->SetText("Level up 升级 \U0001F99C");
    const float oneLine = text->PreferredHeight(0);
    node->SetSize({text->PreferredWidth(), oneLine});
    EXPECT_FALSE(text->Overflows());
    // Five less than the text needs makes it wrap, and the second line does not fit in the height
    // of one.
    node->SetWidth(text->PreferredWidth() - 5);
    EXPECT_TRUE(text->Overflows());
    EXPECT_FLOAT_EQ(text->PreferredHeight(node->Size().x), 2 * oneLine);
    EXPECT_EQ(text->MissingGlyphs(), "\U0001F99C");
    Scene::Clear();
}

TEST(TextTest, TextsShownInEveryLanguageAreMadeAheadAfterTheLatinLetters) {
    Glyph::PrepareAhead("简体中文 English");
    Glyph::PrepareAhead("繁體中文");
    // '!' to '~' makes 94, and the six Chinese characters bring it to 100; the letters of
    // "English" are already among the 94.
    int made = 0;
    while (Glyph::PrepareAnother()) ++made;
    // Each Latin letter once, then 简 体 中 文 繁 體: none twice, and no blank.
    EXPECT_EQ(made, ('~' - '!' + 1) + 6);
}

}  // namespace
