// The frames that have most to do: the fullest island, and a fight of five against five.

#include "battle/battle_mgr.h"
#include "bench.h"
#include "engine/draw/draw_list.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/map_grid.h"
#include "shell/game.h"

namespace {

constexpr int kFrames = 3600;
constexpr int kPictures = 40;

/// No island has more buildings than the last. All of them stand, seen from as far as one can go.
void ShowWholeIsland(const PlayerSetup& setup) {
    Bench::GoHome(setup);
    for (const auto& building : Game::buildingMgr->Buildings()) building->TakeOver();
    Player::Wait(5);
    Bench::ClosePages();
    Game::cameraController->MoveToPosition(MapGrid::Position({2, 2}), 0);
    Game::cameraController->ScaleTo(SceneCameraController::maxOthographicSize, 0);
    Player::Wait(5);
}

/// The game's own share of each frame: its update and its draw list.
Bench::Figures TimeFrames(const std::function<bool()>& goesOn) {
    Bench::Draw();
    std::vector<double> times;
    size_t drawCalls = 0;
    while (times.size() < kFrames && goesOn()) {
        const double start = Bench::ThreadMs();
        Player::Frame();
        drawCalls = std::max(drawCalls, DrawList(DrawOrder::OfScreen()).Batches().size());
        times.push_back(Bench::ThreadMs() - start);
    }
    return {{"ms", Bench::Percentile(times, 0.99)},
            {"median_ms", Bench::Percentile(times, 0.5)},
            {"draw_calls", drawCalls},
            {"frames", times.size()}};
}

/// The graphics driver's share, over all its threads. It tells most where there is no card.
Bench::Figures TimePictures() {
    std::vector<double> times;
    for (int picture = 0; picture < kPictures; ++picture) {
        Player::Wait(0.1);
        const double start = Bench::ProcessMs();
        Bench::Draw();
        times.push_back(Bench::ProcessMs() - start);
    }
    return {{"ms", Bench::Percentile(times, 0.5)}, {"first_ms", times.front()}};
}

}  // namespace

MEASURE(IslandFrame) {
    ShowWholeIsland(setup);
    return TimeFrames([] { return true; });
}

MEASURE(BattleFrame) {
    Bench::GoHome(setup);
    Bench::ShowFight();
    return TimeFrames([] { return Game::battleMgr->IsFighting; });
}

MEASURE(HomePicture) {
    Bench::GoHome(setup);
    return TimePictures();
}

MEASURE(IslandPicture) {
    ShowWholeIsland(setup);
    return TimePictures();
}

MEASURE(BattlePicture) {
    Bench::GoHome(setup);
    Bench::ShowFight();
    return TimePictures();
}
