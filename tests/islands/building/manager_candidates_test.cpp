/*
 * Checks which cards are offered for a building's post and in what order, as pairs of card id and
 * rank. The list is asked for again after each change, so every expectation sees the present
 * manager.
 */
#include "islands/building/manager_candidates.h"

#include "config/card_tables.h"
#include "support/small_world.h"

using Candidates = SmallWorld;

TEST_F(Candidates, TheManagerLeadsThenTheBestThenTheUnsuited) {
    // Level 5 gets its own produce, which puts card 3, hired at that level, ahead of card 2.
    CardLevelCfgMgr::Instance().Add({.ID = 100005, .level = 5, .produce = "4", .costRum = "1"});
    const auto building = Open(1);
    const auto listed = [&](bool suited) {
        std::vector<std::pair<int, int>> idsAndRanks;
        for (const auto& [card, rank] : ListManagerCandidates(*building, suited)) {
            idsAndRanks.emplace_back(card->GetId(), rank);
        }
        return idsAndRanks;
    };
    using List = std::vector<std::pair<int, int>>;

    const auto soldier = Hire(kSoldier);
    // An unsuited card alone does not make a list of suited ones.
    EXPECT_EQ(listed(true), List{});
    Hire(2);
    Hire(3, 5);
    EXPECT_EQ(listed(true), (List{{3, 0}, {2, 1}, {kSoldier, -1}}));
    building->AppointManager(2);
    // The manager moves to the front but keeps rank 1; position and rank are separate.
    EXPECT_EQ(listed(true), (List{{2, 1}, {3, 0}, {kSoldier, -1}}));
    EXPECT_EQ(listed(false), (List{{2, -1}, {kSoldier, 0}}));

    // The other list offers the unsuited too, but none of them takes the post.
    EXPECT_FALSE(Game::buildingMgr->PutToWork(*soldier, *building));
    EXPECT_EQ(building->GetManagerId(), 2);
}
