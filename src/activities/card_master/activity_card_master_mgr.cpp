/*
 * Runs the card master: opens and ends activities by the table's time windows, deals the reward
 * cards and takes diamonds for each turn. The lasting state is the user's ActivityCardMasterVo,
 * held through dataVo; chooseCardDatas and rewardDatas are built from it and the config tables. A
 * deal goes through SetChooseIndex, ShuffleCard and TurnRewardCard until Reset, and
 * GetShowViewStatus reads the current step from the record. Init must run before anything that
 * writes, since it sets dataVo.
 */
#include "activities/card_master/activity_card_master_mgr.h"

#include <algorithm>

#include "activities/activity_state.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "base/big_double.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "config/activity_tables.h"
#include "config/card_tables.h"
#include "rewards/reward_manager.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

ActivityCardMasterMgr& Mgr() {
    return *Game::activityCardMasterMgr;
}

bool IsCardRow(const ActivityCardMasterRewardCfg& row) {
    return !row.propId.empty() && row.propId[0] == int(PropType::Card);
}

int FirstParam(const ActivityCardMasterRewardCfg& row) {
    return row.param.empty() ? 0 : row.param[0];
}

double FirstNum(const ActivityCardMasterRewardCfg& row) {
    return row.num.empty() ? 0 : BigDouble::Parse(row.num[0]).ToDouble();
}

// A card row's first parameter selects one of three cases: 0 is the chosen captain, a value below
// CardRandomRuleId is a captain's id, and one from CardRandomRuleId up is a rule to draw by.
bool IsRandomCardRow(const ActivityCardMasterRewardCfg& row) {
    return IsCardRow(row) && FirstParam(row) >= ConstDefine::CardRandomRuleId;
}

}  // namespace

// --- the cards of a deal --------------------------------------------------------------------

ActivityCardMasterRewardData::ActivityCardMasterRewardData(const ActivityCardMasterRewardCfg& cfg)
    : dataCfg(&cfg) {
    if (!IsCardRow(cfg)) {
        const RewardList rewards =
            Game::rewardMgr->ParseReward(cfg.propId, cfg.num, cfg.param, true);
        if (!rewards.empty()) rewardData = rewards.front();
    } else if (FirstParam(cfg) == 0) {
        isSpecial = true;
        rewardData =
            RewardData(PropType::Card, FirstNum(cfg), ActivityCardMasterMgr::DefaultSpecialCardId);
    } else if (IsRandomCardRow(cfg)) {
        // InitRewards has to record the drawn captain under this row's id before it builds this
        // object.
        rewardData =
            RewardData(PropType::Card, FirstNum(cfg), Mgr().DataVo().cardIdRecord.Get(cfg.id));
    } else {
        // A row that names its captain pays that captain.
        rewardData = RewardData(PropType::Card, FirstNum(cfg), FirstParam(cfg));
    }
}

// Resolves the special row at each call, so a captain chosen after the deal was built shows
// without building it again.
RewardData ActivityCardMasterRewardData::GetRewardData() const {
    RewardData reward = rewardData;
    if (const auto* chosen = isSpecial ? Mgr().GetChooseData() : nullptr) {
        if (chosen->GetCard()) reward.param = chosen->GetCard()->GetId();
    }
    return reward;
}

bool ActivityCardMasterRewardData::IsCanTurn() const {
    return !Mgr().DataVo().rewardRecord.ContainsKey(dataCfg->id);
}

// Looks up by the id of this place; the reward found may belong to another row, because
// TurnRewardCard draws it at random.
std::optional<RewardData> ActivityCardMasterRewardData::GetClaimedReward() const {
    const RewardDataRecordVo* record = Mgr().DataVo().rewardRecord.Find(dataCfg->id);
    if (!record) return std::nullopt;
    return record->rewardData;
}

// --- the activity ---------------------------------------------------------------------------

