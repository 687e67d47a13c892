// Card: levels and stars.
#include "base/numbers.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "cards/star/star_cost.h"
#include "config/card_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

constexpr int kCasinoMaxLevel = 200;

}  // namespace

int Card::GetLevel(bool isLinkActive) const {
    // A link lends its level only where it is the higher one: own 30 and linked 45 give 45, or 30
    // when the link is left out.
    return isLinkActive ? std::max(data->level, data->linkedLevel) : data->level;
}

int Card::GetMaxLevel() const {
    // In a casino event this cap replaces both the star's cap and the linked one.
    if (IsEventCard() && Game::eventMgr->GetCurEvent()->IsEventTypeCasino()) return kCasinoMaxLevel;
    return std::max(starCfg->maxLevel, data->linkedMaxLevel);
}

int Card::GetMaxStar() const {
    if (!IsEventCard()) return Global::GetCardMaxStarByQuality(cfg->quality);
    const int eventMaxStar = Game::eventMgr->GetCurEvent()->GetMaxStar();
    // Climbs from the present star until the tables have no next row. With star 4, rows up to 7
    // and an event cap of 10, the answer is 7.
    for (int star = data->star; star < eventMaxStar; ++star) {
        if (!Global::GetCardStarCfg(cfg->starGroup, star + 1, cfg->quality)) return star;
    }
    return eventMaxStar;
}

bool Card::IsEventCard() const {
    return !isViewInfo && Game::IsEventStage();
}

std::shared_ptr<Card> Card::GetPartner() const {
    // A preview may name a partner, but that card is another player's.
    return IsLinked() && !isViewInfo ? Game::cardsMgr()->GetCardById(data->linkedId) : nullptr;
}

int Card::AddLevel(int count) {
    // Only a rise is held back by the cap. A negative count passes, which ResetLevel relies on.
    // The test looks at the present level and not at the sum, so BuyLevels checks its own target.
    if (count > 0 && GetLevel() >= GetMaxLevel()) {
        return GetLevel();
    }
    if (IsLinked() && data->linkedLevel >= data->level) {
        data->linkedLevel += count;
        const auto partner = GetPartner();
        // The linked level is raised before the partner is called, and that ends the mutual calls.
        // With both at 20 and a count of 5, this card goes to 25 and the partner follows to 25.
        // The partner then looks back, finds 25 and stops.
        if (partner && partner->GetLevel() < data->linkedLevel) partner->AddLevel(count);
    } else {
        data->level += count;
    }
    Regrow();
    UpdateBattlePower();
    Game::user->MarkDataDirty();
    Emit(Event::LevelChange, GetLevel());
    if (count > 0) Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::LevelChange, count);
    CheckAndSendToServer();
    return GetLevel();
}

bool Card::BuyLevels(int count) {
    const int target = GetLevel() + count;
    // Prices the rows from the present level up to, but not including, the target: 3 levels from
    // 10 cost rows 10, 11 and 12. A count below 1 sums nothing and is refused on the next line.
    const double cost = GetResetReturnedRum(target, GetLevel());
    if (count < 1 || target > GetMaxLevel() || Game::user->Rum() < cost) return false;
    // Paid before AddLevel, so its listeners already see the reduced rum.
    Game::user->AddRum(-cost);
    AddLevel(count);
    return true;
}

int Card::AddStar(int count) {
    if (count > 0 && data->star >= GetMaxStar()) {
        return data->star;
    }
    data->star += count;
    Regrow();
    // ShareMaxLevel reads starCfg, so this has to follow Regrow, which goes through ReadRows. The
    // shared cap is only raised here, and losing stars leaves it as it is.
    if (IsLinked() && data->linkedMaxLevel < starCfg->maxLevel) ShareMaxLevel();
    Emit(Event::StarChange, data->star);
    if (count > 0) Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::StarChange, count);
    UpdateBattlePower();
    Game::user->MarkDataDirty();
    CheckAndSendToServer();
    return data->star;
}

