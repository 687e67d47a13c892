// The work that is not drawing: starting up, the tables, saving and fights.

#include <sys/resource.h>

#include "base/files.h"
#include "battle/battle_data.h"
#include "battle/battle_mgr.h"
#include "battle/ladder/battle_stage.h"
#include "bench.h"
#include "config/config_manager.h"
#include "shell/game.h"
#include "shell/user.h"

// On the virtual clock the loading screen's fixed waits are only so many cheap frames.
MEASURE(StartUp) {
    const double cpu = Bench::ProcessMs(), wall = Bench::WallMs();
    const long faults = Bench::FreshPages();
    // The game's own time and the kernel's apart, since fresh memory costs the kernel's.
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    Player::Enter(setup);
    getrusage(RUSAGE_SELF, &after);
    const auto ms = [](timeval time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) * 1e-3;
    };
    return {{"user_ms", ms(after.ru_utime) - ms(before.ru_utime)},
            {"sys_ms", ms(after.ru_stime) - ms(before.ru_stime)},
            {"ms", Bench::ProcessMs() - cpu},
            {"wall_ms", Bench::WallMs() - wall},
            {"fresh_mib", double(Bench::FreshPages() - faults) * 4096 / (1 << 20)}};
}

MEASURE(LoadTables) {
    const double start = Bench::ThreadMs();
    ConfigManager::LoadConfig(AssetsFolder().string().append(ConfigManager::kPackagedFile));
    return {{"ms", Bench::ThreadMs() - start}};
}

// By the wall clock, since a save waits for the disk.
MEASURE(Save) {
    constexpr int kSaves = 100;
    Bench::GoHome(setup);
    std::vector<double> wall, cpu;
    for (int save = 0; save < kSaves; ++save) {
        Player::Wait(1);
        const double wallStart = Bench::WallMs(), cpuStart = Bench::ThreadMs();
        Game::user->Save();
        wall.push_back(Bench::WallMs() - wallStart);
        cpu.push_back(Bench::ThreadMs() - cpuStart);
    }
    return {{"ms", Bench::Percentile(wall, 0.5)}, {"cpu_ms", Bench::Percentile(cpu, 0.5)}};
}

// Each fight is set up from the cards and fought with a new seed, as an instant battle is.
MEASURE(Fights) {
    constexpr int kFights = 4000;
    Bench::GoHome(setup);
    const auto battle = Game::battleStage->GetBattleData();
    int wins = 0;
    const double start = Bench::ThreadMs();
    for (int fight = 0; fight < kFights; ++fight) {
        battle->randSeed = fight;
        Game::battleMgr->Init(Game::user->BattleTeam(), battle);
        wins += Game::battleMgr->StartBattle();
    }
    const double each = (Bench::ThreadMs() - start) / kFights;
    const auto isCard = [](const auto& card) { return card != nullptr; };
    return {{"ms", each},
            {"a_second", 1e3 / each},
            {"won", double(wins) / kFights},
            {"cards", std::ranges::count_if(Game::battleMgr->GetMyCards(), isCard) +
                          std::ranges::count_if(Game::battleMgr->GetOppositeCards(), isCard)}};
}
