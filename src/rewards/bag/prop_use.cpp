/*
 * Turns props into cards, coins, rum, VIP time or other shards. Each operation first cuts the
 * requested count down to what is held, then checks whatever else could refuse it, and only then
 * spends and grants. Spending goes through BagProp::SetCount(), so dots, open cells and the bag
 * follow by themselves. The Outcome carries either the key of a refusal or the gains to be shown;
 * the goods have already been handed out by then.
 */
#include "rewards/bag/prop_use.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "islands/building/building_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/vip/vip_mgr.h"

namespace {

using Outcome = PropUse::Outcome;

const Outcome kNotEnough{.refusal = "BagItemInfoDialog_tip"};
const Outcome kNoSuchUse{.refusal = "BagItemInfoDialog_noUse"};

// Does not check the amount, so callers must have limited it to the count held. SetCount() runs
// listeners and may take the entry out of the bag.
void Spend(BagProp& prop, int amount) {
    prop.SetCount(prop.Count() - amount);
    Game::user->MarkDataDirty();
}

void GainCard(Outcome& outcome, int cardId, int copies) {
    Game::cardsMgr()->AddCard(cardId, copies);
    outcome.gains.emplace_back(PropType::Card, copies, cardId);
    // Asked after AddCard(), so the answer reflects the collection with these copies in it.
    if (Game::cardsMgr()->IsNewCard(cardId)) outcome.newCardIds.push_back(cardId);
}

// Expects a count already limited by MaxUses(). At 30 shards a card, a count of 2 spends 60 and
// gives 2 copies in a single gain.
Outcome PieceTogether(BagProp& shards, int count, int cardId) {
    Spend(shards, count * PropUse::Unit(shards));
    Outcome outcome;
    GainCard(outcome, cardId, count);
    return outcome;
}

Outcome AddRandomCards(BagProp& shards, int count) {
    const CardList candidates = Game::cardsMgr()->GetAllCard(
        Quality{shards.GetQuanlity()}, shards.GetContry(), shards.GetManagerType(),
        shards.Type() == PropType::SCardShardOwned);
    // Must come before Spend(): with nobody to draw, the shards are kept, and the draw below
    // always has a candidate to pick.
    if (candidates.empty()) return {.refusal = "BagItemInfoDialog_noCaptain"};

    Spend(shards, count * PropUse::Unit(shards));
    Outcome outcome;
    // Each draw is independent and the list is not shortened, so the same card can come up more
    // than once, each time as a gain of its own.
    for (int draw = 0; draw < count; ++draw) {
        GainCard(outcome, candidates[Random::Range(0, int(candidates.size()))]->GetId(), 1);
    }
    return outcome;
}

Outcome CashCoins(BagProp& prop, int count) {
    // The use param is in seconds: at 5 coins a second, two props of 3600 give 5 * 3600 * 2 =
    // 36000 coins.
    const BigDouble coins = Game::buildingMgr->PerSecondCoins() * prop.GetUseParam() * count;
    Spend(prop, count);
    Game::user->AddCoin(coins);
    return {.gains = {{PropType::Coin, coins}}};
}

Outcome CashRum(BagProp& prop, int count) {
    const int minutes = prop.GetUseParam() / Clock::kMinute;
    const double rum = Game::battleStage->GetProduceRumPerMin() * count * minutes;
    Spend(prop, count);
    Game::user->AddRum(rum);
    return {.gains = {{PropType::Rum, rum}}};
}

Outcome StartVip(BagProp& prop, int count) {
    const VipType line = prop.Type() == PropType::SVip ? VipType::SVip : VipType::Vip;
    // The cards are spent only once UseCards() has accepted them; a refusal leaves the count as it
    // was.
    if (!Game::vipMgr->UseCards(line, count)) return {.refusal = "use_vip_prop_prompt"};
    Spend(prop, count);
    // Neither a refusal nor a gain: VIP time has started, but there is no reward to list.
    return {};
}

}  // namespace

int PropUse::Unit(const BagProp& prop) {
    // For a resource the use param says what one prop is worth, not how many are needed, so one
    // use takes one.
    return prop.GetGroupType() == PropGroupType::Resource ? 1 : prop.GetUseParam();
}

int PropUse::MaxUses(const BagProp& prop) {
    // Part of a unit does not count: 75 shards at 30 each allow 2 uses. A unit of 0 gives no uses,
    // which also avoids a division by zero.
    return Unit(prop) > 0 ? ToInt(prop.Count()) / Unit(prop) : 0;
}

