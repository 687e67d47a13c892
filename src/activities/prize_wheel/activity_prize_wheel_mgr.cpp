/*
 * Runs one timed wheel from the player's saved record and the config tables. CheckNewActivity is
 * the hub: it resumes the recorded wheel, starts one whose window holds the present time, clears
 * an ended one, or remembers the nearest row still to come for TickPerSecond to wait on. It also
 * loads the reward rows and rates that the draws index, so it must have run before a spin. Spin
 * then checks, charges, draws, grants and saves, in that order. dataVo is the saved state, dataCfg
 * its table row, and HasActivity needs both.
 */
#include "activities/prize_wheel/activity_prize_wheel_mgr.h"

#include "activities/activity_state.h"
#include "activities/prize_wheel/activity_prize_wheel_vo.h"
#include "base/big_double.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "cards/card.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "config/activity_tables.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui_page.h"

namespace {

constexpr const char* kChooseDialog = "ActivityPrizeWheelChooseDialog";

// Pieces that do not parse are dropped and the later ones move up: "7;x;9" gives {7, 9}, where 9
// has index 1. A saved chooseIndex counts in this shortened list.
std::vector<int> CardIds(const std::string& cards) {
    std::vector<int> ids;
    for (const std::string& part : Split(cards, ';')) {
        if (const auto id = ParseInt(part)) ids.push_back(*id);
    }
    return ids;
}

}  // namespace

void ActivityPrizeWheelMgr::Init() {
    dataVo = &Game::user->ActivityPrizeWheelVo();
    CheckNewActivity();
}

void ActivityPrizeWheelMgr::TickPerSecond() {
    Emit(Event::CountDown);
    // Due only once the start lies in the past: with a start of 1000 the check runs at 1001. The
    // pointer is dropped first, or CheckNewActivity would stop at it instead of looking for a
    // later row.
    if (comingSoonCfg && comingSoonCfg->startTime - Tools::GetSystemTimeInSeconds() < 0) {
        comingSoonCfg = nullptr;
        CheckNewActivity();
    }
}

void ActivityPrizeWheelMgr::StageChange() {
    CheckNewActivity();
}

void ActivityPrizeWheelMgr::CheckNewActivity() {
    if (!dataVo || Game::user->Stage() < UnlockStage) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    if (!dataVo->id.empty()) {
        dataCfg = ActivityPrizeWheelCfgMgr::Instance().GetDataByID(dataVo->id);
        if (!dataCfg) {
            // True leaves the record as it is although its row is absent; dataCfg stays null, so
            // HasActivity answers false and nothing can be spun. Otherwise the record is wiped and
            // a new window may start below.
            if (KeepsRecordWithoutRow("Prize wheel", dataVo->id, dataVo->endTime)) return;
            Clear();
        }
    }
    if (dataVo->id.empty()) {
        // The last window that holds wins.
        for (const ActivityPrizeWheelCfg& row : ActivityPrizeWheelCfgMgr::Instance().Dict()) {
            if (row.startTime <= now && now < row.endTime) StartActivity(row);
        }
    }
    if (!dataVo->id.empty() && dataCfg) {
        InitRewards();
        UpdateActivityState();
        // Clearing empties the id, so the second pass starts another window or picks the next one
        // to wait for. It does not loop, since a row is only started while now is before its end.
        if (CheckEndActivity()) {
            Clear();
            CheckNewActivity();
        }
        return;
    }
    if (comingSoonCfg) return;
    for (const ActivityPrizeWheelCfg& row : ActivityPrizeWheelCfgMgr::Instance().Dict()) {
        if (row.startTime < now) continue;
        if (!comingSoonCfg || row.startTime < comingSoonCfg->startTime) comingSoonCfg = &row;
    }
}

void ActivityPrizeWheelMgr::StartActivity(const ActivityPrizeWheelCfg& cfg) {
    // Must come first, as it resets the whole record, with choice, spin count and tickets. The
    // reward rows are loaded after this method returns, so a listener to OpenNewActivity finds
    // HasActivity true but the wheel's face still empty.
    Clear();
    dataCfg = &cfg;
    dataVo->id = cfg.id;
    dataVo->endTime = cfg.endTime;
    IsCanShowRedPoint = true;
    Game::user->MarkIdleProgress();
    Emit(Event::OpenNewActivity);
}

void ActivityPrizeWheelMgr::InitRewards() {
    rewardCfgs.clear();
    rewardRates.clear();
    for (const ActivityPrizeWheelRewardCfg& row :
         ActivityPrizeWheelRewardCfgMgr::Instance().Dict()) {
        if (row.group != dataCfg->group) continue;
        // Both lists grow together, so one index names a slot's row and its rate. Table order
        // within the group makes the slot number, and the group's first row becomes
        // GrandPrizeSlot.
        rewardCfgs.push_back(&row);
        rewardRates.push_back(row.rate);
    }
}

