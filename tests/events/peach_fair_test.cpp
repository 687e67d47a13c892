/*
 * Boots the game, travels to the peach fair and checks what the player meets there: pages, icons,
 * flying rewards and fireworks. The fixture picks a window from the event table, moves the clock
 * into it and goes to the island, so a test body begins after arrival. From then on Play and
 * PlayUntil pass the time, which is why an action is usually followed by one of them before its
 * result is read. Nodes are found by name, so renaming one in a layout breaks the tests that ask
 * for it.
 */
#include <set>

#include "base/clock.h"
#include "cards/cards_mgr.h"
#include "config/event_tables.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/scene/scene.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "events/ui/event_island_pages.h"
#include "events/ui/event_milestone_dialogs.h"
#include "events/ui/event_milestone_view.h"
#include "events/ui/event_theme.h"
#include "events/ui/event_top_bar.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/ui/task_item_group_view.h"
#include "islands/task/ui/task_item_view.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/camera_keep_clear.h"
#include "rewards/ui/reward_fly.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "support/game_test.h"
#include "support/pulse_watch.h"
#include "ui/ui_page.h"

namespace {

class PeachFair : public GameTest {
protected:
    /// Into the first fair of 2027, at the island that opens the events.
    void SetUp() override {
        const EventCfg* fair = nullptr;
        UserVo record;
        record.stage = EventMgr::LevelLimit;
        Boot(record);
        for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
            // The check on fair keeps the first match in table order. The pointer leads into the
            // table, which is left alone until the clock has been set from it.
            if (window.type == ConstDefine::EventPeach && window.startTime > kStartTime && !fair)
                fair = &window;
        }
        ASSERT_NE(fair, nullptr);
        // The times are absolute, so the distance from kStartTime is what the clock must cover.
        // One hour more puts the visit well inside the window, and Play(2) gives the manager time
        // to open it.
        Clock::Advance(double(fair->startTime - kStartTime) + Clock::kHour);
        Play(2);
        event = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
        ASSERT_NE(event, nullptr);
        Game::eventMgr->GotoEvent(event->GetId());
        ASSERT_TRUE(PlayUntil([] { return Game::IsEventStage(); }));
        Play(1);
    }

    /// Keeps only the milestone rows that `keep` chooses, and reads the tracks again.
    template <class Keep>
    void KeepMilestones(const Keep& keep) {
        // The chosen rows are copied out because Clear empties the table they live in. The event
        // keeps its own reading of the tracks, so the last step has to renew it, or the test would
        // go on with the old ones.
        std::vector<EventMileStoneCfg> rows;
        for (const EventMileStoneCfg& row : EventMileStoneCfgMgr::Instance().Dict()) {
            if (keep(row)) rows.push_back(row);
        }
        EventMileStoneCfgMgr::Instance().Clear();
        for (EventMileStoneCfg& row : rows) EventMileStoneCfgMgr::Instance().Add(std::move(row));
        event->InitEventMileStoneDatas();
    }

    EventBase* event = nullptr;
};

// Looks at the node's own switch and not at those of its parents. A node that is missing counts as
// not shown.
bool IsShown(const Component& owner, const char* name) {
    const Node* node = owner.GetNode()->Find(name);
    return node && node->IsActiveSelf();
}

}  // namespace

TEST_F(PeachFair, EveryStallHasACaptainOfTheFairWhoCanRunIt) {
    const auto stalls = Game::buildingMgr->Buildings();
    // One stall is the special one and is skipped below, so at least two are needed for the loop
    // to check anything.
    ASSERT_GE(stalls.size(), 2u);
    for (const auto& stall : stalls) {
        if (stall->IsSpecailBuilding()) continue;
        bool isRun = false;
        for (const auto& card : Game::cardsMgr()->OwnedCards()) {
            isRun = isRun || stall->CheckCardIsCanManagerBuild(*card);
        }
        EXPECT_TRUE(isRun) << stall->GetName();
    }
}

TEST_F(PeachFair, OpensWithOneCoinWhichBuysTheFirstStall) {
    EXPECT_EQ(Game::user->Coin(), 1);
    EXPECT_TRUE(Game::buildingMgr->GetBuildingByIndex(1)->IsSpecailBuilding());
    // The free stall stands first, so the first paid one is the next to open and offers itself.
    EXPECT_EQ(Game::buildingMgr->NextUnlockIndex(), 2);
    // The starting coin is exactly the price of the first paid stall, so the purse ends at 0.
    EXPECT_TRUE(Game::buildingMgr->GetBuildingByIndex(2)->Buy());
    EXPECT_EQ(Game::user->Coin(), 0);
}

