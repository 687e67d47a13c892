/*
 * Checks a pack of ready-made glyph metrics, distance fields and kernings against what GlyphSource
 * works out from the same font files. The first two tests read the pack that stands beside the
 * game's fonts; the third writes a tiny pack into a temporary folder, reads it back, then alters a
 * font to see the pack turned away. The last takes only its list of characters from the pack and
 * draws them through Glyph until texture pages fill. The game's pack is loaded once and shared,
 * unchanged, by the tests that use it.
 */
#include "engine/text/field_pack.h"

#include <gmock/gmock.h>

#include <tuple>

#include "engine/draw/texture.h"
#include "engine/resources/resources.h"
#include "engine/text/font.h"
#include "engine/window/window.h"

namespace {

std::filesystem::path Fonts() {
    return Resources::Root() / "fonts";
}

// Loaded on the first call and kept until the process ends, so the reference stays valid and the
// cost of reading falls on one test only.
const FieldPack& BuiltPack() {
    static const FieldPack pack(Fonts() / "fields", Fonts());
    return pack;
}

TEST(FieldPackTest, TheBuiltPackHoldsWhatTheGameWouldMakeOfEachCharacterOfItsTexts) {
    const std::pair<std::string_view, char32_t> characters[] = {
        {"display", 'W'},   {"body", 'g'},      {"body", ' '},     {"chinese", U'岛'},
        {"chinese", U'嶼'}, {"chinese", U'，'}, {"chinese", U'□'},
    };
    const FieldPack& pack = BuiltPack();
    for (const auto& [font, code] : characters) {
        const GlyphSource source(Fonts() / font);
        const std::optional<GlyphSource::Metrics> metrics = pack.MetricsOf(font, code);
        ASSERT_TRUE(metrics) << font << " " << uint32_t(code);
        EXPECT_EQ(*metrics, source.MetricsOf(code)) << font << " " << uint32_t(code);
        const std::optional<DistanceField> field = pack.FieldOf(font, code);
        // A blank still has metrics, compared above, but no field, so the loop must move on before
        // the optional is dereferenced.
        if (code == ' ') {
            EXPECT_FALSE(field) << "a blank is never drawn";
            continue;
        }
        ASSERT_TRUE(field) << font << " " << uint32_t(code);
        const DistanceField made = source.FieldOf(code);
        EXPECT_EQ(field->width, made.width);
        EXPECT_EQ(field->bytes, made.bytes) << font << " " << uint32_t(code);
    }
    // The display face has no Chinese, so it is never asked for; nor is a character no text has.
    EXPECT_FALSE(pack.MetricsOf("display", U'岛'));
    EXPECT_FALSE(pack.MetricsOf("chinese", U'齉'));
}

// The shaper took a new pair 18,600 instructions, and a page's texts bring hundreds.
TEST(FieldPackTest, TheBuiltPackHoldsTheKerningThatTheShaperGivesEachPairOfItsCharacters) {
    const std::tuple<std::string_view, char32_t, char32_t> pairs[] = {
        {"display", 'A', 'V'}, {"display", 'T', 'o'}, {"body", 'W', 'a'}, {"body", '1', '1'},
        {"body", 'r', ','},    {"body", 'o', ' '},    {"body", 'L', 'T'}, {"display", 'x', 'x'},
    };
    const FieldPack& pack = BuiltPack();
    // Guards against an empty agreement: if the pack and the shaper both gave zero for each pair,
    // the comparisons alone would pass.
    int kerned = 0;
    for (const auto& [font, first, second] : pairs) {
        const GlyphSource source(Fonts() / font);
        // Four widths go in: the pair, each character alone, and nothing at all, which gives what
        // the bars take up by themselves.
        const int measured = GlyphSource::Kerning(
            source.WidthBetweenBars(std::u32string{first, second}),
            source.WidthBetweenBars({&first, 1}), source.WidthBetweenBars({&second, 1}),
            source.WidthBetweenBars({}));
        // A pair missing from the pack compares unequal to any number, so a pair measured at zero
        // must still be answered with zero.
        EXPECT_EQ(pack.KerningOf(font, first, second), measured)
            << font << " " << uint32_t(first) << " " << uint32_t(second);
        kerned += measured != 0;
    }
    EXPECT_GE(kerned, 3) << "these pairs are kerned in the game's fonts";
    // Chinese is drawn thickened and never kerned, and a pair with a character of no text is
    // measured by the game.
    EXPECT_FALSE(pack.KerningOf("chinese", U'岛', U'屿'));
    EXPECT_FALSE(pack.KerningOf("body", 'a', U'ŵ'));
}

TEST(FieldPackTest, APackMadeFromOtherFontsIsNotRead) {
    const std::filesystem::path folder = testing::TempDir() + "field_pack_test";
    std::filesystem::create_directories(folder / "fonts");
    for (const char* font : {"display", "body", "chinese"}) {
        // Overwriting matters on a second run: the last one left the Chinese font cut to 1000
        // bytes, and copy_file would otherwise fail on the files already there.
        std::filesystem::copy_file(Fonts() / font, folder / "fonts" / font,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    const GlyphSource body(Fonts() / "body");
    FieldPack::Write(folder / "fields", folder / "fonts",
                     {{"body", 'a', body.MetricsOf('a'), body.FieldOf('a')},
                      {"body", ' ', body.MetricsOf(' '), std::nullopt}},
                     {{"body", 'a', 'a', -3}, {"body", 'a', ' ', 0}, {"body", ' ', 'a', 2}});
    {
        const FieldPack pack(folder / "fields", folder / "fonts");
        EXPECT_EQ(pack.Count(), 2u);
        EXPECT_EQ(pack.FieldOf("body", 'a')->bytes, body.FieldOf('a').bytes);
        EXPECT_EQ(pack.KerningOf("body", 'a', 'a'), -3);
        EXPECT_EQ(pack.KerningOf("body", ' ', 'a'), 2);
        EXPECT_EQ(pack.KerningOf("body", 'a', ' '), 0);
        // This pair was not written, yet both its characters are in the pack, so the answer is
        // zero. With 'b', which the pack lacks, there is no answer at all.
        EXPECT_EQ(pack.KerningOf("body", ' ', ' '), 0);
        EXPECT_FALSE(pack.KerningOf("body", 'a', 'b'));
        EXPECT_FALSE(pack.KerningOf("display", 'a', 'a'));
    }

    // The pack holds no character of the Chinese font, yet a change to that one file is enough to
    // make the whole pack read as empty.
    std::filesystem::resize_file(folder / "fonts" / "chinese", 1000);
    EXPECT_EQ(FieldPack(folder / "fields", folder / "fonts").Count(), 0u);
    // A pack file that does not exist also gives an empty pack, not an error.
    EXPECT_EQ(FieldPack(folder / "absent", folder / "fonts").Count(), 0u);
}

/// Clearing a new page of fields takes a software card some 20 ms, so it is done between frames,
/// once the page in use is nearly full; the frame that fills it then takes the spare.
TEST(FieldPackTest, APageOfFieldsIsReadyBeforeTheFrameThatNeedsIt) {
    Window::OpenUnseen();
    std::vector<char32_t> codes;
    for (char32_t code = 0x4e00; code < 0xa000; ++code) {
        if (BuiltPack().MetricsOf("chinese", code)) codes.push_back(code);
    }
    // Each picture takes a character not yet drawn. When they run out, at() throws, so a page that
    // never fills ends the test instead of looping forever.
    size_t next = 0;
    const auto picture = [&] {
        return Glyph::Of(FontFace::Body, codes.at(next++)).GetPicture().texture;
    };

    TexturePage* const first = picture();
    std::vector<TexturePage*> spares;
    TexturePage* second;
    // The loop ends on the first picture that lands on another page, before PrepareSpare is called
    // again. The spare must therefore have been made earlier, just one of them, and be the very
    // page that picture took.
    while ((second = picture()) == first) {
        if (TexturePage* spare = Glyph::PrepareSpare()) spares.push_back(spare);
    }
    EXPECT_THAT(spares, testing::ElementsAre(second));

    // The next is made once this page is nearly full in its turn.
    TexturePage* third = nullptr;
    while (next < codes.size() && !(third = Glyph::PrepareSpare())) ASSERT_EQ(picture(), second);
    // The loop above also ends when the characters run out, and then third is still null.
    EXPECT_NE(third, nullptr) << "no spare was made for the second page";
}

}  // namespace
