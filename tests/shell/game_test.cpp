/*
 * Runs the whole game through the GameTest fixture and checks what a player would notice: progress
 * kept over a restart, pay for an absence, borrowed screens, prepared pages, equipment swaps and
 * the rating prompt. Boot starts a run, from a prepared UserVo where the case needs one, and Play,
 * Away or Clock::Advance move time on. EarlierRun wraps a run that has to end before the next
 * Boot, which then reads what that run left in the same folder.
 */
#include "support/game_test.h"

#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "base/clock.h"
#include "battle/battle_mgr.h"
#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "cards/global.h"
#include "config/equip_tables.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "platform/key_value_store.h"
#include "platform/notification_service.h"
#include "platform/platform.h"
#include "profile/rating/rating_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/seting.h"
#include "shop/packs/pack_diy_mgr.h"
#include "ui/ui_page.h"

namespace {

TEST_F(GameTest, ALongFrameIsCaughtUpOneBeatAtATime) {
    Boot();
    // Waiting for a beat first leaves almost no fraction of a second behind. The count is then
    // start + 1; 3.5 s owe three more beats, paid one per Update as 2, 3 and 4, and the last half
    // second is too short for another.
    const int64_t start = Game::OnlineTime();
    PlayUntil([&] { return Game::OnlineTime() > start; });

    Game::Update(3.5f);
    for (int beats : {2, 3, 4, 4}) {
        EXPECT_EQ(Game::OnlineTime(), start + beats);
        Game::Update(0.01f);
    }
}

TEST_F(GameTest, QuitAndRestartKeepEverything) {
    EarlierRun([this] {
        Boot();
        Game::user->SetName("Marigold");
        Game::cardsMgr()->AddCard(2, 3);
        Game::bagMgr->AddBagProp(PropType::EquipExp, 70);
        Game::buildingMgr->GetBuildingByIndex(1)->SetUnLockBuilding(true);
        Seting::IsOpenMusic = false;
    });
    Boot();

    EXPECT_EQ(Game::user->Name(), "Marigold");
    EXPECT_EQ(Game::user->LoginCount(), 2);
    // Adding three copies to a new player's cards reads back as a count of 2, not 3.
    EXPECT_EQ(Game::cardsMgr()->GetCardById(2)->Count(), 2);
    EXPECT_EQ(Game::bagMgr->GetSinglePropByType(PropType::EquipExp)->Count(), 70);
    EXPECT_FALSE(Game::buildingMgr->GetBuildingByIndex(1)->IsLocked());
    EXPECT_FALSE(Seting::IsOpenMusic);
}

TEST_F(GameTest, ABattleBorrowsTheScreenAndGivesItBack) {
    UserVo record;
    record.stage = 4;
    Boot(record);
    SceneCameraController& camera = *Game::cameraController;
    const Vec2 position = camera.CameraPosition();
    const float size = camera.OrthographicSize();
    const Node& home = *UIPage::FindPage("HomeBottomPage")->GetNode();
    // Stays empty until the battle reports, so a report that never comes is told apart from a lost
    // battle.
    std::optional<bool> result;

    Game::ShowBuildingBattleScene(4, 3, BuildingType::Type3, [&](bool isWin) { result = isWin; });
    EXPECT_FALSE(home.IsActiveSelf());
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.4f);

    Game::battleMgr->EndBattle(true);
    EXPECT_EQ(result, true);
    EXPECT_TRUE(home.IsActiveSelf());
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_EQ(camera.CameraPosition(), position);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), size);
}

TEST_F(GameTest, AnOffersLargePageIsBuiltAtTheHomeScreenOnceTheOfferIsOnShow) {
    UserVo record;
    record.stage = ActivityTreasureMgr::UnLockStage - 1;
    Boot(record);
    UIPage::CloseAllUnfixedPages();  // the day's sign-in
    const auto isBuilt = [](const char* page) { return UIPage::FindPage(page) != nullptr; };
    Play(10);
    ASSERT_TRUE(Game::packDiyMgr->IsActive());
    EXPECT_TRUE(isBuilt("PackDiyPage"));
    EXPECT_FALSE(UIPage::IsOpen("PackDiyPage"));
    EXPECT_FALSE(isBuilt("ActivityTreasureDialog")) << "the pass is not open below its island";

    // The pass opens while a page stands over the home screen, which keeps its frames to itself.
    UIPage::ShowPage("BagDialog");
    Game::user->SetStage(ActivityTreasureMgr::UnLockStage);
    Game::StageChange();
    ASSERT_TRUE(Game::activityTreasureMgr->HasActivity());
    Play(3);
    EXPECT_FALSE(isBuilt("ActivityTreasureDialog"));
    UIPage::ClosePage("BagDialog");
    EXPECT_TRUE(PlayUntil([&] { return isBuilt("ActivityTreasureDialog"); }, 10));
    EXPECT_FALSE(UIPage::IsOpen("ActivityTreasureDialog"));
}

