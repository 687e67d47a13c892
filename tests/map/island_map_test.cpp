/*
 * Exercises the island map in the booted game: where buildings and statues stand, the colors of
 * the sea, scene playback, the camera, walkers, gates and the cost of drawing. Visit swaps the
 * island in place by emptying the managers before InitIsland fills them again, so a test can
 * change islands without a second Boot. BuildAll takes over every building and lets five seconds
 * pass for the map to settle. Views and models are looked up by a building index that starts at 1,
 * unlike grid slots, which start at 0.
 */
#include "engine/draw/draw_list.h"
#include "engine/scene/scene.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "map/animation/building_animation.h"
#include "map/building_info_view.h"
#include "map/building_view.h"
#include "map/building_view_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/map_grid.h"
#include "map/scenery/map_sea.h"
#include "map/walkers/ai_agent.h"
#include "shell/const_define.h"
#include "support/game_test.h"

namespace {

class IslandMapTest : public GameTest {
protected:
    // Dereferences the lookup unchecked, so the index must belong to a building on the current
    // island.
    static BuildingView& View(int index) {
        return *Game::buildingViewMgr->GetBuildingViewByIndex(index);
    }
    static const std::shared_ptr<Building>& Model(int index) {
        return View(index).GetdataBuilding();
    }
    static void Visit(int islandId) {
        Game::buildingMgr->Clear();
        Game::islandMgr->taskManager->Clear();
        Game::buildingViewMgr->Clear();
        Game::islandMgr->InitIsland(islandId, StageType::Normal);
    }
    static void BuildAll() {
        for (const auto& building : Game::buildingMgr->Buildings()) building->TakeOver();
        Play(5);
    }
};

TEST(MapGrid, SlotsLieOnTheSlant) {
    // A column adds (9.6, 1.995) and a row of five slots adds (6.72, -5.25). Slot 24 is four of
    // each from slot 0: -30 + 38.4 + 26.88 = 35.28, and 8 + 7.98 - 21 = -5.02.
    const std::pair<int, Vec2> slots[] = {
        {0, {-30, 8}}, {1, {-20.4f, 9.995f}}, {5, {-23.28f, 2.75f}}, {24, {35.28f, -5.02f}}};
    for (const auto& [slot, position] : slots) {
        EXPECT_LT(Distance(BuildingViewMgr::GetBuldingPosByIndex(slot), position), 0.001f) << slot;
    }
}

TEST_F(IslandMapTest, EveryIslandShowsAllItsBuildingsEachWithinABridgeOfTheLast) {
    Boot();
    for (int island = 1; island <= ConstDefine::MaxStage; ++island) {
        Visit(island);
        Scene::Step();
        const int count = int(Game::buildingMgr->Buildings().size());
        ASSERT_EQ(std::ssize(Game::buildingViewMgr->BuildingViews()), count) << island;
        for (int index = 2; index <= count; ++index) {
            // The step is taken in rows and columns, not world units, and starts from the building
            // just before in index order. That is why the loop begins at 2.
            const Vec2 step = BuildingViewMgr::GetRowCol(View(index).PosIndex) -
                              BuildingViewMgr::GetRowCol(View(index - 1).PosIndex);
            EXPECT_TRUE(BuildingShow::BridgeTowards(step)) << island << ", building " << index;
        }
    }
}

TEST_F(IslandMapTest, StatuesComeAndGoWithTheLayout) {
    Boot();
    const auto layOut = [](std::string_view slots) {
        Game::islandMgr->ParseLayouts(
            fmt::format(R"(<map><grid/><layout name="1">{}</layout></map>)", slots));
        Visit(1);
    };
    // Entries fill the slots in order from 0, so the 25 lands in slot 7, which is row 1, column 2
    // (1 * 5 + 2). A statue is no building, hence the null view there.
    layOut("1,2,3,0,0,24,0,25");
    const Node* arena = Game::islandMgr->IslandRoot()->Find("PvPRankRock");
    ASSERT_TRUE(arena && arena->IsActiveSelf());
    EXPECT_EQ(arena->WorldPosition(), (BuildingViewMgr::GetBuldingPosByIndex(7) + Vec2{0, 0.5f}));
    EXPECT_EQ(Game::buildingViewMgr->GetBuildingViewByRowCol(1, 2), nullptr);
    EXPECT_TRUE(Game::buildingViewMgr->HasStageCompetitionRock());

    layOut("1,2,3");
    // The same node is asked again, so the statue has to outlive the change of layout and be
    // hidden rather than destroyed.
    EXPECT_FALSE(arena->IsActiveSelf());
    EXPECT_FALSE(Game::buildingViewMgr->HasStageCompetitionRock());
}

TEST_F(IslandMapTest, AnEventsSeaGivesWayToThatOfTheSeaArea) {
    Boot();
    const auto colors = [] {
        const auto* shore = View(1).GetNode()->Find("shore")->Get<Graphic>();
        return std::pair(Camera::Main()->BackgroundColor(), shore->GetColor());
    };
    const auto shallows = colors();
    Visit(15);
    const auto spiceSea = colors();
    EXPECT_NE(spiceSea, shallows);
    // An explicit theme overrides the colors of the sea area. Going back to the normal theme must
    // bring back island 15's colors, not those seen first.
    MapSea::SetThemeIndex(2);
    EXPECT_NE(colors(), spiceSea);
    MapSea::SetThemeIndex(MapSea::kNormalTheme);
    EXPECT_EQ(colors(), spiceSea);
}

TEST_F(IslandMapTest, TheSceneStandsStillWhileABatchWaits) {
    Boot();
    Model(1)->Buy();
    Play(3.4);
    EXPECT_EQ(View(1).PlayStatus(), BuildingAnimationPlayStatus::None);
    ASSERT_TRUE(
        PlayUntil([] { return View(1).PlayStatus() == BuildingAnimationPlayStatus::Pause; }));
    // Collecting ends the wait, and one frame is enough for the view to notice. Building 2 was not
    // bought here, so its scene must not have started along with its neighbor's.
    Model(1)->CollectCoins(0);
    Scene::Step();
    EXPECT_EQ(View(1).PlayStatus(), BuildingAnimationPlayStatus::Resume);
    EXPECT_EQ(View(2).PlayStatus(), BuildingAnimationPlayStatus::None);
}

TEST_F(IslandMapTest, LeavingInTheMiddleOfAnUnlockLeavesThePooledViewsSound) {
    Boot();
    Model(1)->TakeOver();
    Model(2)->TakeOver();
    Play(0.2);
    // Kept to prove that the pool hands out the same view again; with a fresh one, the frames
    // below would say nothing about leftovers of the broken-off unlock.
    const BuildingView* before = &View(2);
    Visit(1);
    ASSERT_EQ(&View(2), before);
    // Checked on every frame, because a late unlock step could change the state for a moment and
    // go unseen at the end.
    for (int frame = 0; frame < 300; ++frame) {
        Scene::Step();
        ASSERT_EQ(View(2).GetAnimation()->AnimationState(), BuildingAnimationState::Noraml);
    }
    EXPECT_NE(View(1).PlayStatus(), BuildingAnimationPlayStatus::None);
    EXPECT_NE(View(2).PlayStatus(), BuildingAnimationPlayStatus::None);
}

TEST_F(IslandMapTest, ASelectionEndsWhereTheFirstOneBegan) {
    Boot();
    BuildAll();
    SceneCameraController& camera = *Game::cameraController;
    const Vec2 home = camera.CameraPosition();
    // On the first building, give or take what keeps its sign clear of the bars.
    ASSERT_LT(Distance(home, View(1).GetCameraLookAtPoint()), 0.5f);

    Game::buildingMgr->SetCurSelectBuilding(Model(1));
    Play(0.25);
    EXPECT_EQ(camera.OrthographicSize(), 4);
    EXPECT_FALSE(camera.IsEnabled());
    Game::buildingMgr->SetCurSelectBuilding(Model(3));
    EXPECT_EQ(camera.CameraPosition(), View(3).GetCameraPoint());

    // The second selection came while the first was still on, so the way back leads to where the
    // camera stood before building 1, not to building 1.
    Game::buildingMgr->SetCurSelectBuilding(nullptr);
    Play(0.25);
    EXPECT_EQ(camera.CameraPosition(), home);
    EXPECT_EQ(camera.OrthographicSize(), camera.DefaultCameraSize());
    EXPECT_TRUE(camera.IsEnabled());

    // The player gets the camera back even if the game takes it elsewhere on its way home.
    Game::buildingMgr->SetCurSelectBuilding(Model(1));
    // No frame passes between these calls, so the move to building 2 cuts in before the camera has
    // got home.
    Game::buildingMgr->SetCurSelectBuilding(nullptr);
    Game::islandMgr->CameraMoveToBuiding(2, 0.5f);
    Play(1);
    EXPECT_TRUE(camera.IsEnabled());
}

TEST_F(IslandMapTest, ALongPressOnTheSeaShowsTheLevels) {
    Boot();
    BuildAll();
    const Node* label = View(1).InfoView()->GetNode()->Find("canvasGroupLevelInfo");
    const Vec2 sea = Camera::Main()->WorldToScreen(View(1).Position() + Vec2{-6, -1});
    Input::PointerDown(0, sea);
    // A quarter of a second is still too short for a long press; the next half second brings the
    // hold to 0.75.
    Play(0.25);
    EXPECT_EQ(label->Alpha(), 0);
    Play(0.5);
    EXPECT_EQ(label->Alpha(), 1);
    Input::PointerUp(0, sea);
    Play(0.5);
    EXPECT_EQ(label->Alpha(), 0);
}

TEST_F(IslandMapTest, WalkersCrossBridgesAndNeverTheWater) {
    // The third building is next to the first, but its bridge comes from the second.
    Boot();
    BuildAll();
    const AIAgentBase* first = View(1).Agents().at(0);
    const AIAgentBase* third = View(3).Agents().at(0);
    // The cell above is a valid neighbor, so a walker that ignored bridges could step over to it.
    // Without this the check on the third walker would prove little.
    ASSERT_TRUE(View(3).GetAIPath()->HasValidConnectedPath(Dir::Up));
    bool hasCrossed = false;
    for (int second = 0; second < 120; ++second) {
        Play(1);
        hasCrossed |= first->CurPath() == View(2).GetAIPath();
        ASSERT_EQ(third->CurPath(), View(3).GetAIPath());
    }
    EXPECT_TRUE(hasCrossed);
}

TEST_F(IslandMapTest, AGateShutsBehindTheLastWhoPasses) {
    Boot();
    AIPath& cell = *View(1).GetAIPath();
    const auto* door = View(1).GetNode()->Find("leftDoorSR")->Get<SpriteRenderer>();
    cell.OpenDoor(Dir::Left);
    cell.OpenDoor(Dir::Left);
    // Two openings need two closings: after the first one somebody is still passing, and the door
    // sprite stays off, which means open.
    cell.CloseDoor(Dir::Left);
    EXPECT_FALSE(door->IsEnabled());
    cell.CloseDoor(Dir::Left);
    EXPECT_TRUE(door->IsEnabled());
}

TEST_F(IslandMapTest, TheFullestIslandTakesFewDrawCalls) {
    constexpr size_t kDrawCallBudget = 60;
    Boot();
    Visit(ConstDefine::MaxStage);
    BuildAll();
    // Row 2, column 2 is the middle of the five by five grid, and the widest zoom brings as much
    // of the island into view as the camera allows. A duration of 0 applies both at once.
    Game::cameraController->MoveToPosition(MapGrid::Position({2, 2}), 0);
    Game::cameraController->ScaleTo(SceneCameraController::maxOthographicSize, 0);
    Play(10);
    EXPECT_LE(DrawList(DrawOrder::OfScreen()).Batches().size(), kDrawCallBudget);
}

}  // namespace
