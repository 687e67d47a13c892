/*
 * Checks the order of the crew list, in which a linked pair stands together, leader first, even
 * though the battle team names the partner first.
 */
#include "battle/battle_mgr.h"
#include "cards/card_fixture.h"

namespace {

using CrewList = CardFixture;

TEST_F(CrewList, TheStrongestComeFirstAndALinkedPairSitsTogether) {
    const auto leader = Own(kRankSS, 40);
    const auto partner = Own(kUkEconomy, 60);
    const auto strong = Own(kSpainEconomy, 100);
    const auto weak = Own(kUkMilitary, 30);
    Game::user->SetBattleTeam({kUkEconomy, kRankSS, 0, 0, 0});
    Game::linkMgr->LinkCard(*leader, *partner);

    EXPECT_EQ(Game::battleMgr->CrewInListOrder(), (CardList{leader, partner, strong, weak}));
}

}  // namespace
