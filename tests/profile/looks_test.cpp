/*
 * Runs the game headless through Boot, EarlierRun or StartLoading and checks what a player owns,
 * wears and pays for: avatars, frames, death effects, battle screens, names and the start
 * language. Most tests prepare a UserVo record or an earlier run, boot on it, act through the
 * managers, and then read the result back from the user, the scene or the server. Spending is
 * checked twice, on the balance and in the analytics file that the game writes. The name tests at
 * the end need no running game and call PlayerName directly.
 */
#include <gmock/gmock.h>

#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "net/client/server_api.h"
#include "platform/platform.h"
#include "profile/art/art_seting_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "profile/naming/player_name.h"
#include "rewards/reward_manager.h"
#include "shell/seting.h"
#include "support/game_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class Looks : public GameTest {
protected:
    // Looked up afresh at each call, so a test that starts the game twice keeps no reference to a
    // manager from the earlier run.
    static AvatarMgr& Avatars() { return *Game::avatarMgr; }
    static ArtSetingMgr& Arts() { return *Game::artSetingMgr; }

    /// The last report of diamonds spent.
    static std::string LastSpending() {
        const std::string reports = ReadFile(Platform::DataFolder() / "analytics.jsonl").value();
        const size_t event = reports.rfind("diamon_cost");
        if (event == std::string::npos) return "";
        // On the first line of the file rfind finds no newline and returns npos, and adding 1
        // wraps that to 0, the right start.
        const size_t start = reports.rfind('\n', event) + 1;
        // For "a\nXdiamon_costY\n" the event is at 3, start is 2 and the next newline is at 15, so
        // 13 characters are returned. Without a closing newline the length is huge and substr
        // stops at the end of the text.
        return reports.substr(start, reports.find('\n', event) - start);
    }
};

TEST_F(Looks, FreeLooksAndTheFacesOfOwnedCardsAreOwnedWithoutAMark) {
    EarlierRun([this] {
        Boot();
        Game::cardsMgr()->AddCard(101, 1);
        // The saved record now has the card but no avatar entries, so what the second start lists
        // must have been filled in by that start.
        Game::user->AvatarVos().Clear();
    });
    Boot();

    EXPECT_THAT(Game::user->AvatarVos().Keys(),
                testing::UnorderedElementsAre("2", "13", "14", "25", "26", "56"));
    EXPECT_FALSE(Avatars().HasNewAvatar() || Avatars().HasNewAvatarFrame() ||
                 Arts().HasNewDieEffect() || Arts().HasNewBattleScreen());

    // The five free avatars lead the list. 56 is owned through the card, yet it does not move up:
    // the sixth place goes to 3, which is not owned.
    std::vector<std::string> first;
    for (const AvatarData& avatar : Avatars().AvatarDatas() | std::views::take(6)) {
        first.push_back(avatar.GetId());
    }
    EXPECT_THAT(first, testing::ElementsAre("2", "13", "14", "25", "26", "3"));
}

TEST_F(Looks, WhatIsEarnedIsNewOnlyOnce) {
    Boot();
    // Adding card 102 is what earns avatar 57; the other three looks come as rewards whose last
    // number is the look's id.
    const auto earn = [] {
        Game::cardsMgr()->AddCard(102, 1);
        Game::rewardMgr->ApplyReward({{PropType::AvatarFrame, 1, 10},
                                      {PropType::DieEffect, 1, 6},
                                      {PropType::BattleScreen, 1, 19}},
                                     "Test");
    };
    const std::vector<const Cosmetic*> looks{
        Avatars().GetAvatarDataById("57"), Avatars().GetAvatarFrameDataById("10"),
        Arts().GetDieEffectDataById("6"), Arts().GetBattleScreenDataById("19")};
    // A look that is not owned refuses to be used, which also proves that none of the four was
    // there before earn().
    for (const Cosmetic* look : looks) EXPECT_FALSE(look->Use()) << look->GetName();

    earn();
    for (const Cosmetic* look : looks) {
        EXPECT_TRUE(look->IsNew()) << look->GetName();
        // The mark has to go before the second earn(), or a mark left from the first would look
        // like a new one.
        look->RemoveNewTag();
    }
    earn();
    for (const Cosmetic* look : looks) {
        EXPECT_FALSE(look->IsNew()) << look->GetName();
        EXPECT_TRUE(look->Use() && look->IsChosen()) << look->GetName();
    }
}

