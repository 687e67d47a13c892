#include <gmock/gmock.h>

#include <array>

#include "base/clock.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "engine/scene/scene.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/tools.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

using UserTest = GameTest;

TEST_F(UserTest, SpendingTheLastDiamondsIsShownAndCounted) {
    UserVo record;
    record.diamond = 5;
    Boot(record);
    struct Listener : Owner {
        void OnBalance(int value) { balances.push_back(value); }
        void OnSpent(BigDouble value) { spent.push_back(value.ToDouble()); }
        std::vector<int> balances;
        std::vector<double> spent;
    } heard;
    Game::user->On(User::Event::DiamonChange, &heard, &Listener::OnBalance);
    Game::islandMgr->taskManager->On(TaskEvent::UseDiamond, &heard, &Listener::OnSpent);

    for (int change : {-4, -1, 100}) Game::user->AddDiamond(change, "test");
    EXPECT_THAT(heard.spent, ElementsAre(4, 1));
    EXPECT_THAT(heard.balances, testing::IsEmpty());
    Play(0.15);
    EXPECT_THAT(heard.balances, ElementsAre(1, 0, 100));
}

TEST_F(UserTest, SailingOnLeavesTheIslandAndItsCoinsBehind) {
    UserVo record;
    record.stage = 7;
    record.coin = 1e9;
    Boot(record);
    ASSERT_TRUE(Game::user->islandVos().ContainsKey(7));

    Game::user->GotoNextStage();

    EXPECT_EQ(Game::user->Stage(), 8);
    EXPECT_EQ(Game::user->Coin(), 100);
    EXPECT_FALSE(Game::user->islandVos().ContainsKey(7));
    EXPECT_EQ(Platform::PlainStore().GetInt("player_stage"), 8);
}

TEST_F(UserTest, AnUnknownCardLeavesAGapInTheProfile) {
    Boot();
    Game::cardsMgr()->AddCard(2, 1);

    const PlayerProfileVo profile = Game::user->GetProfile({0, 9999, 2, 0, 0});

    ASSERT_EQ(profile.cards.size(), 5u);
    EXPECT_EQ(profile.cards[1], nullptr);
    EXPECT_EQ(profile.cards[2]->id, 2);
    EXPECT_EQ(profile.power, Game::cardsMgr()->GetCardById(2)->GetBattlePower());
}

/// A change that only marks the record, in a quiet game: on the sixth island, earning nothing,
/// where nothing else saves. Busy, other progress marks the record on every frame meanwhile.
class MarkedChange : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(MarkedChange, OutlivesAKillAFewSecondsLater) {
    const bool isBusy = GetParam();
    UserVo record;
    record.stage = 6;
    record.signInVo.curId = SignInMgr::defaultSignInId;
    record.signInVo.day = 2;
    record.signInVo.canClaimDayNum = 1;
    EarlierRun([&] {
        Boot(record);
        Play(10);
        ASSERT_FALSE(Game::signInMgr->ClaimReward().empty());
        PlayUntil(
            [&] {
                if (isBusy) Game::user->MarkDataDirty();
                return false;
            },
            User::kMostSecondsUnsaved + 0.5);
        KillNow();
    });
    Boot();
    EXPECT_EQ(Game::signInMgr->GetCurDay(), 3);
    EXPECT_EQ(Game::signInMgr->GetCanClaimDayNum(), 0);
}

INSTANTIATE_TEST_SUITE_P(QuietOrBusy, MarkedChange, testing::Bool());

/// A game that counts its saves.
class CountingSaves : public GameTest {
protected:
    /// Plays on, and counts the saves made meanwhile, each in a second of its own.
    static int SavesOver(double seconds) {
        int saves = 0;
        int64_t stamp = Game::user->LastSavedTime();
        PlayUntil(
            [&] {
                if (Game::user->LastSavedTime() != stamp) ++saves;
                stamp = Game::user->LastSavedTime();
                return false;
            },
            seconds);
        return saves;
    }
};

/// A game left alone on its island, with a building at work whose every batch marks the record.
class LeftAlone : public CountingSaves {
protected:
    void BootWithMillAtWork() {
        UserVo record;
        record.stage = 3;
        record.coin = 1e12;
        Boot(record);
        PutMillToWork();
        ASSERT_LT(Mill().Interval(), User::kMostSecondsUnsaved);
    }
};

