/*
 * Draws cards from a pool and settles all that follows from it. SingleOrder and TenOrder turn the
 * table row into an order; DoRecruit checks the price of all orders first, then draws, pays and
 * counts them one by one, while DoRecruitMax takes its tickets in one go. Both grant the rewards
 * before Finish reports, reveals and scores them. The row `dataCfg` and the saved record `dataVo`
 * are used without a null check, so Init has to come first. TickPerSecond refills the free draws
 * or removes a featured pool once its time has passed.
 */
#include "rewards/recruit/recruit.h"

#include "base/log.h"
#include "base/numbers.h"
#include "config/localization.h"
#include "config/recruit_tables.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/recruit_vo.h"
#include "rewards/recruit/ui/open_box_page.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

/// Above this, a chance row holds a filter code instead of a captain.
constexpr int kLastFeaturedId = 99;
const std::string kSource = "DrawCard";

// KeysHeld, CanPay and the payments in props all use this bag, so what is counted is what is
// taken.
BagMgr& IslandBag() {
    return *Game::islandMgr->GetIsland()->GetBagMgr();
}

bool HasCardBag(int id) {
    if (CardBagCfgMgr::Instance().GetDataByID(id)) return true;
    Log::Error("RandomRewardCards 配置错误!info.cardBagId ={}", id);
    return false;
}

int DiamondPrice(const RecruitInfo& info) {
    return info.propType == PropType::Diamond ? std::max(ToInt(info.expendCount), 0) : 0;
}

void Pay(const RecruitInfo& info) {
    if (info.propType == PropType::Rum) {
        Game::user->AddRum(-info.expendCount);
    } else if (info.propType == PropType::Coin) {
        // On an event's island, its own coins.
        Game::islandMgr->GetIsland()->AddCoin(-info.expendCount);
    } else if (const int diamonds = DiamondPrice(info)) {
        Game::user->AddDiamond(-diamonds, kSource);
    } else if (info.propType != PropType::Diamond && info.propType > PropType::None) {
        // A diamond order priced at 0 gets this far, hence the second test for diamonds.
        // Truncating each order never takes more than CanPay checked: two orders at 1.5 take 1 +
        // 1, against a checked total of 3.
        IslandBag().AddBagProp(info.propType, -std::trunc(info.expendCount));
    }
}

}  // namespace

void Recruit::Init(std::shared_ptr<RecruitVo> record, const RecruitCfg& cfg) {
    dataVo = std::move(record);
    dataCfg = &cfg;
}

int Recruit::GetId() const {
    return dataCfg->ID;
}
RecruitType Recruit::GetRecruitType() const {
    return RecruitType{dataCfg->recruitType};
}
int Recruit::GetAccum() const {
    return dataCfg->cpi;
}
int Recruit::GetUnlockStage() const {
    return dataCfg->unlockStage;
}
bool Recruit::IsFree() const {
    return dataCfg->amount == 0;
}
int Recruit::TotalNum() const {
    return dataVo->totalNum;
}
int Recruit::GetFreeNum() const {
    return RecruitMgr::FreeRecruitPreDayCount - dataVo->preDayNum;
}
std::string Recruit::GetKey() const {
    return fmt::format("Recruit_key_{}", dataCfg->recruitType);
}

std::string Recruit::GetName() const {
    return Localization::Get(fmt::format("RecruitType{}", dataCfg->recruitType));
}

// Runs from the full cycle down to 1 and does not reach 0: with a cycle of 10, 23 cards leave 7
// and 30 cards leave 10.
int Recruit::DrawsToGuarantee() const {
    return RecruitMgr::luckDrawCount - TotalNum() % RecruitMgr::luckDrawCount;
}

const char* Recruit::GuaranteedQualityName() const {
    constexpr std::array kQualityNames{"S", "C", "B", "A", "S", "SS"};
    // The clamp keeps the index inside the table: a quality below 0 reads as the first entry, one
    // above 5 as the last.
    return kQualityNames[std::clamp(Tools::GetQulityBySpecialId(dataCfg->luckDraw), 0, 5)];
}

std::string Recruit::GetDesc() const {
    const int left = DrawsToGuarantee();
    const char* quality = GuaranteedQualityName();
    switch (GetRecruitType()) {
        case RecruitType::Free: return Localization::Get("RecruitTypeDesc0");
        case RecruitType::Myth: return Localization::Get("RecruitTypeDesc7");
        case RecruitType::Type:
        case RecruitType::Nation: return Localization::Format("RecruitTip4", left, quality);
        default: return Localization::Format("RecruitTip", left, quality);
    }
}