void ActivityCardMasterMgr::Init() {
    dataVo = &Game::user->ActivityCardMasterVo();
    Game::user->On(User::Event::StageChange, this, &ActivityCardMasterMgr::EventStageChange);
    CheckNewActivity();
}

void ActivityCardMasterMgr::EventStageChange() {
    CheckNewActivity();
}

void ActivityCardMasterMgr::TickPerSecond() {
    Emit(Event::CountDown);
    // The difference must be negative, so a row starting at 1000 is picked up at 1001. The pointer
    // is dropped first to let CheckNewActivity look for a later row if none starts.
    if (comingSoonCfg && comingSoonCfg->startTime - Tools::GetSystemTimeInSeconds() < 0) {
        comingSoonCfg = nullptr;
        CheckNewActivity();
    }
}

// Brings the record in line with the table. The loop goes round again after an ended activity is
// cleared, and stops then because a row started in that pass ends later than its now.
void ActivityCardMasterMgr::CheckNewActivity() {
    const auto& table = ActivityCardMasterCfgMgr::Instance();
    for (;;) {
        if (Game::user->Stage() < UnlockStage) return;
        const int64_t now = Tools::GetSystemTimeInSeconds();
        if (!dataVo->id.empty() && !table.GetDataByID(dataVo->id)) {
            if (KeepsRecordWithoutRow("Card master", dataVo->id, dataVo->endTime)) return;
            Clear();
        }
        if (dataVo->id.empty()) {
            for (const ActivityCardMasterCfg& row : table.Dict()) {
                if (row.startTime <= now && now < row.endTime) StartActivity(row);
            }
        }
        dataCfg = table.GetDataByID(dataVo->id);
        if (dataCfg) {
            InitChooseDatas();
            if (dataVo->endTime < now) {
                Clear();
                continue;
            }
            return;
        }
        if (!comingSoonCfg) {
            for (const ActivityCardMasterCfg& row : table.Dict()) {
                if (row.startTime >= now &&
                    (!comingSoonCfg || row.startTime < comingSoonCfg->startTime)) {
                    comingSoonCfg = &row;
                }
            }
        }
        return;
    }
}

void ActivityCardMasterMgr::StartActivity(const ActivityCardMasterCfg& cfg) {
    Clear();
    dataCfg = &cfg;
    dataVo->id = cfg.id;
    dataVo->endTime = cfg.endTime;
    Game::user->MarkIdleProgress();
    Emit(Event::OpenNewActivity);
}

// Overwrites the record in place, so dataVo keeps pointing at the user's own data. The two lists
// must go too: InitChooseDatas does nothing while captains are left in its list.
void ActivityCardMasterMgr::Clear() {
    chooseCardDatas.clear();
    rewardDatas.clear();
    *dataVo = ActivityCardMasterVo{};
    dataCfg = nullptr;
}

void ActivityCardMasterMgr::InitChooseDatas() {
    if (!chooseCardDatas.empty()) return;
    // Position counts parsed ids, even those with no card, but not unreadable parts: in
    // "11;x;12;13" with no card 12, captain 11 gets 0 and 13 gets 2.
    int position = 0;
    for (const std::string& part : Split(dataCfg->cards, ';')) {
        const std::optional<int> id = ParseInt(part);
        if (!id) continue;
        if (auto card = Game::cardsMgr()->GetFullLevelCardById(*id)) {
            chooseCardDatas.emplace_back(std::move(card), position);
        }
        ++position;
    }
    InitRewards();
}

// Rebuilds the deal from the rows of the activity's group. It reads dataCfg unchecked, so an
// activity must be running, and it ends the life of the elements that views may still point to.
void ActivityCardMasterMgr::InitRewards() {
    rewardDatas.clear();
    for (const ActivityCardMasterRewardCfg& row :
         ActivityCardMasterRewardCfgMgr::Instance().Dict()) {
        if (row.group != dataCfg->group) continue;
        if (IsRandomCardRow(row) && !dataVo->cardIdRecord.ContainsKey(row.id)) {
            // The drawn captain stays until the deal is reset.
            if (const CardCfg* card = RewardManager::GetCardCfg(FirstParam(row))) {
                dataVo->cardIdRecord.Add(row.id, card->ID);
            }
        }
        rewardDatas.emplace_back(row);
    }
}

