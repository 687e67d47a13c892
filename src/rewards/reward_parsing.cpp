/*
 * Turns table rows, box contents and text into reward lists that can then be paid. The ParseReward
 * overloads walk parallel lists and pass each entry either to ParseSingleReward, which settles the
 * card and the amount, or to GetBoxPropRandomReward, which draws rows by stage, group and weight
 * and sends them back through ParseReward. That recursion also opens boxes found inside boxes, so
 * the rows of a box must not lead back to it. Amounts and draws depend on the player's stage and
 * production at the time of the call, and nothing is granted here.
 */
#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "battle/ladder/battle_stage.h"
#include "config/card_tables.h"
#include "config/reward_tables.h"
#include "islands/building/building_mgr.h"
#include "rewards/reward_manager.h"
#include "rewards/weighted_pick.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

/// Ids above this are skins, enemies and the rarest captains, which no filter code gives.
constexpr int kLastRandomCardId = 100;
constexpr int kFallbackBoxId = 1;

using BoxRows = std::vector<const BoxPropRewardCfg*>;

// An unknown id is treated as the fallback box, so the result is null only when that box is
// missing from the table too.
const BoxPropCfg* FindBox(int id) {
    const BoxPropCfg* box = BoxPropCfgMgr::Instance().GetDataByID(id);
    return box ? box : BoxPropCfgMgr::Instance().GetDataByID(kFallbackBoxId);
}

// Collects the rows whose type equals the box's groupType, in table order. GetBoxPropFirstReward
// relies on that order, since it takes the first row.
BoxRows ContentsOf(int boxId) {
    BoxRows rows;
    const BoxPropCfg* box = FindBox(boxId);
    for (const BoxPropRewardCfg& row : BoxPropRewardCfgMgr::Instance().Dict()) {
        if (box && row.type == box->groupType) rows.push_back(&row);
    }
    if (rows.empty()) Log::Error("Box {} has no contents", boxId);
    return rows;
}

// The unlock stage is included and the relock stage is not: a row with 3 and 6 is open at stages
// 3, 4 and 5. A relock stage of 0 means that the row never closes.
bool IsOpenAt(const BoxPropRewardCfg& row, int stage) {
    return stage >= row.unlockStreet && (row.relockStreet == 0 || stage < row.relockStreet);
}

// Takes the rows by value, because the erasing must not touch the caller's list, which serves the
// next group and the next box.
const BoxPropRewardCfg* DrawFromGroup(BoxRows rows, int group) {
    std::erase_if(rows, [&](const BoxPropRewardCfg* row) { return row->group != group; });
    return PickByWeight(rows);
}