std::vector<int> Recruit::StipulateRecruitCards() const {
    const CardBagCfg* bag = CardBagCfgMgr::Instance().GetDataByID(dataCfg->cardBagId1);
    if (!IsStipulateRecruit() || !bag || bag->chanceBag.empty()) return {};
    std::vector<int> cards;
    for (const CardChanceCfg& row : CardChanceCfgMgr::Instance().Dict()) {
        // Only the first entry of `chanceBag` counts, and codes above 99 are left out: 42 is
        // listed, 1003 is not.
        if (row.type == bag->chanceType && row.bag == bag->chanceBag[0] &&
            row.pirate <= kLastFeaturedId) {
            cards.push_back(row.pirate);
        }
    }
    return cards;
}

bool Recruit::IsOpened() const {
    return GetRecruitType() == RecruitType::Free ? IsFreeOpened()
                                                 : Game::user->Stage() >= GetUnlockStage();
}

bool Recruit::IsFreeOpened() const {
    // Only on the unlock stage itself do the tasks decide: with an unlock stage of 3, stage 2 is
    // closed and stage 4 open whatever the tasks.
    if (Game::user->Stage() != GetUnlockStage()) return Game::user->Stage() > GetUnlockStage();
    return Game::islandMgr->taskManager->TaskCompletedCount() >=
           RecruitMgr::FreeRecruitTaskLimitNum;
}

bool Recruit::IsCanFreeRecruit() const {
    return GetRecruitType() == RecruitType::Free && IsOpened() && GetFreeCountDown() <= 0 &&
           GetFreeNum() > 0;
}

void Recruit::SetTotalNum(int value) {
    dataVo->totalNum = value;
    Emit(Event::NumChange, value);
}

int64_t Recruit::GetFreeCountDown() const {
    return dataVo->lastRecruitTime + dataCfg->freeInterval - Tools::GetSystemTimeInSeconds();
}

void Recruit::SetLastRecruitTime(int64_t time) {
    dataVo->lastRecruitTime = time;
    Emit(Event::ResetTime, time);
}

int64_t Recruit::GetRefreshCountDown() const {
    return dataVo->refreshTime - Tools::GetSystemTimeInSeconds();
}

void Recruit::TickPerSecond() {
    ResetRefreshCountDown();
    Emit(Event::RefreshCountDown);
}

void Recruit::ResetRefreshCountDown() {
    if (GetRefreshCountDown() >= 0) return;
    if (IsFree()) {
        // A wait that is running goes on past midnight.
        dataVo->preDayNum = 0;
        // Without a new time the countdown would stay negative and the count would be cleared on
        // every tick.
        dataVo->refreshTime = Tools::GetDailyResetTimeInSeconds();
        // Both values stay as they are; the setters are called for their events, so that listeners
        // can read the refilled count.
        SetTotalNum(TotalNum());
        SetLastRecruitTime(dataVo->lastRecruitTime);
    } else if (IsStipulateRecruit()) {
        // shared_from_this throws unless a shared_ptr already owns the pool.
        Game::recruitMgr->RemoveRecruit(shared_from_this());
    }
}

std::string Recruit::FirstOpenKey() const {
    return fmt::format("RecruitOpenTag_{}", dataCfg->recruitType);
}

bool Recruit::IsCanPlayFirstOpenEffect() const {
    const RecruitType type = GetRecruitType();
    // The tag is kept by pool type, so pools of one type share it, and it stays 0 until
    // RecordPlayFirstOpenTag.
    return type != RecruitType::Premium && type != RecruitType::Normal && IsOpened() &&
           Game::user->GetRecordAccum(FirstOpenKey()) == 0;
}

void Recruit::RecordPlayFirstOpenTag() {
    Game::user->AddRecordAccum(FirstOpenKey(), 1);
}

int Recruit::KeysHeld() const {
    const PropType key{dataCfg->tokenId};
    return key == PropType::None ? 0 : ToInt(IslandBag().GetSinglePropByType(key)->Count());
}

RecruitInfo Recruit::SingleOrder() const {
    if (KeysHeld() > 0) return {PropType{dataCfg->tokenId}, 1, 1, dataCfg->cardBagId1};
    const double price = GetRecruitType() == RecruitType::Rum
                             ? Game::recruitMgr->CalcRumRecruitExpendCount()
                             : dataCfg->amount;
    return {PropType{dataCfg->propId}, price, 1, dataCfg->cardBagId1};
}

RecruitInfo Recruit::TenOrder() const {
    // Keys pay for all ten or for none: with 9 keys the order asks ten times the normal price and
    // leaves the keys alone.
    const bool hasKeys = KeysHeld() >= kTenDraw;
    return {PropType{hasKeys ? dataCfg->tokenId : dataCfg->propId},
            static_cast<double>(hasKeys ? kTenDraw : kTenDraw * dataCfg->amount), kTenDraw,
            dataCfg->cardBagId10};
}

bool Recruit::DrawForFree(int count) {
    if (!IsCanFreeRecruit()) return false;
    SetLastRecruitTime(Tools::GetSystemTimeInSeconds());
    // DoRecruit does not look at the daily allowance, so the cut is made here: asked for 5 with 2
    // left, it draws 2.
    DoRecruit(SingleOrder(), std::min(count, GetFreeNum()));
    return true;
}