TEST_F(PeachFair, GoingBackAndForthKeepsOneViewOfEachKindOfBuilding) {
    const auto views = [] {
        return Game::islandMgr->IslandRoot()->GetAllInChildren<BuildingView>();
    };
    const auto CountOnTheWay = [&] {
        Game::islandMgr->GotoNormalStage(false);
        EXPECT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
        Game::eventMgr->GotoEvent(event->GetId());
        EXPECT_TRUE(PlayUntil([] { return UIPage::IsOpen("EventTaskPage"); }));
        Play(3);
        return views().size();
    };
    // The first round trip sets the figure and the second has to repeat it. If a trip left old
    // views behind, the second count would be higher.
    const size_t first = CountOnTheWay();
    EXPECT_EQ(CountOnTheWay(), first);
    EXPECT_EQ(Game::buildingViewMgr->BuildingViews().size(), Game::buildingMgr->Buildings().size());
}

TEST_F(PeachFair, TheStripHasADotForEachMilestoneAndOffersThePassOnceAtTheTenth) {
    const auto* strip = Scene::Canvas()->GetInChildren<EventMilestoneView>();
    ASSERT_NE(strip, nullptr);
    const Node* dots = strip->GetNode()->GetInChildren<EventMilestoneDots>()->GetNode();
    const auto& track = event->EventMileStoneDatas();
    ASSERT_GE(dots->ChildCount(), static_cast<int>(track.size())) << "too few dots for the track";
    int shown = 0;
    for (int i = 0; i < dots->ChildCount(); ++i) shown += dots->Child(i)->IsActiveSelf();
    EXPECT_EQ(shown, static_cast<int>(track.size()));

    const auto earnUpTo = [&](int index) {
        // Adds just what is missing to the target. The milestone total is the one to subtract,
        // since the purse also holds the starting coin and would fall with spending.
        event->AddCoin(track[index].TargetCoin() - event->MileStoneCoin());
        Play(1);
    };
    earnUpTo(EventMilestoneView::kOfferIndex - 2);
    EXPECT_FALSE(UIPage::IsOpen("EventMilestoneBuyDialog"));
    // Reaching track[i] makes i + 1 the current index, so kOfferIndex - 1 is the milestone that
    // brings up the offer. The one before must not open it, and the one after must not open it
    // again.
    earnUpTo(EventMilestoneView::kOfferIndex - 1);
    ASSERT_EQ(event->GetMileStoneIndex(), EventMilestoneView::kOfferIndex);
    EXPECT_TRUE(UIPage::IsOpen("EventMilestoneBuyDialog"));
    UIPage::ClosePage("EventMilestoneBuyDialog");
    earnUpTo(EventMilestoneView::kOfferIndex);
    EXPECT_FALSE(UIPage::IsOpen("EventMilestoneBuyDialog"));
}

TEST_F(PeachFair, AShortPassShowsNoPrizeBeyondItsEndAndAnEmptyTrackShowsNoPrizeAtAll) {
    constexpr size_t kPassLevels = 3;
    const std::string pass = event->GetTypeCfg()->advancedMilestone;
    KeepMilestones([&](const EventMileStoneCfg& row) {
        return row.group != pass || row.level <= static_cast<int>(kPassLevels);
    });
    ASSERT_EQ(event->EventAdvMileStoneDatas().size(), kPassLevels);
    // The basic track has to be longer than the shortened pass, or there would be no column
    // without a pass prize to look at.
    ASSERT_GT(event->EventMileStoneDatas().size(), kPassLevels + 1);
    event->CheckShowMilestoneRewardDialog();
    Play(1);
    ASSERT_TRUE(UIPage::IsOpen("EventMilestoneRewardDialog"));
    size_t withPass = 0, withoutPass = 0;
    for (const auto* column : Scene::Canvas()->GetAllInChildren<EventMilestoneRewardGroupItem>()) {
        // Columns that are hidden, by themselves or through a parent, are left out, since they
        // would add to the counts without being seen.
        if (!column->GetNode()->IsActiveInHierarchy()) continue;
        ++(IsShown(*column, "advCell") ? withPass : withoutPass);
    }
    EXPECT_EQ(withPass, kPassLevels);
    EXPECT_GT(withoutPass, 0u);
    UIPage::ClosePage("EventMilestoneRewardDialog");

    // Milestones only for later islands: no track, no progress, no prize.
    const std::string basic = event->GetTypeCfg()->milestone;
    // Dropping both groups gives the event no track at all, so its index is -1. The 100 coins then
    // have no milestone to move towards, and the dialog and strip must still open without a prize.
    KeepMilestones(
        [&](const EventMileStoneCfg& row) { return row.group != basic && row.group != pass; });
    ASSERT_EQ(event->GetMileStoneIndex(), -1);
    event->AddCoin(100);
    event->CheckShowMilestoneRewardDialog();
    Play(1);
    ASSERT_TRUE(UIPage::IsOpen("EventMilestoneNormalRewardDialog"));
    // The strip as the task page shows it on arrival.
    auto* strip = Scene::Canvas()->GetInChildren<EventMilestoneView>();
    ASSERT_NE(strip, nullptr);
    strip->Show();
    Play(1);
    EXPECT_FALSE(IsShown(*strip, "propItem"));
    const auto* dialog = Scene::Canvas()->GetInChildren<EventMilestoneNormalRewardDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsShown(*dialog, "propItem"));
    EXPECT_TRUE(IsShown(*dialog, "objKeyPointNone"));
}

