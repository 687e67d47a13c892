// An hour of play on the virtual clock, to see whether memory stays flat.

#include <unistd.h>

#include <fstream>

#include "base/clock.h"
#include "battle/battle_mgr.h"
#include "bench.h"
#include "cards/cards_mgr.h"
#include "drive/gallery.h"
#include "engine/draw/baked_picture.h"
#include "islands/building/building_mgr.h"

namespace {

constexpr std::array kPages{"CardsListPage",         "ShopPage",      "BagDialog", "BattleListPage",
                            "BuildingUpgradeDialog", "StageMapDialog"};
constexpr int kRounds = 30;
constexpr double kRoundSeconds = 120;
/// Painting every frame would take hours. Pictures are loaded this often, and painted once a round.
constexpr double kGlanceSeconds = 0.2;

double ResidentMiB() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * getpagesize() / (1 << 20);
}

void Watch(double seconds) {
    for (double watched = 0; watched < seconds; watched += kGlanceSeconds) {
        Player::Wait(kGlanceSeconds);
        Bench::Prepare();
        BakedPicture::PrepareSpare();
    }
}

/// The usual pages, another captain each time, a fight, the coins, and then idling at home.
void PlayRound(int round) {
    const double end = Clock::NowSeconds() + kRoundSeconds;
    for (const char* page : kPages) {
        Gallery::Open(page);
        Watch(2);
        Bench::ClosePages();
    }
    const auto& captains = Game::user->Data().ownedCardVos;
    UIPage::ShowPage("CardDetailDialog",
                     Game::cardsMgr()->GetCardById(captains[round % captains.size()]->id));
    Watch(2);
    Bench::ClosePages();
    Bench::ShowFight();
    while (Game::battleMgr->IsFighting) Watch(5);
    Watch(3);
    Game::battleMgr->EndBattle(false);
    Bench::ClosePages();
    Game::buildingMgr->CollectAllCoins();
    Watch(std::max(3.0, end - Clock::NowSeconds()));
    Bench::Draw();
}

}  // namespace

MEASURE(HourOfPlay) {
    Bench::GoHome(setup);
    Bench::Draw();
    Bench::Figures figures{{"MiB_00min", ResidentMiB()}};
    for (int round = 1; round <= kRounds; ++round) {
        PlayRound(round);
        if (round % 5 == 0) figures[fmt::format("MiB_{}min", 2 * round)] = ResidentMiB();
    }
    figures["ms"] = Bench::ProcessMs();
    return figures;
}
