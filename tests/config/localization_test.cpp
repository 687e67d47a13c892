/*
 * Checks how a text table is parsed and how lookups, language switches and placeholders use it.
 * The fixture replaces the files by three small texts and the stored choice of language by a
 * variable, so each test sees what was loaded and remembered.
 */
#include "config/localization.h"

#include <gmock/gmock.h>

#include "base/owner.h"
#include "config/byte_reader.h"

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

TEST(TextTable, ReadsKeysAndSkipsWhatIsNotOne) {
    // The first sign after the key splits the line, so "b = c" stays whole. "empty=" is dropped
    // while "blank= " counts, thanks to its space. A comment must begin at the very start of its
    // line, and the later of two equal keys wins.
    const auto texts = ByteReader(
                           "a = b = c\r\n\t==d==e\n\nno sign\nempty=\n=orphan\nblank= \n"
                           "// x = y\n //k = v\ntwice = 1\ntwice = one\\ntwo")
                           .ReadDictionary();
    EXPECT_THAT(texts, UnorderedElementsAre(Pair("a", "b = c"), Pair("d", "e"), Pair("blank", ""),
                                            Pair("//k", "v"), Pair("twice", "one\ntwo")));
}

class Languages : public testing::Test {
protected:
    void SetUp() override {
        Localization::loadFunction = [](const std::string& name) -> std::optional<std::string> {
            if (name == "Localization") return "en\ncn\n";
            if (name == "en") return "tap = Click\ntap Mobile = Tap\nrum = Rum";
            if (name == "cn") return "rum = 朗姆酒";
            return std::nullopt;
        };
        Localization::memory = {[this] { return stored; },
                                [this](const std::string& code) { stored = code; }};
    }
    // The functions hold a pointer to this fixture, which is gone after the test.
    void TearDown() override { Localization::memory = {}; }

    std::optional<std::string> stored;
};

TEST_F(Languages, TheFirstLookupTakesTheRememberedLanguage) {
    stored = "cn";
    EXPECT_EQ(Localization::Get("rum"), "朗姆酒");
    EXPECT_EQ(Localization::Get("tap"), "tap");
    EXPECT_FALSE(Localization::Exists("tap"));
}

TEST_F(Languages, SwitchingReplacesTheTableRemembersItAndTellsLiveListeners) {
    Owner label;
    std::vector<std::string> shown;
    LocalizationManager::OnLocalize(&label, [&] { shown.push_back(Localization::Get("tap")); });
    {
        Owner gone;
        LocalizationManager::OnLocalize(&gone, [] { FAIL(); });
    }
    Localization::SwitchLanguage("en");
    // No file exists for "fr", yet it is remembered and listed, and lookups return the key itself.
    Localization::SwitchLanguage("fr");
    EXPECT_EQ(stored, "fr");
    EXPECT_THAT(Localization::knownLanguages(), ElementsAre("en", "cn", "fr"));
    LocalizationManager::OffLocalize(&label);
    Localization::SwitchLanguage("en");
    // "tap Mobile" took precedence over "tap" in English; the last switch came after OffLocalize
    // and adds nothing.
    EXPECT_THAT(shown, ElementsAre("Tap", "tap"));
}

TEST_F(Languages, FormatFillsWhatItCan) {
    EXPECT_EQ(Localization::Format("{1} and {0}, {1}", "rum", 2), "2 and rum, 2");
    EXPECT_EQ(Localization::Format("{0:D2}:{1:D2}:{2:D2}", 5, 123, -4), "05:123:-04");
    EXPECT_EQ(Localization::Format("x{0} x{1}", 1.1f, 2.0), "x1.1 x2");
    // Doubled braces become single ones, inserted text is not searched again, and a placeholder
    // without an argument stays.
    EXPECT_EQ(Localization::Format("{{{0}}} {1} {", "{1}"), "{{1}} {1} {");
}

}  // namespace