void Append(RewardList& rewards, const RewardList& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

std::optional<RewardData> FirstOf(const RewardList& rewards) {
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

}  // namespace

RewardList RewardManager::ParseReward(int rewardId, bool isAutoOpenBoxPropRandom) const {
    const RewardCfg* row = RewardCfgMgr::Instance().GetDataByID(rewardId);
    // The sizes are compared here as well as in the overload below, so that the log can name the
    // faulty row.
    if (!row || row->propId.size() != row->num.size()) {
        Log::Error("ParseReward 奖励数据错误 rewardId = {}", rewardId);
        return {};
    }
    return ParseReward(row->propId, row->num, row->param, isAutoOpenBoxPropRandom);
}

RewardList RewardManager::ParseReward(const std::vector<int>& propId,
                                      const std::vector<std::string>& num,
                                      const std::vector<int>& param,
                                      bool isAutoOpenBoxPropRandom) const {
    if (propId.size() != num.size()) {
        Log::Error("ParseReward 奖励数据错误");
        return {};
    }
    RewardList rewards;
    for (size_t i = 0; i < propId.size(); ++i) {
        const bool hasParam = i < param.size();
        if (PropType{propId[i]} != PropType::BoxRandomProp || !isAutoOpenBoxPropRandom) {
            // The last argument is false because boxes that are to be opened take the next branch;
            // a box that gets here stays closed.
            const auto reward =
                ParseSingleReward(propId[i], num[i], hasParam ? param[i] : 0, false);
            if (reward) rewards.push_back(*reward);
        } else if (hasParam) {
            // Every box is drawn separately, so an amount of 3 can give three different results.
            // ParseSingleReward instead draws once and multiplies.
            const int boxes = ToInt(BigDouble::Parse(num[i]).ToDouble());
            Append(rewards, GetBoxPropRandomReward(param[i], boxes));
        } else {
            Log::Error("A reward gives a box without saying which");
        }
    }
    return rewards;
}

std::optional<RewardData> RewardManager::ParseSingleReward(int propId, const std::string& num,
                                                           int param,
                                                           bool isAutoOpenBoxPropRandom) const {
    const double amount = BigDouble::Parse(num).ToDouble();
    if (PropType{propId} == PropType::BoxRandomProp && isAutoOpenBoxPropRandom) {
        std::optional<RewardData> first = FirstOf(GetBoxPropRandomReward(param, 1));
        if (first) first->propNum *= amount;
        return first;
    }
    // A filter code is settled into one card now, so the reward carries a real card id and later
    // steps do not draw again.
    if (PropType{propId} == PropType::Card) {
        const CardCfg* card = GetCardCfg(param);
        if (!card) return std::nullopt;
        param = card->ID;
    }
    // A negative parameter is stored as 0.
    return RewardData(propId, CalcRewardPropNum(propId, amount), std::max(param, 0));
}

double RewardManager::CalcRewardPropNum(int propType, double propNum) const {
    if (PropType{propType} == PropType::PerSecondCoins) {
        return propNum * Game::buildingMgr->PerSecondCoins().ToDouble();
    }
    // The amount is in seconds but the rate is per minute, hence the division: with 60 seconds to
    // a minute, 120 seconds at 30 rum per minute give 60 rum. On an event stage the amount is left
    // as it is.
    if (PropType{propType} == PropType::PerMinuteRum && !Game::IsEventStage()) {
        return propNum * Game::battleStage->GetProduceRumPerMin() / Clock::kMinute;
    }
    return propNum;
}

int RewardManager::GetHourRewardMultiple(PropType type) {
    using enum PropType;
    static const std::map<PropType, int> hours = {
        {Coin1Hour, 1},   {Coin2Hour, 2},  {Coin4Hour, 4},  {Coin6Hour, 6},  {Coin12Hour, 12},
        {Coin24Hour, 24}, {Rum1Hour, 1},   {Rum2Hour, 2},   {Rum4Hour, 4},   {Rum6Hour, 6},
        {Rum8Hour, 8},    {Rum10Hour, 10}, {Rum12Hour, 12}, {Rum16Hour, 16}, {Rum24Hour, 24}};
    return hours.contains(type) ? hours.at(type) * Clock::kHour : 1;
}

const CardCfg* RewardManager::GetCardCfg(int id) {
    // Ids below CardRandomRuleId name a single card; from there on they are filter codes, and one
    // of the matching cards is drawn with equal chance.
    if (id < ConstDefine::CardRandomRuleId) {
        const CardCfg* card = CardCfgMgr::Instance().GetDataByID(id);
        if (!card) Log::Error("ParseCardId id 错误  {}", id);
        return card;
    }
    const std::vector<const CardCfg*> candidates = CardsMatching(id);
    if (candidates.empty()) {
        Log::Error("ParseCardId 筛选条件错误! id = {}", id);
        return nullptr;
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

std::vector<const CardCfg*> RewardManager::CardsMatching(int filterCode) {
    // A part of the code that is 0 sets no condition. A code with only a country part therefore
    // allows that country's cards of every quality and type, up to the last random id.
    const auto allows = [](int wanted, int value) { return wanted == 0 || wanted == value; };
    std::vector<const CardCfg*> cards;
    for (const CardCfg& card : CardCfgMgr::Instance().Dict()) {
        if (card.ID <= kLastRandomCardId &&
            allows(Tools::GetQulityBySpecialId(filterCode), card.quality) &&
            allows(Tools::GetTypeBySpecialId(filterCode), card.type) &&
            allows(Tools::GetContryBySpecialId(filterCode), card.contry)) {
            cards.push_back(&card);
        }
    }
    return cards;
}

RewardList RewardManager::GetBoxPropRandomReward(int id, int num) const {
    const BoxRows contents = ContentsOf(id);
    if (contents.empty()) return {};

    BoxRows open = contents;
    // Rows closed at the player's present stage are removed once, before the loop, so they take no
    // share of the weights in any draw.
    std::erase_if(open, [](const auto* row) { return !IsOpenAt(*row, Game::user->Stage()); });
    const bool needsFallback = open.empty();
    if (needsFallback) open = {contents.front()};

    RewardList rewards;
    // A null row adds nothing, so a group without a draw is passed over. Passing true opens any
    // box that the row itself holds.
    const auto give = [&](const BoxPropRewardCfg* row) {
        if (row) Append(rewards, ParseReward(row->propId, row->num, row->param, true));
    };
    for (int opened = 0; opened < num; ++opened) {
        if (needsFallback) give(contents.front());
        // FindBox cannot be null here, because ContentsOf returns rows only when it has found a
        // box.
        for (int group : FindBox(id)->rewardGroup) give(DrawFromGroup(open, group));
    }
    return rewards;
}

std::optional<RewardData> RewardManager::GetBoxPropFirstReward(int id) const {
    const BoxRows contents = ContentsOf(id);
    if (contents.empty()) return std::nullopt;
    // Neither the stage nor the weights are looked at, so the promise comes from the same row for
    // every player and need not match what opening the box gives.
    const BoxPropRewardCfg& first = *contents.front();
    return FirstOf(ParseReward(first.propId, first.num, first.param, true));
}

RewardList RewardManager::MegerRewards(RewardList& datas) {
    // These point into `datas`, which must not grow or shrink during the loop. Sums are written
    // through them: diamonds 10, a card, diamonds 5 become diamonds 15 and the card, in order of
    // first appearance. In `datas` the first entry then also reads 15, while the last keeps its 5.
    std::vector<RewardData*> firsts;
    for (RewardData& reward : datas) {
        const auto same = std::ranges::find_if(firsts, [&](const RewardData* first) {
            return first->propType == reward.propType && first->param == reward.param;
        });
        if (same == firsts.end()) {
            firsts.push_back(&reward);
        } else {
            (*same)->propNum += reward.propNum;
        }
    }
    RewardList merged;
    for (const RewardData* first : firsts) merged.push_back(*first);
    return merged;
}

std::optional<RewardList> ParseRewards(const std::string& cfg, char itemSep, char keyValueSep) {
    RewardList rewards;
    for (std::string_view item : SplitViews(cfg, itemSep)) {
        const std::vector<std::string_view> parts = SplitViews(item, keyValueSep);
        // This also passes over the empty piece after a trailing separator, and it makes an empty
        // text an empty list, not a refusal.
        if (parts.size() != 2 && parts.size() != 3) continue;
        const std::optional<int> type = ParseInt(parts[0]);
        const std::optional<BigDouble> amount = BigDouble::TryParse(parts[1]);
        // A missing third part counts as 0, while one that is present but not a number leaves this
        // empty and fails the check below.
        const std::optional<int> param = parts.size() == 3 ? ParseInt(parts[2]) : 0;
        // Items already read are dropped along with the bad one, so the caller gets the full list
        // or none. The amount is tested as a double because that is how RewardData stores it.
        if (!type || !amount || !std::isfinite(amount->ToDouble()) || !param) return std::nullopt;
        rewards.emplace_back(*type, *amount, *param);
    }
    return rewards;
}
