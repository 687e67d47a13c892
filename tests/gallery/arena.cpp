#include "drive/gallery.h"
#include "modes/arena/pvp_mgr.h"

namespace {

/// The arena as its tile opens it: entered on the server, at the season's standing.
void EnterArena() {
    Game::pvpMgr->EnterArena({});
    Player::Wait(0.2);
    Game::pvpMgr->SetTokenScore(7);
    Game::pvpMgr->DefendeTeam() = Game::user->BattleTeam();
}

std::vector<PlayerProfileVo> Opponents() {
    std::vector<PlayerProfileVo> opponents;
    Game::pvpMgr->GetChallengeList([&](auto list) { opponents = list; }, {});
    Player::Wait(0.2);
    return opponents;
}

}  // namespace

GALLERY_PAGE(PvPPage) {
    EnterArena();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvPPage");
}

GALLERY_PAGE(PvpFirstChallengeDialog) {
    EnterArena();
    const std::vector<PlayerProfileVo> robot = Opponents();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpFirstChallengeDialog", robot);
}

GALLERY_PAGE(PvpChallengeDialog) {
    EnterArena();
    Game::user->PvPVo().determineCount = PvPMgr::DetermineCount;
    const std::vector<PlayerProfileVo> opponents = Opponents();
    Gallery::BeginOpening();
    UIPage::ShowPage("PvpChallengeDialog", opponents);
}