void Card::ShareMaxLevel() {
    data->linkedMaxLevel = starCfg->maxLevel;
    if (const auto partner = GetPartner()) {
        partner->data->linkedMaxLevel = starCfg->maxLevel;
        partner->data->linkedStar = data->star;
    }
}

void Card::Regrow() {
    // Taken before the rows change, so that the damage suffered stays the same. If full hit points
    // go from 1000 to 1200, a card at 400 rises to 600. If they drop from 1200 to 1000, a card at
    // 150 would land on -50 and is held at 1. A fallen card stays at 0.
    const double oldHp = GetHp();
    ReadRows();
    UpdateValue();
    // Losing levels must not fell a card that still stands.
    if (data->hp > 0) data->hp = std::max(data->hp + GetHp() - oldHp, 1.0);
}

double Card::LevelCost(int level) const {
    const CardLevelCfg* row = Global::GetCardLevelCfg(cfg->levelGroup, level);
    // A missing row or an unreadable price counts as 0.
    return row ? ParseDouble(row->costRum).value_or(0) : 0;
}

bool Card::CanUpgradeLevel() const {
    return GetLevel() < GetMaxLevel() && Game::user->Rum() > upgradeCost;
}

int Card::GetMaxLevelCanUpgrade() {
    // The answer has two parts: the reachable level is returned and its total price is left in
    // upgradeToMaxCost. With 100 rum and prices of 40, 50 and 30, the card gains two levels, the
    // total is 90, and the remaining 10 cannot pay for the third.
    upgradeToMaxCost = 0;
    double rum = Game::user->Rum();
    int level = GetLevel();
    for (const int maxLevel = GetMaxLevel(); level < maxLevel; ++level) {
        const double cost = LevelCost(level);
        if (rum < cost) break;
        upgradeToMaxCost += cost;
        rum -= cost;
    }
    return level;
}

double Card::GetResetReturnedRum(int end, int start) const {
    double rum = 0;
    for (int level = start; level < end; ++level) rum += LevelCost(level);
    return rum;
}

void Card::ResetLevel() {
    // AddLevel takes a difference, so an unlinked card at level 30 passes -29 and ends at 1.
    AddLevel(1 - data->level);
}
void Card::ResetStar() {
    AddStar(Global::GetCardMinStarById(data->id) - data->star);
}

const std::vector<int>& Card::GetUpgradeStarCostDetail() const {
    return starCfg->reqDetail;
}
Quality Card::GetUpgradeStarCostQuanlity() const {
    return Quality(starCfg->reqQuality);
}

bool Card::CanUpgradeStar() const {
    // The cap is tested first, so the owned cards are gathered only for a captain that can still
    // rise.
    return data->star != GetMaxStar() &&
           StarCost(*starCfg).LooksAffordable(*this, Game::cardsMgr()->OwnedCards());
}

float Card::GetExchangeScore(Contry wantedContry, ManagerType wantedType) const {
    const float contryRatio = wantedContry == contry ? ConstDefine::ExchangeSameRatio : 1.f;
    const float typeRatio = wantedType == type ? ConstDefine::ExchangeSameRatio : 1.f;
    // The first slot takes the better of the two ratios, the next two go by flag and the last two
    // by manager type.
    const float slotRatios[StarCost::kSlotCount] = {std::max(contryRatio, typeRatio), contryRatio,
                                                    contryRatio, typeRatio, typeRatio};
    float score = 0;
    // Walks the rows of the stars already climbed: a captain that starts at 1 and stands at 3
    // counts rows 1 and 2. One still at its lowest star scores 0.
    for (int star = Global::GetCardMinStarById(data->id); star < data->star; ++star) {
        const CardStarCfg* row = Global::GetCardStarCfg(cfg->starGroup, star, cfg->quality);
        if (!row) continue;
        const StarCost cost(*row);
        const int copyScore = ConstDefine::ExchangeStarScores[row->reqQuality];
        for (int slot = 0; slot < StarCost::kSlotCount; ++slot) {
            // With a ratio of 1.5, a copy score of 10 and 2 copies, a slot adds 30.
            score += slotRatios[slot] * static_cast<float>(copyScore * cost.copies[slot]);
        }
    }
    return score;
}