// The batches are paid again by the absence reckoning after a kill, so they wait for the minute;
// an upgrade among them, made just after a save, still outlives a kill within seconds.
TEST_F(LeftAlone, SavesOnceAMinuteAndKeepsWhatThePlayerDoesWithinSeconds) {
    EarlierRun([&] {
        BootWithMillAtWork();
        Play(1);
        EXPECT_THAT(SavesOver(600), testing::AllOf(testing::Ge(9), testing::Le(10)));

        const int64_t stamp = Game::user->LastSavedTime();
        ASSERT_TRUE(PlayUntil([&] { return Game::user->LastSavedTime() != stamp; }, 61));
        ASSERT_EQ(Mill().Level(), 1);
        ASSERT_TRUE(Mill().BuyUpgrade(Mill().PlanUpgrade(false)));
        Play(User::kMostSecondsUnsaved + 0.5);
        KillNow();
    });
    Boot();
    EXPECT_EQ(Mill().Level(), 2);
}

/// The first save after a change of diamonds, in the same frame.
enum class DiamondsSaved { ByItsFrame, ByAMark, ByIdleProgress, ByAnOperation, ByGoingAway };

class ChangedDiamonds : public CountingSaves, public testing::WithParamInterface<DiamondsSaved> {};

// The change asks the end of its frame for a save, and whichever save comes first answers it:
// a request left standing would write the record on every frame from then on.
TEST_P(ChangedDiamonds, AreSavedOnceAndNeverAgainByTheFramesAfter) {
    UserVo record;
    record.stage = 6;
    record.diamond = 10;
    Boot(record);
    Play(65);
    const int64_t now = Tools::GetSystemTimeInSeconds();
    ASSERT_LT(Game::user->LastSavedTime(), now) << "a quiet game, saved over a minute ago";

    Game::user->AddDiamond(-1, "test");
    switch (GetParam()) {
        case DiamondsSaved::ByItsFrame: Play(Scene::kFrameSeconds); break;
        case DiamondsSaved::ByAMark: Game::user->MarkDataDirty(); break;
        case DiamondsSaved::ByIdleProgress: Game::user->MarkIdleProgress(); break;
        case DiamondsSaved::ByAnOperation: Game::user->Save(); break;
        case DiamondsSaved::ByGoingAway: Away(30); break;
    }
    ASSERT_GE(Game::user->LastSavedTime(), now) << "saved";
    // A slow frame, whose end would show a second save by its stamp.
    Clock::Advance(1.5);
    EXPECT_EQ(SavesOver(10), 0);
}

std::string NameOf(const testing::TestParamInfo<DiamondsSaved>& info) {
    constexpr std::array kNames{"ByItsFrame", "ByAMark", "ByIdleProgress", "ByAnOperation",
                                "ByGoingAway"};
    return kNames[static_cast<size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EachSave, ChangedDiamonds,
                         testing::Values(DiamondsSaved::ByItsFrame, DiamondsSaved::ByAMark,
                                         DiamondsSaved::ByIdleProgress,
                                         DiamondsSaved::ByAnOperation, DiamondsSaved::ByGoingAway),
                         NameOf);

struct Login {
    int lastDayOfYear;
    int year, month, day;
    int streak;
    int totalDays;
};

class LoginStreak : public GameTest, public testing::WithParamInterface<Login> {};

TEST_P(LoginStreak, ContinuesOnlyFromYesterday) {
    const Login login = GetParam();
    Clock::UseVirtual(Clock::FromUtcDate(login.year, login.month, login.day));
    UserVo record;
    record.dayOfYear = login.lastDayOfYear;
    record.continuousLoginDay = 5;
    record.totalLoginDay = 20;
    Boot(record);

    EXPECT_EQ(Game::user->ContinuousLoginDay(), login.streak);
    EXPECT_EQ(Game::user->TotalLoginDay(), login.totalDays);
}

INSTANTIATE_TEST_SUITE_P(Days, LoginStreak,
                         testing::Values(Login{41, 2027, 2, 10, 5, 20},    // the same day
                                         Login{40, 2027, 2, 10, 6, 21},    // the next
                                         Login{38, 2027, 2, 10, 1, 21},    // a gap
                                         Login{365, 2027, 1, 1, 6, 21},    // after a common year
                                         Login{366, 2029, 1, 1, 6, 21},    // after a leap year
                                         Login{365, 2029, 1, 1, 1, 21}));  // missed its last day

class SavedAvatar : public GameTest,
                    public testing::WithParamInterface<std::pair<std::string, std::string>> {};

TEST_P(SavedAvatar, IsTheLastTwoDigitsOfAPackedLook) {
    UserVo record;
    record.userId = "someone";
    record.avatar = GetParam().first;
    Boot(record);

    EXPECT_EQ(Game::user->Avatar(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Texts, SavedAvatar,
                         testing::Values(std::pair<std::string, std::string>("26", "26"),
                                         std::pair<std::string, std::string>("105", "5"),
                                         std::pair<std::string, std::string>("0", "1"),
                                         std::pair<std::string, std::string>("a hat", "1")));

}  // namespace
