/*
 * Sends rewards through the booted game's display and checks which icons fly where, which pages
 * stay open and which home screen icon pulses. The flight tests send a reward off, let it land and
 * count the fliers resting at a given node. Tests move time on with Play and PlayUntil, so the
 * order of reading, playing and tapping is part of each check. Buttons are pressed by calling a
 * page's handler by name.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "rewards/recruit/ui/open_box_page.h"
#include "rewards/ui/reward_fly.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "support/game_test.h"
#include "support/pulse_watch.h"

namespace {

constexpr Vec2 kStart{960, 540};

struct RewardDisplay : GameTest {
    void SetUp() override { Boot(); }

    static std::vector<RewardFly*> InFlight() {
        std::vector<RewardFly*> fliers = Scene::Canvas()->GetAllInChildren<RewardFly>();
        // Landed fliers stay among the canvas's children but inactive, so without this filter they
        // would still count as flying.
        std::erase_if(fliers, [](const RewardFly* flier) { return !flier->IsActiveAndEnabled(); });
        return fliers;
    }

    /// Flies the reward, and answers how many icons came to rest on `target`.
    int Arrivals(const RewardData& reward, const Node& target) {
        RewardFlyMgr::FlyReward(reward, kStart);
        // Taken before time is played, because InFlight would leave out a flier that has landed.
        const std::vector<RewardFly*> fliers = InFlight();
        Play(2);
        EXPECT_TRUE(InFlight().empty());
        return std::ranges::count_if(fliers, [&](const RewardFly* flier) {
            return Distance(flier->GetNode()->WorldPosition(), RewardFlyMgr::PlaceOf(target)) < 1;
        });
    }
};

}  // namespace

TEST_F(RewardDisplay, EachKindFliesToItsOwnPlaceInASwarmOfItsOwnSize) {
    using enum PropType;
    using To = RewardFlyMgr;
    EXPECT_EQ(Arrivals({PerSecondCoins, 1e9}, *To::HomeTopCoinTran), 15);
    EXPECT_EQ(Arrivals({Card, 2.0, 55}, *To::HomeBottomCardTran), 2);
    EXPECT_EQ(Arrivals({SCardShard, 1e12}, *To::HomeBottomCaptainRoomTran), 30);
    EXPECT_EQ(Arrivals({NormalRecruitTicket, 3.5}, *To::HomeBottomShopTran), 3);
    // This holds for one flight: the next has a single icon, and the one after it is back at 15
    // with nothing reset here.
    To::ShowFlyPropCount = 1;
    EXPECT_EQ(Arrivals({Diamond, 50.0}, *To::HomeTopDiamondTran), 1);
    EXPECT_EQ(Arrivals({Diamond, 50.0}, *To::HomeTopDiamondTran), 15);
    // The flights above used 15 + 2 + 30 + 3 + 1 + 15 = 66 icons, yet the canvas holds just the 30
    // of the largest swarm.
    EXPECT_EQ(Scene::Canvas()->GetAllInChildren<RewardFly>().size(), 30) << "fliers are reused";
}

TEST_F(RewardDisplay, APagesCounterCatchesCoinsForAsLongAsItExists) {
    Node* counter = Scene::Canvas()->AddChild("counter");
    RewardFlyToTargetMgr::CoinTargetPool.Push(counter);
    EXPECT_EQ(Arrivals({PropType::Coin, 1.0}, *counter), 15);
    // Nothing takes the counter out of CoinTargetPool here; its destruction alone must send coins
    // back to HomeTopCoinTran.
    counter->Destroy();
    Play(1);
    EXPECT_EQ(Arrivals({PropType::Coin, 1.0}, *RewardFlyMgr::HomeTopCoinTran), 15);
}

TEST_F(RewardDisplay, TheBannerMergesItsRewardsAndStaysUntilAllAreShown) {
    UIPage* banner =
        ShowRewardsDialog::ShowRewards({{PropType::Coin, 100.0}, {PropType::Coin, 50.0}});
    const auto tapClose = [banner] { (*Handler::Find(*banner, "OnCloseClicked"))({}); };
    tapClose();
    EXPECT_TRUE(banner->isActived);
    Play(1);
    tapClose();
    EXPECT_FALSE(banner->isActived);
    // One merged coin reward sends 15 icons, where 100 and 50 flown apart would send 30.
    EXPECT_EQ(InFlight().size(), 15);
}

TEST_F(RewardDisplay, AnEmptyChestGivesThePagesStraightBack) {
    OpenBoxPage::Reveal(RecruitType::Normal, {});
    EXPECT_FALSE(UIPage::IsOpen("OpenBoxPage"));
    EXPECT_TRUE(UIPage::FindPage("HomeTopPage")->IsActiveAndEnabled());
}

// A chest that takes no key counts what is still in it, on the drop and as each draw comes out.
TEST_F(RewardDisplay, AKeylessChestCountsDownTheDrawsLeftInIt) {
    const RewardList draws(3, {PropType::SCardShard, 6.0});
    OpenBoxPage::Reveal(RecruitType::Myth, draws);
    OpenBoxPage& box = *UIPage::GetPage<OpenBoxPage>();
    Node& page = *box.GetNode();
    const Text& count = *page.Find("keyCountText")->Get<Text>();
    const auto canTap = [&] { return page.Find("tapHint")->IsActiveSelf(); };
    std::vector<std::string> counts{count.GetText()};
    for (const RewardData& draw [[maybe_unused]] : draws) {
        ASSERT_TRUE(PlayUntil(canTap, 5));
        // Read before the tap, so the number belongs to the draw now on show.
        counts.push_back(count.GetText());
        (*Handler::Find(box, "OnClicked"))({});
    }
    EXPECT_THAT(counts, testing::ElementsAre("3", "2", "1", "0"));
}

TEST_F(RewardDisplay, WhatLandsOnTheHomeScreensTopPulsesTheIconItReachedAndNoOther) {
    using enum PropType;
    using To = RewardFlyMgr;
    // The expected flags below follow the order of this list.
    const std::vector<const Node*> icons{To::HomeTopCoinTran.Get(), To::HomeTopRumTran.Get(),
                                         To::HomeTopDiamondTran.Get(), To::HomeTopPlayerIcon.Get()};
    const auto pulsed = [&](const RewardData& reward) {
        PulseWatch watch(reward, icons);
        PlayUntil([&] { return watch.Look(); }, PulseWatch::kLandingSeconds);
        return watch.swelled;
    };
    EXPECT_EQ(pulsed({Coin, 10.0}), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(pulsed({Rum, 10.0}), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(pulsed({Diamond, 10.0}), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(pulsed({Avatar, 1.0, 2}), (std::vector<bool>{false, false, false, true}));
    // Shards fly to the captain room at the bottom, so no icon at the top may swell.
    EXPECT_EQ(pulsed({SCardShard, 5.0}), (std::vector<bool>{false, false, false, false}));
}
