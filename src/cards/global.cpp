/*
 * Answers small rule questions from constants and config tables, and carries out the swap of
 * equipment between bag and card. Card lookups go from an id to its row, then to its quality and
 * star range, and an unknown id ends as 0 instead of a crash. Rows with composite ids are found by
 * arithmetic on their parts. The equipment swap changes the bag and the card together and depends
 * on the order of its steps.
 */
#include "cards/global.h"

#include "base/log.h"
#include "cards/card.h"
#include "cards/equip/equip.h"
#include "config/battle_tables.h"
#include "config/card_tables.h"
#include "config/equip_tables.h"
#include "config/localization.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

/// The one number in the run of regular cards that has no captain.
constexpr int kUnusedCardId = 28;
// These are appended to the regular ids, so `MaxCardId` has to stay below 101 or they would be
// listed twice.
constexpr std::array kMythCardIds{101, 102, 103};
// Ten owned cards give 18000 seconds, which is five hours.
constexpr float kOfflineSecondsPerCard = 1800;

struct StarRange {
    int min = 0;
    int max = 0;
};

// An unknown quality gives the range 0 to 0, which callers pass on as plain numbers.
StarRange StarRangeOf(int quality) {
    switch (static_cast<Quality>(quality)) {
        case Quality::C: return {1, 1};
        case Quality::B: return {1, 2};
        case Quality::A: return {3, 5};
        case Quality::S: return {5, ConstDefine::CardMaxStar};
        case Quality::SS: return {15, ConstDefine::CardMaxStar};
        default: Log::Error("Quality {} has no stars", quality); return {};
    }
}

const CardCfg* RequireCardCfg(int id) {
    const CardCfg* row = CardCfgMgr::Instance().GetDataByID(id);
    if (!row) Log::Error("There is no card {}", id);
    return row;
}

}  // namespace

const std::vector<int>& Global::GetAllCardIds() {
    // Built on the first call and then shared, so callers get a reference that stays valid.
    static const std::vector<int> cardIds = [] {
        std::vector<int> ids;
        for (int id = 2; id <= ConstDefine::MaxCardId; ++id) {
            if (id != kUnusedCardId) ids.push_back(id);
        }
        ids.insert(ids.end(), kMythCardIds.begin(), kMythCardIds.end());
        return ids;
    }();
    return cardIds;
}

int Global::GetCardMinStarByQuality(int quality) {
    return StarRangeOf(quality).min;
}

int Global::GetCardMaxStarByQuality(int quality) {
    return StarRangeOf(quality).max;
}

int Global::GetCardMinStarById(int id) {
    const CardCfg* card = RequireCardCfg(id);
    return card ? GetCardMinStarByQuality(card->quality) : 0;
}

int Global::GetCardMaxStarById(int id) {
    const CardCfg* card = RequireCardCfg(id);
    return card ? GetCardMaxStarByQuality(card->quality) : 0;
}

int Global::GetCardMaxLevelById(int id) {
    const CardCfg* card = RequireCardCfg(id);
    if (!card) return 0;
    // A card's level limit comes with its star, so the highest level is the one allowed at the top
    // star of its quality.
    const CardStarCfg* topStar =
        GetCardStarCfg(card->starGroup, GetCardMaxStarByQuality(card->quality), card->quality);
    return topStar ? topStar->maxLevel : 0;
}

const CardStarCfg* Global::GetCardStarCfg(int starGroup, int star, int quality) {
    // Group 1, quality 4 and star 12 give 14012. The parts stay apart while stars are below 1000
    // and qualities below 10; beyond that an id runs into another curve. The result can be null.
    return CardStarCfgMgr::Instance().GetDataByID(starGroup * 10'000 + quality * 1'000 + star);
}

const CardLevelCfg* Global::GetCardLevelCfg(int levelGroup, int level) {
    // Group 2 at level 35 gives 200035, so levels have to stay below 100000.
    return CardLevelCfgMgr::Instance().GetDataByID(levelGroup * 100'000 + level);
}

const BattleStagesCfg* Global::GetBuildingBattleCfg(int stage, int index) {
    // Stage 3 with index 4 gives 300004.
    return BattleStagesCfgMgr::Instance().GetDataByID(stage * 100'000 + index);
}

float Global::GetMaxOfflineTime() {
    return Game::user->OwnedCardVos().size() * kOfflineSecondsPerCard;
}

bool Global::IsMultipleType(int type) {
    const auto prop = static_cast<PropType>(type);
    return IsShardOfOneCard(prop) || prop == PropType::Card;
}

std::string Global::ToLocalString(ManagerType managerType) {
    return Localization::Get(fmt::format("manage_type_{}", static_cast<int>(managerType)));
}

float Global::GetEquipUpdgaradeCost(int startLv, int endLv) {
    float cost = 0;
    // A level's row holds the price of leaving it: from 3 to 6 the rows 3, 4 and 5 are added. A
    // start at or above the end costs 0, which the level switch below relies on.
    for (int level = startLv; level < endLv; ++level) {
        if (const auto* row = EquipLevelCfgMgr::Instance().GetDataByID(level)) cost += row->cost;
    }
    return cost;
}

void Global::EquipUpWithLevelSwitch(Card& card, Equip& equipCur, Equip* equipPre) {
    // Held here, since the entry owns `equipCur` and is about to leave the bag.
    const std::shared_ptr<BagProp> entry = equipCur.GetBagProp();
    if (!entry) return;

    float refund = 0;
    if (equipPre) {
        const auto fitLevel = [&refund](const Equip& piece, int level) {
            // Pays for the levels above the piece's limit. A level of 30 on a piece that ends at
            // 20 leaves 20 and refunds the steps from 20 to 30; a level that fits refunds 0.
            refund += GetEquipUpdgaradeCost(piece.GetMaxLevel(), level);
            return std::min(level, piece.GetMaxLevel());
        };
        const int wornLevel = fitLevel(equipCur, equipPre->GetLevel());
        // Both levels are worked out before the entry's count, which stores the level, is
        // overwritten.
        const int returnedLevel = fitLevel(*equipPre, equipCur.GetLevel());
        entry->Vo()->count = wornLevel;
        // The old piece is read for the last time here, before `EquipUp` puts the new one in its
        // place.
        Game::bagMgr->AddBagProp(PropType::Equip, returnedLevel, equipPre->GetId());
    }
    // The entry moves from the bag to the card, so it leaves the one before it joins the other.
    Game::bagMgr->RemoveBagProp(entry);
    card.EquipUp(equipCur.GetEquipType(), entry);
    if (refund > 0) Game::bagMgr->AddBagProp(PropType::EquipExp, refund, 0);
}

int Global::GetAccumStar(const std::vector<std::shared_ptr<Card>>& cards) {
    int stars = 0;
    for (const auto& card : cards) stars += card ? card->GetStar() : 0;
    return stars;
}