void ActivityPrizeWheelMgr::UpdateActivityState() {
    if (!HasActivity()) {
        curState = ActivityState::None;
        return;
    }
    // A snapshot taken when CheckNewActivity runs, while IsOngoing reads the clock. With now equal
    // to endTime the state is Ended, yet CheckEndActivity holds only when now is past it.
    curState = GetCountDonw() < 1 ? ActivityState::Ended : ActivityState::Ongoing;
}

bool ActivityPrizeWheelMgr::CheckEndActivity() const {
    return dataVo->endTime < Tools::GetSystemTimeInSeconds();
}

void ActivityPrizeWheelMgr::Clear() {
    rewardCfgs.clear();
    rewardRates.clear();
    // Tickets left over go with the wheel.
    *dataVo = ActivityPrizeWheelVo{};
    dataCfg = nullptr;
    curState = ActivityState::None;
}

bool ActivityPrizeWheelMgr::HasActivity() const {
    return dataVo && !dataVo->id.empty() && dataCfg;
}

bool ActivityPrizeWheelMgr::IsOngoing() const {
    return HasActivity() && GetCountDonw() > 0;
}

int64_t ActivityPrizeWheelMgr::GetCountDonw() const {
    return dataVo ? dataVo->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int ActivityPrizeWheelMgr::ChooseIndex() const {
    return dataVo ? dataVo->chooseIndex : -1;
}

void ActivityPrizeWheelMgr::SetChooseIndex(int index) {
    if (!dataVo || dataVo->chooseIndex == index) return;
    dataVo->chooseIndex = index;
    Game::user->MarkDataDirty();
    Emit(Event::ChooseIndexChange);
}

void ActivityPrizeWheelMgr::CheckShowChooseDialog() {
    if (!GetChooseCard()) UIPage::ShowPage(kChooseDialog);
}

std::vector<std::shared_ptr<Card>> ActivityPrizeWheelMgr::GetChooseCards() const {
    std::vector<std::shared_ptr<Card>> cards;
    if (!dataCfg) return cards;
    for (int id : CardIds(dataCfg->cards)) {
        cards.push_back(std::make_shared<Card>(
            CardVo::Make(id, ConstDefine::CardMaxStar, ConstDefine::CardMaxLevel), false));
    }
    return cards;
}

std::shared_ptr<Card> ActivityPrizeWheelMgr::GetChooseCard() const {
    const int index = ChooseIndex();
    if (index < 0) return nullptr;
    const auto cards = GetChooseCards();
    return index < int(cards.size()) ? cards[index] : nullptr;
}

RewardData ActivityPrizeWheelMgr::GetChooseCardReward() const {
    const auto card = GetChooseCard();
    return RewardData(PropType::Card, 1.0, card ? card->GetId() : -1);
}

RewardList ActivityPrizeWheelMgr::GetWheelRewards() const {
    RewardList rewards;
    const auto chosen = GetChooseCard();
    for (const ActivityPrizeWheelRewardCfg* row : rewardCfgs) {
        RewardData reward(row->propId.empty() ? 0 : row->propId[0],
                          row->num.empty() ? BigDouble() : BigDouble::Parse(row->num[0]),
                          row->param.empty() ? 0 : row->param[0]);
        const bool isOfCard =
            reward.propType == PropType::CardShard || reward.propType == PropType::Card;
        // A captain or shard slot pays the chosen card whatever its row's param says; without a
        // choice the configured one stands.
        if (isOfCard && chosen) reward.param = chosen->GetId();
        rewards.push_back(reward);
    }
    return rewards;
}

RewardData ActivityPrizeWheelMgr::DrawReward(int index) const {
    const RewardList face = GetWheelRewards();
    if (index < 0 || index >= int(face.size())) {
        Log::Error("Prize wheel: no slot {}", index);
        return {};
    }
    RewardData reward = face[index];
    if (reward.propType != PropType::BoxRandomProp) return reward;
    // The box is opened once, for this spin: what it gives, kind, amount and which one, is paid.
    const int box = reward.param;
    RewardList inside = Game::rewardMgr->GetBoxPropRandomReward(box, 1);
    if (inside.empty()) {
        if (auto lid = Game::rewardMgr->GetBoxPropFirstReward(box)) inside.push_back(*lid);
    }
    if (inside.empty()) return reward;
    // Only the first prize inside counts, scaled by the slot's own amount: a slot of 3 boxes whose
    // draw gives 5 pays 15. Each call draws anew, so a spin must call DrawReward once and keep the
    // result.
    return RewardData(inside[0].propType, inside[0].propNum * reward.propNum, inside[0].param);
}

void ActivityPrizeWheelMgr::AddTicket(int count) {
    if (!dataVo) return;
    dataVo->ticketCount += count;
    Game::user->MarkDataDirty();
    Emit(Event::TicketCountChange);
}

int ActivityPrizeWheelMgr::GetTicketCount() const {
    return dataVo ? dataVo->ticketCount : 0;
}

int ActivityPrizeWheelMgr::GetLimitMaxCount() const {
    return dataCfg ? dataCfg->limit : 0;
}

int ActivityPrizeWheelMgr::GetLuckyCount() const {
    return dataVo ? dataVo->luckyCount : 0;
}

int ActivityPrizeWheelMgr::GetCostDiamondOne() const {
    return dataCfg ? dataCfg->diamond1 : 0;
}

int ActivityPrizeWheelMgr::GetCostDiamondTen() const {
    return dataCfg ? dataCfg->diamond10 : 0;
}

bool ActivityPrizeWheelMgr::IsCanLuckyOne() const {
    return GetLuckyCount() < GetLimitMaxCount();
}

bool ActivityPrizeWheelMgr::IsCanLuckyTen() const {
    return GetLimitMaxCount() - GetLuckyCount() > 9;
}

int ActivityPrizeWheelMgr::LuckyOne() {
    // Counted before the test, so that spins 10, 20 and 30 give the grand prize. From a count of
    // 7, ten spins run 8 to 17 and the third is the guaranteed one. Neither dataVo, limit nor
    // price is tested here: Spin does that first.
    dataVo->luckyCount += 1;
    if (dataVo->luckyCount % LuckyRewardCount == 0) return GrandPrizeSlot;
    return GetRandomRewardIndex();
}

std::vector<int> ActivityPrizeWheelMgr::LuckAnyCount(int count) {
    std::vector<int> indexes;
    for (int i = 0; i < count; ++i) indexes.push_back(LuckyOne());
    return indexes;
}

int ActivityPrizeWheelMgr::GetRandomRewardIndex() const {
    const float value = Random::Value();
    float sum = 0;
    // Summed from the last slot down.
    for (int index = int(rewardRates.size()) - 1; index >= 0; --index) {
        sum += rewardRates[index];
        // With rates {0.1, 0.3, 0.6} and a value of 0.2, 0.8 is not below 0.6 but is below 0.9,
        // giving slot 1. Rates that sum to less than one leave the rest to the grand prize.
        if (1 - value < sum) return index;
    }
    return GrandPrizeSlot;
}

std::optional<ActivityPrizeWheelMgr::Spins> ActivityPrizeWheelMgr::SpinOne(Payment payment) {
    return Spin(1, payment);
}

std::optional<ActivityPrizeWheelMgr::Spins> ActivityPrizeWheelMgr::SpinTen() {
    return Spin(LuckyRewardCount, Payment::Diamond);
}

std::optional<ActivityPrizeWheelMgr::Spins> ActivityPrizeWheelMgr::Spin(int count,
                                                                        Payment payment) {
    // All refusals come before the charge, so an empty result means that neither balance nor spin
    // count has changed.
    if (!HasActivity() || !GetChooseCard() || rewardCfgs.empty()) return std::nullopt;
    if (GetLimitMaxCount() - GetLuckyCount() < count) return std::nullopt;
    const int price = count == 1 ? GetCostDiamondOne() : GetCostDiamondTen();
    if (payment == Payment::Ticket) {
        if (count != 1 || GetTicketCount() < 1) return std::nullopt;
        AddTicket(-1);
    } else {
        if (!Game::user->IsDiamondEnough(price)) return std::nullopt;
        Game::user->AddDiamond(-price, From);
    }

    Spins spins;
    spins.indexes = LuckAnyCount(count);
    for (int index : spins.indexes) {
        const RewardData reward = DrawReward(index);
        // Asked before ApplyReward, since granting the card could make it an old one. With several
        // newcomers the first drawn is kept.
        if (spins.newCardId < 0 && reward.propType == PropType::Card &&
            Game::cardsMgr()->IsNewCard(reward.param)) {
            spins.newCardId = reward.param;
        }
        spins.rewards.push_back(reward);
    }
    // Each draw is granted once, from its own copy, and saved with the payment: a quit while the
    // wheel still turns on screen loses nothing.
    Game::rewardMgr->ApplyReward(RewardList(spins.rewards), From);
    Game::user->Save();
    EventAnalyticsMgr::LogEvent(
        "prizeWheel", "from", count == 1 ? (payment == Payment::Ticket ? "Ticked" : "One") : "Ten");
    return spins;
}