/// A game whose first building works by itself.
class Absence : public GameTest {
protected:
    void BootWithAutomatedBuilding() {
        UserVo record;
        record.stage = 3;
        Boot(record);
        PutMillToWork();
    }

    /// How many seconds of production wait in the building, to within a batch.
    static void ExpectEarned(double seconds) {
        // Waiting coins divided by coins per second give seconds. The margin is one batch plus 3
        // s: with a 2 s interval, 600 expected accepts 595 to 605.
        const double earned = (Mill().IncomeCoin() / Mill().CalcPerSecondCoins()).ToDouble();
        EXPECT_NEAR(earned, seconds, Mill().Interval() + 3);
    }
};

TEST_F(Absence, IsPaidOnceHoweverOftenTheWindowReportsIt) {
    BootWithAutomatedBuilding();

    // The first report fixes the start of the absence, and the reminder is due 1800 s after it.
    // The 60 s of frames and the 540 s of clock make 600. Paying the frames as well would give
    // 660, and counting from the second report 540.
    Game::OnApplicationPause(true);
    const auto reminders = Platform::Notifications().Pending();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].data, "push_offline");
    EXPECT_EQ(reminders[0].fireTime, Clock::NowSeconds() + 1800);

    Play(60);  // A minimised window still gets frames.
    Game::OnApplicationPause(true);
    Clock::Advance(540);
    Game::OnApplicationPause(false);
    Game::OnApplicationPause(false);

    ExpectEarned(600);
    EXPECT_TRUE(Platform::Notifications().Pending().empty());
}

TEST_F(Absence, IsNotLostWhenTheGameIsClosedWhileMinimised) {
    EarlierRun([this] {
        BootWithAutomatedBuilding();
        Game::OnApplicationPause(true);
        Clock::Advance(600);
    });
    // The 600 s before the game closed and the 300 s after it are one absence of 900 s, counted
    // from the moment of the pause.
    Clock::Advance(300);
    Boot();

    ExpectEarned(900);
}

TEST_F(Absence, IsNotPaidAgainAfterAKill) {
    EarlierRun([this] {
        BootWithAutomatedBuilding();
        // Paid so far are 600 s of absence and 90 s of play; the 100 s after the kill bring it to
        // 790. A save that still held the start of the first absence would pay those 790 s on top
        // of the 690.
        Away(600);
        Play(90);
        Game::user->Save();
        Game::user->SetEnableSave(false);  // The game takes no leave.
    });
    const int64_t killedAt = Clock::NowSeconds();
    Clock::Advance(100);
    // Reads the record as the kill left it, before a new start can change it. The store has to be
    // closed again before Boot opens the same folder.
    Platform::Open({.dataFolder = folder.Path(), .headless = true});
    const auto saved = UserVo::FromText(Platform::SecureStore().GetString(Platform::DeviceId()));
    Platform::Close();
    Boot();

    ExpectEarned(790);
    EXPECT_NEAR(saved->enterBackgroundTime, killedAt, 1) << "The ladder's rum counts from here";
}

TEST_F(Absence, AClockSetBackTakesNothingAway) {
    BootWithAutomatedBuilding();
    Away(300);
    // A negative absence pays nothing and leaves the 300 s already earned.
    Away(-5000);

    ExpectEarned(300);
}

TEST_F(Absence, ABatchHalfDoneByHandGoesOnWhereItStoodAfterARestart) {
    // The fourth building's batch takes 5 s: long enough to stop half-way and tell that apart from
    // a batch started again.
    constexpr int kSlot = 4;
    const auto building = [] { return Game::buildingMgr->GetBuildingByIndex(kSlot); };
    EarlierRun([&] {
        UserVo record;
        record.stage = 3;
        Boot(record);
        building()->SetUnLockBuilding(true);
        // A failed ASSERT leaves only this lambda; the rest of the test still runs.
        ASSERT_FALSE(building()->IsAutoWork());
        Play(building()->Interval() / 2);
        ASSERT_EQ(building()->IncomeCoin(), 0);
    });
    Boot();
    const float interval = building()->Interval();
    ASSERT_GE(interval, 4);

    // The clock stood still between the runs, so the batch neither restarts nor is paid as an
    // absence: what was done goes on from where it stood (plus the frames of the start itself).
    EXPECT_GT(building()->TimeLift(), interval / 2 - 0.25f) << "of " << interval << " s";
    EXPECT_LT(building()->TimeLift(), interval);
    EXPECT_EQ(building()->IncomeCoin(), 0);
    Play(interval / 2);
    EXPECT_GT(building()->IncomeCoin(), 0);
}