Outcome PropUse::Use(BagProp& prop, int count) {
    // Asking for 5 when 2 are possible uses 2. A count of zero or less ends as a refusal.
    count = std::min(count, MaxUses(prop));
    if (count < 1) return kNotEnough;

    const PropType type = prop.Type();
    if (IsShardOfOneCard(type)) return PieceTogether(prop, count, prop.Param());
    if (PropType{prop.GetUseType()} == PropType::Coin) return CashCoins(prop, count);
    if (PropType{prop.GetUseType()} == PropType::Rum) return CashRum(prop, count);
    if (type == PropType::Vip || type == PropType::SVip) return StartVip(prop, count);
    // The test goes by the order of the PropType values, so a type inserted within this range
    // would be drawn at random too. Universal shards lie outside it on purpose of the rule: their
    // card is chosen through UseUniversalShards().
    const bool isDrawn = IsBetween(type, PropType::SCardShard, PropType::SCardShardOwned) &&
                         type != PropType::UniversalCardShard;
    return isDrawn ? AddRandomCards(prop, count) : kNoSuchUse;
}

std::vector<int> PropUse::UniversalShardChoices() {
    std::vector<int> ids;
    for (const auto& card :
         Game::cardsMgr()->GetAllCard(Quality::S, Contry::None, ManagerType::None, false)) {
        ids.push_back(card->GetId());
    }
    std::ranges::sort(ids);
    return ids;
}

Outcome PropUse::UseUniversalShards(int cardId, int count) {
    BagProp& shards = *Game::bagMgr->GetSinglePropByType(PropType::UniversalCardShard);
    count = std::min(count, MaxUses(shards));
    if (count < 1) return kNotEnough;
    // The choices are built afresh and checked before anything is spent, so an id that is not on
    // offer costs no shards.
    if (std::ranges::count(UniversalShardChoices(), cardId) == 0) return kNoSuchUse;
    return PieceTogether(shards, count, cardId);
}

bool PropUse::CanSalvage(const BagProp& prop) {
    return prop.Type() == PropType::CardShard && Quality{prop.GetQuanlity()} == Quality::S;
}

Outcome PropUse::Salvage(BagProp& prop, int count) {
    if (!CanSalvage(prop)) return kNoSuchUse;
    // Limited by single shards, not by MaxUses(): all of 45 shards can be turned in, though they
    // would make just one card at 30 each.
    count = std::min(count, ToInt(prop.Count()));
    if (count < 1) return kNotEnough;
    Spend(prop, count);
    Game::bagMgr->AddBagProp(PropType::SCardShard, count);
    return {.gains = {RewardData(PropType::SCardShard, count)}};
}

RewardList PropUse::OptionsOf(PropType boxType) {
    RewardList options;
    if (boxType == PropType::CardShardSelectBox) {
        for (const auto [pieces, type] : ConstDefine::CardShardSelectBoxDetail) {
            options.emplace_back(type, pieces);
        }
    } else if (boxType == PropType::SSCardShardSelectBox) {
        for (const auto [pieces, type, cardId] : ConstDefine::SSCardShardSelectBoxDetail) {
            options.emplace_back(type, pieces, cardId);
        }
    }
    // Still empty for any other type, which OpenSelectBoxes() then answers with a refusal.
    return options;
}

Outcome PropUse::OpenSelectBoxes(BagProp& boxes, const std::vector<int>& counts) {
    const RewardList options = OptionsOf(boxes.Type());
    Outcome outcome;
    for (size_t i = 0; i < std::min(options.size(), counts.size()); ++i) {
        // The count is read again for each option because the earlier ones have spent boxes. With
        // 5 boxes and counts of 3 and 4, the first option gets 3 and the second the remaining 2.
        const int count = std::min(counts[i], ToInt(boxes.Count()));
        if (count < 1) continue;
        // The reference holds only until the next emplace_back(), so it must not be kept beyond
        // this round.
        RewardData& gain = outcome.gains.emplace_back(options[i]);
        // From the pieces in one box to those in all boxes opened for this option: 10 pieces and 3
        // boxes make 30.
        gain.propNum *= count;
        Game::bagMgr->AddBagProp(gain.propType, gain.propNum, gain.param);
        Spend(boxes, count);
    }
    return outcome.gains.empty() ? kNotEnough : outcome;
}
