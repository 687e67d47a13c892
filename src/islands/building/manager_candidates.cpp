/*
 * Ranks the owned captains for a building by the production factor each would bring, then puts the
 * present manager first and, where wanted, adds the remaining crew at the end. Ranks are given
 * before the manager is moved, so sortIndex tells the merit and the position in the list tells the
 * display order.
 */
#include "islands/building/manager_candidates.h"

#include "cards/cards_mgr.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "world/new_world/new_world_mgr.h"

BigDouble ManagerProduceRate(const Building& building, const Card& card,
                             const BuildingBooster& booster) {
    const float seaBlessing = Game::islandMgr->IsNewWorldModel()
                                  ? Game::newWorldMgr->GetBuffProduce(card.GetContry())
                                  : 1;
    return card.GetProduce(building.GetBuildingType()) * booster.produce * seaBlessing;
}

std::vector<ManagerCandidate> ListManagerCandidates(const Building& building, bool suited) {
    std::vector<ManagerCandidate> listed;
    std::vector<ManagerCandidate> rest;
    for (const auto& card : Game::cardsMgr()->OwnedCards()) {
        (building.CheckCardIsCanManagerBuild(*card) == suited ? listed : rest).push_back({card});
    }

    // Highest rate first; captains with equal rates keep their order among the owned cards.
    std::ranges::stable_sort(listed, std::greater{}, [&](const ManagerCandidate& candidate) {
        const Card& card = *candidate.card;
        return ManagerProduceRate(building, card, building.GetBuildingBooster(&card));
    });
    for (int place = 0; place < std::ssize(listed); ++place) listed[place].sortIndex = place;

    if (const auto& manager = building.GetCard()) {
        const auto place = std::ranges::find(listed, manager, &ManagerCandidate::card);
        if (place != listed.end()) {
            // Only the position changes: a manager ranked 2 comes first with sortIndex 2, followed
            // by 0 and 1.
            std::rotate(listed.begin(), place, place + 1);
        } else if (!suited) {
            // A suited manager was sorted into `rest`, so it is added here without a rank.
            listed.insert(listed.begin(), {manager});
        }
    }
    // With no suited captain the list stays empty instead of showing only unsuited ones. Those
    // added keep kUnranked and their owned order.
    if (suited && !listed.empty() && !Game::islandMgr->IsEventModel()) {
        listed.insert(listed.end(), rest.begin(), rest.end());
    }
    return listed;
}