TEST_F(Looks, APurchaseIsPaidOnceAndNeitherMarkedNorPutOn) {
    UserVo record;
    record.diamond = 1000;
    Boot(record);
    const std::pair<const Cosmetic*, std::string> offers[] = {
        {Avatars().GetAvatarDataById("3"), "BuyAvatar"},
        {Avatars().GetAvatarFrameDataById("3"), "BuyAvatarFrame"},
        {Arts().GetDieEffectDataById("2"), "BuyDieEffect"},
        {Arts().GetBattleScreenDataById("5"), "BuyBattleScreen"}};
    for (const auto& [look, source] : offers) {
        SCOPED_TRACE(source);
        // AdCounter() follows the diamonds of the record, and nothing tops them up between offers,
        // so the 1000 must cover all four prices.
        const int before = Game::user->AdCounter();
        look->Buy();
        // The second purchase of an owned look must cost nothing: the balance below may drop by
        // one price, not two.
        look->Buy();
        EXPECT_EQ(Game::user->AdCounter(), before - look->GetPrice());
        EXPECT_TRUE(look->IsOwn() && !look->IsNew() && !look->IsChosen());
        // The quotes around the source matter: without them "BuyAvatar" would also be found in a
        // report of "BuyAvatarFrame".
        EXPECT_THAT(LastSpending(),
                    AllOf(HasSubstr('"' + source + '"'),
                          HasSubstr(fmt::format("\"amount\":{}", look->GetPrice()))));
    }
}

TEST_F(Looks, ChoicesThatTheTablesLackFallBackAndStayStored) {
    UserVo record;
    // No table has a row 98, so each manager must fall back to a default look while the record
    // keeps its 98.
    record.avatar = record.avatarFrame = "98";
    record.artSetingVo.dieId = record.artSetingVo.battleScreenId = "98";
    Boot(record);

    EXPECT_EQ(Avatars().GetCurChooseAvatarData()->GetId(), "2");
    EXPECT_EQ(Avatars().GetCurChooseAvatarFrameData()->GetId(), "1");
    EXPECT_TRUE(Arts().GetDieEffectDataById("1")->IsInUse());
    EXPECT_TRUE(Arts().GetBattleScreenDataById("1")->IsInUse());
    // In use and chosen are different things: look 1 is shown as the fallback, but the stored
    // choice is still 98, so it does not count as chosen.
    EXPECT_FALSE(Arts().GetDieEffectDataById("1")->IsChosen());
}

TEST_F(Looks, OthersSeeAChoiceOneSecondLater) {
    // Has to be set before Boot(), as this test needs a server to publish to and to read the
    // profile from.
    options.offline = false;
    Boot();
    Play(3);
    const auto publishedDieId = [] {
        // Stays empty until one of the two callbacks has run. A failed request gives -1, which
        // ends the wait and matches neither expected id.
        std::optional<int> id;
        Game::serverAPI->GetProfile(
            Game::user, Game::user->Uid(), PlayerTeamType{},
            [&](const PlayerProfileVo& profile) { id = profile.playerAvatarPack.dieId; },
            [&] { id = -1; });
        PlayUntil([&] { return id.has_value(); });
        return id;
    };
    Arts().AddDieEffect("2", false);
    Arts().GetDieEffectDataById("2")->Use();
    // After 0.7 seconds the choice must still be unpublished, so the server answers with the old
    // 1. Another 0.5 brings the total to at least 1.2, past the one second, and the answer becomes
    // 2.
    Play(0.7);
    EXPECT_EQ(publishedDieId(), 1);
    Play(0.5);
    EXPECT_EQ(publishedDieId(), 2);
}

TEST_F(Looks, OnlyTheSecondRenameIsPaid) {
    UserVo record;
    record.diamond = 200;
    Boot(record);
    EXPECT_TRUE(PlayerName::GiveFirstName("First"));
    EXPECT_TRUE(PlayerName::Rename("Second"));
    // Two characters are too short. The refusal must leave the balance at 200 and not use up a
    // rename.
    EXPECT_FALSE(PlayerName::Rename("No"));
    EXPECT_EQ(Game::user->AdCounter(), 200);

    // This is the paid rename and it takes all 200 diamonds, so "Fourth" fails for want of money.
    // The spaces around the name are kept as typed.
    EXPECT_TRUE(PlayerName::Rename(" Third "));
    EXPECT_FALSE(PlayerName::Rename("Fourth"));
    EXPECT_EQ(Game::user->Name(), " Third ");
    EXPECT_EQ(Game::user->AdCounter(), 0);
    EXPECT_THAT(LastSpending(), HasSubstr("\"Rename\""));
}