TEST_F(GameTest, SwappedEquipmentTradesLevelsAndRefundsTheExcess) {
    Boot();
    Game::cardsMgr()->AddCard(2, 1);
    const auto card = Game::cardsMgr()->GetCardById(2);
    EquipList weapons;
    for (const EquipCfg& row : EquipCfgMgr::Instance().Dict()) {
        const auto piece = Game::bagMgr->AddBagProp(PropType::Equip, 1, row.ID)->GetEquip();
        if (piece->Fits(EquipType::Weapon, card->GetManagerType())) weapons.push_back(piece);
    }
    // The pieces with the lowest and the highest level cap, so that the better one can stand above
    // what the plain one can take.
    const auto [plain, fine] = std::ranges::minmax(weapons, {}, &Equip::GetMaxLevel);
    const int plainMax = plain->GetMaxLevel();
    plain->AddLevel(2);
    fine->AddLevel(plainMax + 1);

    Global::EquipUpWithLevelSwitch(*card, *plain, nullptr);
    // With a plain cap of 10, say, plain is worn at level 3 and fine waits at 12. The swap gives
    // fine the 3 and plain the 12, of which it holds 10; the cost of going from 10 to 12 comes
    // back as EquipExp.
    Global::EquipUpWithLevelSwitch(*card, *fine, card->WeaponEquip().get());

    EXPECT_EQ(card->WeaponEquip()->GetId(), fine->GetId());
    EXPECT_EQ(card->WeaponEquip()->GetLevel(), 3);
    const auto returned = Game::bagMgr->GetEquips(EquipType::None, ManagerType::None).back();
    EXPECT_EQ(returned->GetEquip()->GetId(), plain->GetId());
    EXPECT_EQ(returned->Count(), plainMax);
    EXPECT_EQ(Game::bagMgr->GetSinglePropByType(PropType::EquipExp)->Count(),
              Global::GetEquipUpdgaradeCost(plainMax, plainMax + 2));
}

// One player for the rating test: the day of play, counted from 1, whether five stars were given
// before, and whether the prompt is due.
struct RatingCase {
    int bornDay;
    bool gaveFiveStars;
    bool isAsked;
};

// Printed by hand: the bytes of the struct would include its padding, which differs from run to
// run.
void PrintTo(const RatingCase& rating, std::ostream* out) {
    *out << "day " << rating.bornDay << (rating.gaveFiveStars ? ", five stars given" : "");
}

class RatingPrompt : public GameTest, public testing::WithParamInterface<RatingCase> {};

TEST_P(RatingPrompt, ComesOnceOnItsDaysAfterSixMinutes) {
    UserVo record;
    // Day 1 is today, so a player on day 2 registered one day ago.
    record.registerDataTime -= (GetParam().bornDay - 1) * Clock::kDay;
    record.ratingVo.isFiveStarRating = GetParam().gaveFiveStars;
    Boot(record);

    while (Game::OnlineTime() < RatingMgr::Interval - 1) Game::Update(1);
    EXPECT_FALSE(Game::ratingMgr->IsCanRating());
    Game::Update(1);
    EXPECT_EQ(Game::ratingMgr->IsCanRating(), GetParam().isAsked);
    // The check uses the prompt up, so it is not due a second time.
    Game::ratingMgr->CheckShowRatingDialog();
    EXPECT_FALSE(Game::ratingMgr->IsCanRating());
}

INSTANTIATE_TEST_SUITE_P(Days, RatingPrompt,
                         testing::Values(RatingCase{2, false, true}, RatingCase{3, false, false},
                                         RatingCase{6, true, false}),
                         [](const testing::TestParamInfo<RatingCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique; day 6 gives
                             // BornOnDay6AfterFiveStars.
                             return "BornOnDay" + std::to_string(info.param.bornDay) +
                                    (info.param.gaveFiveStars ? "AfterFiveStars" : "");
                         });

}  // namespace
