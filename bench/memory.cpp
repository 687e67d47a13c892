// An hour of play on the virtual clock, to see whether memory stays flat.

#include <unistd.h>

#include <fstream>

#include "base/clock.h"
#include "battle/battle_mgr.h"
#include "bench.h"
#include "drive/gallery.h"
#include "islands/building/building_mgr.h"

namespace {

constexpr std::array kPages{"CardsListPage", "CardDetailDialog", "ShopPage",
                            "BagDialog",     "BattleListPage",   "BuildingUpgradeDialog"};
constexpr int kRounds = 30;
constexpr double kRoundSeconds = 120;

double ResidentMiB() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

void Watch(double seconds) {
    Player::Wait(seconds);
    Bench::Draw();
}

/// The usual pages, a fight, the coins, and then idling at home.
void PlayRound() {
    const double end = Clock::NowSeconds() + kRoundSeconds;
    for (const char* page : kPages) {
        Gallery::Open(page);
        Watch(2);
        Bench::ClosePages();
    }
    Bench::ShowFight();
    while (Game::battleMgr->IsFighting) Watch(5);
    Watch(3);
    Game::battleMgr->EndBattle(false);
    Bench::ClosePages();
    Game::buildingMgr->CollectAllCoins();
    Watch(std::max(3.0, end - Clock::NowSeconds()));
}

}  // namespace

MEASURE(HourOfPlay) {
    Bench::GoHome(setup);
    Bench::Draw();
    Bench::Figures figures{{"MiB_00min", ResidentMiB()}};
    for (int round = 1; round <= kRounds; ++round) {
        PlayRound();
        if (round % 5 == 0) figures[fmt::format("MiB_{}min", 2 * round)] = ResidentMiB();
    }
    figures["ms"] = Bench::ProcessMs();
    return figures;
}