TEST_F(Looks, ThePortraitFollowsTheChoiceAtOnceAndAStrangerIsNobodyInParticular) {
    Boot();
    const auto faceIn = [](const Node* widget) {
        return widget->Find("portraitIcon")->Get<Image>()->ShownSprite();
    };
    Avatars().AddAvatar("15", true);
    Avatars().GetAvatarDataById("15")->Use();
    // No frame is played between Use() and this check, so the widget must change its picture
    // within the call itself.
    EXPECT_EQ(faceIn(Scene::Canvas()->Find("HomeTopPage")),
              Avatars().GetAvatarDataById("15")->GetIcon());

    const Node* head = Layout::Instantiate("UI/PlayerInfo/Widgets/PlayerAvatar", Scene::Canvas());
    // Ids may arrive as text with leading zeros: "007" has to show the same face as avatar 7.
    head->Get<PlayerAvatar>()->SetAvatar("007");
    EXPECT_EQ(faceIn(head), Avatars().GetAvatarDataById("7")->GetIcon());
    head->Get<PlayerAvatar>()->SetAvatar(999);
    // Without this, a missing sprite could make the next check compare null with null and pass.
    ASSERT_NE(Theme::FindSprite("Cards/anyone"), nullptr);
    EXPECT_EQ(faceIn(head), Theme::FindSprite("Cards/anyone"));
}

TEST_F(Looks, AChosenLanguageIsSpokenFromTheFirstWordOfTheNextStart) {
    EarlierRun([this] {
        Boot();
        Seting::Language = "hk";
        Seting::Save();
    });
    // With no language given in the options, the one saved by the earlier run has to decide.
    options.language.clear();
    // Boot() is not used here because the loading screen itself has to be watched.
    StartLoading();
    std::string firstWords;
    // The status text may not exist yet in the first frames. Polling stops at the first text that
    // is not empty, so a later message cannot take its place.
    PlayUntil([&firstWords] {
        const Node* status = Scene::Canvas()->Find("LoadingScreen/textTips");
        if (status) firstWords = status->Get<Text>()->GetText();
        return !firstWords.empty();
    });
    EXPECT_EQ(firstWords, "初始化遊戲");
}

TEST(PlayerNames, AreFourToSixteenCodeUnits) {
    // Length is counted in UTF-16 units, not bytes or visible signs. A parrot takes two units, so
    // two parrots make 4 and pass, while nine make 18 and fail. Four spaces are a valid name as
    // well.
    for (const char* name : {"Anne", "    ", "黑胡子船", "🦜🦜", "Sixteen letters."}) {
        EXPECT_TRUE(PlayerName::IsNameValid(name)) << name;
    }
    for (const char* name :
         {"", "Bob", "黑胡子", "Seventeen letters", "🦜🦜🦜🦜🦜🦜🦜🦜🦜"}) {
        EXPECT_FALSE(PlayerName::IsNameValid(name)) << name;
    }
}

// Enough draws that each part of the lists stands in a name, first and second, many times over.
TEST(PlayerNames, TheDiceOffersNamesInThePlayersOwnScriptThatTheRuleTakes) {
    constexpr int kDraws = 3000;
    for (const std::string language : {"en", "cn", "hk"}) {
        // RandomName() draws from the current language, so the switch must come before the draws.
        Localization::SwitchLanguage(language);
        // The set merges repeats, so the size check asks for more than 1000 different names out of
        // 3000 draws.
        std::set<std::string> offered;
        for (int draw = 0; draw < kDraws; ++draw) offered.insert(PlayerName::RandomName());
        EXPECT_GT(offered.size(), 1000u) << language;
        for (const std::string& name : offered) {
            SCOPED_TRACE(language + ": " + name);
            EXPECT_TRUE(PlayerName::IsNameValid(name));
            const bool isLatin =
                std::ranges::all_of(name, [](unsigned char c) { return c < 0x80; });
            EXPECT_EQ(isLatin, language == "en");
            EXPECT_EQ(name.find(' ') != std::string::npos, language == "en");
        }
    }
}

}  // namespace
