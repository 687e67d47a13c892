/*
 * Starts, steps and ends the real game for tests, whose time moves as they advance the virtual
 * clock, by frames or in one leap. An earlier run is a forked copy of the test process. Its files,
 * its end time and its exit status come back to the test, but changes it makes to variables do
 * not.
 */
#include "support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/config_manager.h"
#include "engine/scene/scene.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "platform/http.h"

namespace {

void PlayFrame() {
    Clock::Advance(Scene::kFrameSeconds);
    Scene::Step();
}

}  // namespace

GameTest::GameTest() {
    Clock::UseVirtual(kStartTime);
    Random::Seed(1);
    Http::SetLockstep(true);
    options.dataDir = folder.Path();
    options.headless = true;
    options.offline = true;
    options.guide = false;
    options.language = "en";
}

void GameTest::TearDown() {
    // Quitting comes first, so that errors logged on the way out are counted too.
    Launch::Quit();
    for (const std::string& error : Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
}

Building& GameTest::Mill() {
    return *Game::buildingMgr->GetBuildingByIndex(1);
}

void GameTest::PutMillToWork() {
    Mill().SetUnLockBuilding(true);
    const auto card = Game::cardsMgr()
                          ->GetAllCard(Quality::S, Contry::None, Mill().GetManagerType(), false)
                          .front();
    Game::cardsMgr()->AddCard(card->GetId(), 1);
    card->AddLevel(Mill().GetBuildingAutoLevel());
    Mill().AppointManager(card->GetId());
    ASSERT_TRUE(Mill().IsAutoWork());
}

void GameTest::FillTablesEarly() {
    ConfigManager::LoadConfig(AssetsFolder().concat(ConfigManager::kPackagedFile).string());
}

void GameTest::StartLoading() {
    Launch::Start(options);
}

void GameTest::Boot() {
    StartLoading();
    // A halted start ends the wait at once instead of using up the 60 seconds, and then throws
    // below.
    PlayUntil([] { return Launch::IsReady() || Launch::IsHalted(); });
    if (!Launch::IsReady()) throw std::runtime_error("The game did not reach the home screen");
}

void GameTest::Boot(const UserVo& record) {
    options.startRecord = record.ToText();
    Boot();
}

void GameTest::Play(double seconds) {
    for (int frames = RoundToInt(seconds / Scene::kFrameSeconds); frames > 0; --frames) PlayFrame();
}

bool GameTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
    for (double played = 0; !condition(); played += Scene::kFrameSeconds) {
        if (played >= seconds) return false;
        PlayFrame();
    }
    return true;
}

void GameTest::Away(double seconds) {
    Game::OnApplicationPause(true);
    // No frame is stepped in the gap, so the game meets the whole absence at once on its return.
    Clock::Advance(seconds);
    Game::OnApplicationPause(false);
}

void GameTest::KillNow() {
    WriteFileAtomically(folder.Path() / "end_time", std::to_string(Clock::NowSeconds()));
    // _exit does not flush the C streams, so output still buffered would be lost.
    std::fflush(nullptr);
    _exit(HasFailedInThisRun());
}

bool GameTest::HasFailedInThisRun() const {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    // With 2 parts recorded before the fork, the copy inherits both and looks only from index 2
    // on.
    for (int part = partsBeforeRun; part < result.total_part_count(); ++part) {
        if (result.GetTestPartResult(part).failed()) return true;
    }
    return false;
}

void GameTest::EarlierRun(const std::function<void()>& play) {
    const auto endTimeFile = folder.Path() / "end_time";
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    partsBeforeRun =
        testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    const pid_t run = fork();
    if (run == 0) {
        EXPECT_NO_THROW(play());
        // Must come before the exit status is worked out, as logged errors become failures here.
        GameTest::TearDown();
        WriteFileAtomically(endTimeFile, std::to_string(Clock::NowSeconds()));
        std::fflush(nullptr);
        _exit(HasFailedInThisRun());
    }
    // Stays nonzero if waitpid fails, so that the check below fails too.
    int status = -1;
    waitpid(run, &status, 0);
    ASSERT_EQ(status, 0) << "The earlier run failed";
    Clock::UseVirtual(ParseLong(ReadFile(endTimeFile).value()).value());
}