TEST_F(PeachFair, TaskRowsWearTheFairsBackgroundsOnItsIslandAndTheirOwnElsewhere) {
    const auto shown = [](const Node& row, const char* name) {
        const Node* node = row.Find(name);
        const Image* image = node ? node->Get<Image>() : nullptr;
        // Gives a word instead of failing when the node, its image or the sprite is absent, so the
        // comparison reports which background is wrong.
        return image && image->ShownSprite() ? image->ShownSprite()->path : std::string("none");
    };
    const std::string fair = event->GetResPath();
    const auto* page = UIPage::FindPage<EventTaskPage>();
    ASSERT_NE(page, nullptr);
    const Node& row = *page->GetNode()->GetInChildren<TaskItemView>()->GetNode();
    EXPECT_EQ(shown(row, "taskItemBg"), fair + "/task_di");
    EXPECT_EQ(shown(row, "taskItemBg2"), fair + "/task_di2");
    EXPECT_EQ(shown(row, "taskItemKuangBg"), fair + "/task_kuang");

    // The banner of a task done out of sight is shown on either island.
    auto* banner =
        Layout::Instantiate<TaskFinishItemView>("UI/Task/TaskFinishItemView", Scene::Canvas());
    Node& bannerNode = *banner->GetNode();
    EXPECT_EQ(shown(bannerNode, "taskItemBg"), fair + "/task_di");
    // The banner hangs on the canvas and outlives the journey. Switching it off here and on again
    // at home shows that it picks its backgrounds when it appears, not once when it is created.
    bannerNode.SetActive(false);
    Game::islandMgr->GotoNormalStage(false);
    ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
    bannerNode.SetActive(true);
    EXPECT_EQ(shown(bannerNode, "taskItemBg"), "Kit/panel_paper");
    EXPECT_EQ(shown(bannerNode, "taskItemBg2"), "Kit/panel_paper");
}