int64_t ActivityCardMasterMgr::GetCountDonw() const {
    return dataVo ? dataVo->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

bool ActivityCardMasterMgr::HasActivity() const {
    return dataVo && !dataVo->id.empty() && dataCfg;
}

bool ActivityCardMasterMgr::CheckEndActivity() const {
    return dataVo && dataVo->endTime < Tools::GetSystemTimeInSeconds();
}

int ActivityCardMasterMgr::GetTurnCardCount() const {
    return dataVo ? dataVo->rewardRecord.Count() : 0;
}

bool ActivityCardMasterMgr::IsCanContinueTurnCard() const {
    return dataVo && dataVo->shuffleCardCount < ShuffleCardCountLimit;
}

int ActivityCardMasterMgr::GetRemainingDeals() const {
    return ShuffleCardCountLimit - (dataVo ? dataVo->shuffleCardCount : 0);
}

// A full deal of nine costs 100 + 8 * 200 = 1700 diamonds.
int ActivityCardMasterMgr::GetSpendDiamondCount() const {
    // The first card of a deal costs half.
    return IsFirstTurn() ? int(SpendDiamond * 0.5) : SpendDiamond;
}

// Asks whether a reward was won, wherever it turned up: records are keyed by place but carry the
// won row's index.
bool ActivityCardMasterMgr::IsClaimedByIndex(int index) const {
    if (!dataVo) return false;
    return std::ranges::any_of(dataVo->rewardRecord,
                               [index](const auto& entry) { return entry.second.index == index; });
}

int ActivityCardMasterMgr::ChooseIndex() const {
    return dataVo ? dataVo->chooseIndex : -1;
}

void ActivityCardMasterMgr::SetChooseIndex(int index) {
    if (dataVo->chooseIndex == index) return;
    dataVo->chooseIndex = index;
    Game::user->MarkDataDirty();
    Emit(Event::ChooseIndexChange);
}

const ActivityCardMasterChooseData* ActivityCardMasterMgr::GetChooseData() const {
    const int index = ChooseIndex();
    if (index < 0) return nullptr;
    const auto found =
        std::ranges::find(chooseCardDatas, index, &ActivityCardMasterChooseData::GetIndex);
    return found == chooseCardDatas.end() ? nullptr : &*found;
}

void ActivityCardMasterMgr::ShuffleCard() {
    dataVo->shuffledCardState = true;
    Game::user->MarkDataDirty();
    Emit(Event::ShuffleCardCount);
}

ActivityCardMasterMgr::ShowViewStatus ActivityCardMasterMgr::GetShowViewStatus() const {
    if (ChooseIndex() == -1) return ShowViewStatus::ChooseCard;
    return dataVo->shuffledCardState ? ShowViewStatus::TurnCard : ShowViewStatus::ShuffleCard;
}

// With nine cards this holds from 1 to 8 turned; an untouched or fully turned deal can be reset
// without asking.
bool ActivityCardMasterMgr::IsCanShowResetPrompt() const {
    const int turned = GetTurnCardCount();
    return turned >= 1 && turned <= GetTurnCardCountLimit() - 1;
}

// Reset leaves turnCardCount alone, so this is true until the first turn of the activity, not of
// each deal.
bool ActivityCardMasterMgr::IsPromptCostDiamond() const {
    return dataVo && dataVo->turnCardCount == 0;
}

const ActivityCardMasterRewardData* ActivityCardMasterMgr::GetRandomReward() const {
    std::vector<const ActivityCardMasterRewardData*> first;
    std::vector<const ActivityCardMasterRewardData*> rest;
    for (const ActivityCardMasterRewardData& reward : rewardDatas) {
        if (IsClaimedByIndex(reward.GetDataCfg().index)) continue;
        (reward.GetDataCfg().rate <= 0 ? first : rest).push_back(&reward);
    }
    // Every reward without a rate is won before any with one; the rate only splits them.
    const auto& pool = first.empty() ? rest : first;
    // An empty pool gives n = 0 and position 0, which fails the test below and answers null. With
    // n = 9, a value of 0.5 gives 4.5, cut to position 4.
    const int n = int(pool.size());
    const int position = int(Random::Value() * float(n));
    return position < n ? pool[position] : nullptr;
}

std::optional<RewardData> ActivityCardMasterMgr::TurnRewardCard(const std::string& id) {
    // Only a card that lies in the deal turns, and only once.
    const bool isDealt = std::ranges::any_of(
        rewardDatas, [&id](const auto& card) { return card.GetDataCfg().id == id; });
    if (!HasActivity() || !isDealt || dataVo->rewardRecord.ContainsKey(id)) return std::nullopt;
    // The price must be taken before the record is added: with one entry GetSpendDiamondCount
    // would no longer give the half price.
    Game::user->AddDiamond(-GetSpendDiamondCount(), LogEventKey);
    RewardDataRecordVo record;
    if (const ActivityCardMasterRewardData* drawn = GetRandomReward()) {
        record.rewardData = drawn->GetRewardData();
        record.index = drawn->GetDataCfg().index;
    } else {
        // Nothing left to draw: a premium recruit ticket, under an index that no row has.
        record.rewardData = RewardData(PropType::PremiumRecruitTicket, 1.0);
        record.index = 0;
    }
    dataVo->rewardRecord.Add(id, record);
    // The deal is counted at its first turn, so choosing and shuffling alone use up none of the
    // fifteen.
    if (dataVo->rewardRecord.Count() == 1) dataVo->shuffleCardCount += 1;
    dataVo->turnCardCount += 1;
    Game::user->MarkDataDirty();
    Emit(Event::TurnCard);
    return record.rewardData;
}

std::optional<ActivityCardMasterMgr::Won> ActivityCardMasterMgr::TurnAndGrant(
    const std::string& id) {
    if (!HasActivity() || GetShowViewStatus() != ShowViewStatus::TurnCard) return std::nullopt;
    if (!Game::user->IsDiamondEnough(GetSpendDiamondCount())) return std::nullopt;
    const std::optional<RewardData> reward = TurnRewardCard(id);
    if (!reward) return std::nullopt;
    // Must be asked before ApplyReward, after which the captain may already count as owned.
    const bool isNewCard =
        reward->propType == PropType::Card && Game::cardsMgr()->IsNewCard(reward->param);
    Game::rewardMgr->ApplyReward(*reward, LogEventKey);
    Game::user->Save();
    return Won{*reward, isNewCard};
}

// Refuses a sixteenth deal: the count reaches 15 at the fifteenth deal's first turn.
bool ActivityCardMasterMgr::Choose(int index) {
    if (!HasActivity() || !IsCanContinueTurnCard()) return false;
    SetChooseIndex(index);
    return true;
}

// Keeps shuffleCardCount and turnCardCount, which run on through the whole activity. The drawn
// captains are cleared before InitRewards, which would otherwise take them over into the next
// deal.
void ActivityCardMasterMgr::Reset() {
    dataVo->cardIdRecord.Clear();
    dataVo->rewardRecord.Clear();
    dataVo->chooseIndex = -1;
    dataVo->shuffledCardState = false;
    InitRewards();
    Game::user->MarkDataDirty();
    Emit(Event::ChooseIndexChange);
}

// The entry calls this before opening the page, so a deal chosen or shuffled but not yet turned
// starts over with the choice.
void ActivityCardMasterMgr::CheckResetStatus() {
    if (HasActivity() && GetTurnCardCount() == 0) Reset();
}