bool Recruit::CanPay(const RecruitInfo& info, int drawCount) {
    // The orders are priced together: three at 200 need 600. A price of 0, or no currency, passes
    // without a look at any balance.
    const double price = info.expendCount * std::max(drawCount, 0);
    if (price <= 0 || info.propType <= PropType::None) return true;
    switch (info.propType) {
        case PropType::Rum: return Game::user->Rum() >= price;
        case PropType::Diamond: return Game::user->IsDiamondEnough(ToInt(price));
        case PropType::Coin: return Game::islandMgr->GetIsland()->IsCoinEnough(price);
        default:
            return IslandBag().GetSinglePropByType(info.propType)->Count() >= std::trunc(price);
    }
}

void Recruit::DoRecruit(RecruitInfo info, int drawCount) {
    if (!HasCardBag(info.cardBagId)) return;
    if (!CanPay(info, drawCount)) {
        return Log::Warn("A draw at pool {} was refused: {} of prop {} are not held", GetId(),
                         info.expendCount * drawCount, static_cast<int>(info.propType));
    }
    RewardList rewards;
    for (int order = 0; order < drawCount; ++order) {
        // The pool is handed over with the total from before this order; SetTotalNum further down
        // moves it on for the next.
        std::ranges::copy(Game::recruitMgr->RandomRewardCards(*this, info),
                          std::back_inserter(rewards));
        // Counted before SetTotalNum emits NumChange, so a listener that asks GetFreeNum then gets
        // the new number.
        if (IsFree()) dataVo->preDayNum += info.recruitCount;
        Pay(info);
        SetTotalNum(TotalNum() + info.recruitCount);
        ReportToTasks(info.recruitCount);
    }
    Game::rewardMgr->ApplyReward(rewards, kSource);
    Finish(std::move(rewards), drawCount, DiamondPrice(info), info.recruitCount);
}

void Recruit::DoRecruitMax() {
    const PropType ticket{dataCfg->tokenId};
    const int count = KeysHeld();
    if (count <= 0) {
        return Log::Error("DoRecruitMax 道具数量错误! dataCfg.tokenId = {}", dataCfg->tokenId);
    }
    // 23 tickets make two orders of ten and three single ones.
    std::vector<RecruitInfo> orders(count / kTenDraw,
                                    {ticket, kTenDraw, kTenDraw, dataCfg->cardBagId10});
    orders.insert(orders.end(), count % kTenDraw, {ticket, 1, 1, dataCfg->cardBagId1});
    // The orders stand in at most two groups, tens before singles, so the first and the last cover
    // both card bags. This comes before the tickets are taken, so a missing bag costs nothing.
    if (!HasCardBag(orders.front().cardBagId) || !HasCardBag(orders.back().cardBagId)) return;

    ReportToTasks(count);
    IslandBag().AddBagProp(ticket, -count);
    RewardList rewards;
    for (const RecruitInfo& order : orders) {
        std::ranges::copy(Game::recruitMgr->RandomRewardCards(*this, order),
                          std::back_inserter(rewards));
        SetTotalNum(TotalNum() + order.recruitCount);
    }
    Game::rewardMgr->ApplyReward(rewards, kSource);
    // The reveal has room for ten.
    Finish(rewards.size() > kTenDraw ? RewardManager::Merged(rewards) : rewards, count, 0, count);
}

void Recruit::ReportToTasks(int cards) const {
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::RecruitSpecific, dataCfg->recruitType,
                                                cards);
}

void Recruit::Finish(RewardList rewards, int drawCount, int diamonds, int scoredCards) {
    Tools::Shuffle(rewards);
    // Raised before the event is logged, so `drawAllCount` includes these draws.
    Game::user->SetDrawCount(Game::user->DrawCount() + drawCount);

    Json::Array cardIds;
    for (const RewardData& reward : rewards) {
        if (reward.propType != PropType::Card) continue;
        // A merged reward stands for several copies, and each is listed: 3 copies of card 12 add
        // 12, 12, 12. The floor of 0 keeps a negative number from turning into a huge count.
        cardIds.insert(cardIds.end(), std::max(ToInt(reward.propNum), 0), reward.param);
    }
    EventAnalyticsMgr::LogEvent("draw_card", {{"drawCount", drawCount},
                                              {"drawType", dataCfg->recruitType},
                                              {"drawAllCount", Game::user->DrawCount()},
                                              {"drawdCostDiamon", diamonds},
                                              {"cardIds", cardIds}});
    EventAnalyticsMgr::UserSet("DrawCount", Game::user->DrawCount());

    OpenBoxPage::Reveal(GetRecruitType(), rewards);
    // Ten cards at 2 points each add 20; AddScore drops them when no activity is running.
    if (GetAccum() > 0) Game::recruitAccumMgr->GetRecruitAccum().AddScore(scoredCards * GetAccum());
}
