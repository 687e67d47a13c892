// The frames that have most to do: the fullest island, an event's island, and a fight of five
// against five.

#include "base/clock.h"
#include "battle/battle_mgr.h"
#include "bench.h"
#include "config/event_tables.h"
#include "engine/draw/draw_list.h"
#include "engine/text/font.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "map/camera/scene_camera_controller.h"
#include "map/map_grid.h"
#include "modes/conquest/auto_player.h"
#include "modes/conquest/ui/conquest_scene.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui_page.h"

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

/// The game's own share of each frame: its update and its draw list. In a window, the Latin
/// letters have long been made by then, one in each of the first frames.
Bench::Figures TimeFrames(const std::function<bool()>& goesOn) {
    while (Glyph::PrepareAnother()) continue;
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

/// The peach fair's island, every stall open and its fireworks going up, seen from as far as one
/// can go. Its tutorial has been heard.
MEASURE(EventIslandFrame) {
    Bench::GoHome(setup);
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const EventCfg& window : EventCfgMgr::Instance().Dict()) {
        if (window.type != ConstDefine::EventPeach || window.endTime <= now) continue;
        Clock::Advance(double(std::max<int64_t>(window.startTime - now, 0)) + Clock::kHour);
        break;
    }
    for (const char* heard : {"event_ZiduzoRarudove_Guide_1", "event_ZiduzoRarudove_Guide_7",
                              "event_ZiduzoRarudove_Guide_9"}) {
        Game::user->AddRecordAccum(heard, 1);
    }
    Game::eventMgr->CheckNewEvent();
    const EventBase* fair = Game::eventMgr->GetEventBaseByEventType(ConstDefine::EventPeach);
    if (!fair) return {};
    Game::eventMgr->GotoEvent(fair->GetId());
    Player::WaitUntil([] { return UIPage::IsOpen("EventTaskPage"); }, 10);
    if (!Game::IsEventStage()) return {};
    for (const auto& building : Game::buildingMgr->Buildings()) building->TakeOver();
    Player::Wait(5);
    Game::cameraController->ScaleTo(SceneCameraController::maxOthographicSize, 0);
    Player::Wait(5);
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

// The conquest's fullest level, played by the bot: its tanks, shots, arrows and castles.
MEASURE(ConquestFrame) {
    Bench::GoHome(setup);
    Game::EnterOccupyBattle();
    UIPage::ClosePage("OccupyLevelPage");
    Game::PlayOccupyBattle(20);
    conquest::GameMgr* game = conquest::GameMgr::Instance();
    game->ClosingGuides();
    conquest::AutoPlayer player(game->Stars());
    int frame = 0;
    return TimeFrames([&] {
        conquest::Battlefield* field = game->Field();
        if (!field || !field->isPlaying) return false;
        if (frame++ % conquest::AutoPlayer::kStepsPerThought == 0) player.Think(*field);
        return true;
    });
}