TEST_F(PeachFair, WhatLandsOnTheTopBarPulsesTheIconItReachedAndNoOther) {
    using enum PropType;
    const auto* bar = Scene::Canvas()->GetInChildren<EventTopBar>();
    ASSERT_NE(bar, nullptr);
    std::vector<const Node*> icons;
    for (const char* name : {"coinIconGo", "rumIconGo", "diamondIconGo"}) {
        icons.push_back(bar->GetNode()->Find(name));
    }
    // Watches the icons frame by frame until Look is satisfied or the landing time is over. The
    // answers stand in the order of icons: coin, rum, diamond.
    const auto pulsed = [&](const RewardData& reward) {
        PulseWatch watch(reward, icons);
        PlayUntil([&] { return watch.Look(); }, PulseWatch::kLandingSeconds);
        return watch.swelled;
    };
    EXPECT_EQ(pulsed({Coin, 10.0}), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(pulsed({Rum, 10.0}), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(pulsed({Diamond, 10.0}), (std::vector<bool>{false, false, true}));
    // A shard has no counter on this bar, so none of the three icons may swell.
    EXPECT_EQ(pulsed({SCardShard, 5.0}), (std::vector<bool>{false, false, false}));
}

TEST_F(PeachFair, WhatFliesLandsWhereTheFairShowsItOrElseOnTheWayHome) {
    using enum PropType;
    const std::vector<const char*> places{"coinIconGo", "rumIconGo",   "diamondIconGo",
                                          "cardBtnImg", "bagBtnImg",   "iconImg",
                                          "homeIcon",   "playerHeadGo"};
    // The name of the shown node on which the reward's first icon came to rest.
    const auto LandingOf = [&](const RewardData& reward, const auto&) -> std::string {
        RewardFlyMgr::FlyReward(reward, {960, 540});
        std::vector<RewardFly*> fliers = Scene::Canvas()->GetAllInChildren<RewardFly>();
        // Gathered straight after the launch and before time passes, so that the list holds the
        // icons now in flight and not those lying idle from an earlier reward.
        std::erase_if(fliers, [](const RewardFly* flier) { return !flier->IsActiveAndEnabled(); });
        Play(2);
        if (fliers.empty()) return "nothing flew";
        const Vec2 landed = fliers.front()->GetNode()->WorldPosition();
        for (const char* place : places) {
            const Node* node = nullptr;
            Scene::Canvas()->ForEach([&](const Node& each) {
                if (!node && each.Name() == place && each.IsActiveInHierarchy()) node = &each;
            });
            // Compares with the point PlaceOf gives for the first visible node of that name,
            // within a distance of 1. An icon that rests at none of the places gives an empty
            // answer, which fails against any expected name.
            if (node && Distance(landed, RewardFlyMgr::PlaceOf(*node)) < 1) return place;
        }
        return "";
    };
    // Taken from the captains the event owns, so that the card reward names one that exists at the
    // fair.
    const int captain = Game::cardsMgr()->OwnedCards().front()->GetId();
    const std::pair<RewardData, std::string> cases[]{
        {{Coin, 10.0}, "coinIconGo"},
        {{PerMinuteRum, 10.0}, "rumIconGo"},
        {{Diamond, 10.0}, "diamondIconGo"},
        {{Card, 1.0, captain}, "cardBtnImg"},
        {{Avatar, 1.0, 2}, "playerHeadGo"},
        {{EventPeachCityRecruitTicket, 2.0}, "iconImg"},  // the fair's shop
        {{EventBoost2x3Day, 1.0}, "bagBtnImg"},
        // The player's own, which the fair's bag and shop do not hold.
        {{SCardShard, 5.0}, "homeIcon"},
        {{NormalRecruitTicket, 1.0}, "homeIcon"},
    };
    for (const auto& [reward, place] : cases) {
        EXPECT_EQ(LandingOf(reward, places), place) << static_cast<int>(reward.propType);
    }

    // The shop's own purse catches the coins while it is open, and gives them back when it goes.
    UIPage::ShowPage("EventShopPage");
    Play(1);
    const Node* purse = UIPage::FindPage("EventShopPage")->GetNode()->Find("coinIconGo");
    ASSERT_NE(purse, nullptr);
    RewardFlyMgr::FlyReward({Coin, 10.0}, Vec2{960, 540});
    const auto fliers = Scene::Canvas()->GetAllInChildren<RewardFly>();
    Play(2);
    // The list may also hold idle icons from the flights above, so one resting on the purse is
    // enough. The purse is looked up inside the shop page, because the top bar has a node of the
    // same name.
    EXPECT_TRUE(std::ranges::any_of(fliers, [&](const RewardFly* flier) {
        return Distance(flier->GetNode()->WorldPosition(), RewardFlyMgr::PlaceOf(*purse)) < 1;
    }));
    UIPage::ClosePage("EventShopPage");
    Play(1);
    EXPECT_EQ(LandingOf({Coin, 10.0}, places), "coinIconGo");
    EXPECT_TRUE(
        UIPage::FindPage("EventTopPage")->GetNode()->Find("coinIconGo")->IsActiveInHierarchy());
}

TEST_F(PeachFair, FireworksGoUpAgainAfterARestOfTwoToFourWholeSeconds) {
    const auto plays = Scene::World()->GetAllInChildren<EventSkeletonRandomPlay>();
    ASSERT_FALSE(plays.empty()) << "the fair has no fireworks";
    const Skeleton& fireworks = *plays.front()->GetNode()->Get<Skeleton>();
    const float clip = fireworks.ClipDuration("animation");
    ASSERT_GT(clip, 0);

    // The rocket's trail only climbs while it plays and holds still at the top, so each launch is
    // its drop back down.
    std::vector<double> launches;
    double played = 0;
    float lastHeight = fireworks.JointPosition("trail").y;
    PlayUntil(
        [&] {
            played += Scene::kFrameSeconds;
            const float height = fireworks.JointPosition("trail").y;
            // The margin of 0.01 keeps tiny wobbles at the top from counting as a launch. A real
            // restart drops the trail much further in one frame.
            if (height < lastHeight - 0.01f) launches.push_back(played);
            lastHeight = height;
            // Returning false keeps PlayUntil going for the full 60 seconds, so the frames are
            // sampled and nothing ends the watch early.
            return false;
        },
        60);
    ASSERT_GE(launches.size(), 6u);
    std::set<int> rests;
    for (size_t i = 1; i < launches.size(); ++i) {
        // The gap between two launches is one clip plus the rest. With a clip of 1.5 seconds, for
        // example, launches at 10 and 14.5 mean a rest of 3. The first launch has no earlier one
        // to measure from, so the loop begins at 1.
        const double rest = launches[i] - launches[i - 1] - clip;
        // Launches are seen at frame steps, so a rest may be off by a fraction of a frame or two;
        // 0.05 allows for that and still rejects half seconds.
        EXPECT_NEAR(rest, std::round(rest), 0.05) << "launch " << i;
        rests.insert(static_cast<int>(std::round(rest)));
    }
    EXPECT_GE(*rests.begin(), EventSkeletonRandomPlay::kShortestRest);
    EXPECT_LE(*rests.rbegin(), EventSkeletonRandomPlay::kLongestRest);
    // Six launches give five rests. Were they all equal, the set would hold a single value.
    EXPECT_GT(rests.size(), 1u) << "the rests do not vary";
}

TEST_F(PeachFair, FireworksInSightBurstWholeAndClearOfThePanelsOverTheMap) {
    Play(3);  // the camera has come down to the island
    const Rect screen{{}, Scene::ScreenSize()};
    int inSight = 0;
    for (EventSkeletonRandomPlay* play :
         Scene::World()->GetAllInChildren<EventSkeletonRandomPlay>()) {
        play->PlayAnimatin();
        Play(0.5);
        // The bounds cover the whole clip, not the current frame, so the check holds for the
        // widest moment of the burst. They are in the node's own space and have to be carried to
        // the screen before they can be compared with the panels.
        const Rect bounds = play->GetNode()->Get<Skeleton>()->ClipBounds("animation");
        const Rect burst = play->GetNode()->LocalToScreen().Apply(bounds);
        // Fireworks wholly off the screen are not judged, but one that shows in part must fit
        // completely. The count after the loop makes sure that the checks were reached at least
        // once.
        if (!burst.Overlaps(screen)) continue;
        ++inSight;
        EXPECT_TRUE(screen.Contains(burst));
        for (const Rect& panel : CameraKeepClear::ShownPanels()) {
            EXPECT_FALSE(burst.Overlaps(panel));
        }
    }
    EXPECT_GT(inSight, 0) << "no fireworks in sight";
}

TEST_F(PeachFair, TheTrickButtonShowsInEachVisitToAnEventWithTricksAndOnlyThere) {
    const auto* bottom = UIPage::FindPage<EventBottomPage>();
    ASSERT_NE(bottom, nullptr);
    EXPECT_FALSE(IsShown(*bottom, "trickGo")) << "the fair has no tricks";

    // The same page, in the next visit to an event that has them.
    EventTrickCfg trick = EventTrickCfgMgr::Instance().Dict().front();
    trick.id = "900";
    trick.eventTag = ConstDefine::EventPeach;
    EventTrickCfgMgr::Instance().Add(std::move(trick));
    event->eventTrickMgr->Init(*event);
    Game::islandMgr->GotoNormalStage(false);
    ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
    Game::eventMgr->GotoEvent(event->GetId());
    ASSERT_TRUE(PlayUntil([] { return UIPage::IsOpen("EventBottomPage"); }));
    Play(1);
    // The page object is the same one as in the first visit. The button therefore cannot depend on
    // what was true when the page was made, but has to be decided anew on return.
    EXPECT_EQ(UIPage::FindPage<EventBottomPage>(), bottom);
    EXPECT_TRUE(IsShown(*bottom, "trickGo"));
}

/// With the tutorial on, as a player has it.
class GuidedPeachFair : public PeachFair {
protected:
    void SetUp() override {
        // Has to be set before the base SetUp, because that is what boots the game.
        options.guide = true;
        PeachFair::SetUp();
    }
};

TEST_F(GuidedPeachFair, ACaptainsDetailsOpenOnTheWayHomeCloseWithoutLookingForTheFairsStalls) {
    UIPage::ShowPage("CardDetailDialog", Game::cardsMgr()->OwnedCards().front());
    Play(1);
    ASSERT_TRUE(UIPage::IsOpen("CardDetailDialog"));
    // The journey starts with the dialog still open, so it closes while the island changes under
    // it. It shows a captain of the fair, whose stalls are gone by the time the player is home.
    Game::islandMgr->GotoNormalStage(false);
    ASSERT_TRUE(PlayUntil([] { return !Game::IsEventStage() && UIPage::IsOpen("TaskPage"); }));
    EXPECT_FALSE(UIPage::IsOpen("CardDetailDialog"));
}
