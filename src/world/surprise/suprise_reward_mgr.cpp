/*
 * Decides when a surprise gift comes, what it holds and what a claim pays. A tick each second
 * leads to a weighted roll; the roll's result fills rewardDatas if it comes by boat, and SetOff
 * then records the type and starts the carrier. While supriseRewardType is not None no new gift is
 * rolled, and HideSupriseReward is the one way back to None. Daily counts live in a bound record,
 * so Init must run before counts are kept.
 */
#include "world/surprise/suprise_reward_mgr.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/random.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui_page.h"
#include "world/surprise/carriers.h"
#include "world/surprise/suprise_reward_vo.h"

namespace {

// One entry of the roll: a kind drops out once its recorded count reaches the limit, and its
// weight then leaves the total.
struct Kind {
    SupriseRewardType type;
    int weight;
    int limit;
};

/// The kinds that a roll can give, in the order the roll walks them. The high-value box has a
/// limit and a dialog, but no weight: no roll brings it.
constexpr std::array kRolledKinds{
    Kind{SupriseRewardType::Coins, SupriseRewardMgr::RewardWeightCfg[0],
         SupriseRewardMgr::CoinsLimit},
    Kind{SupriseRewardType::Rum, SupriseRewardMgr::RewardWeightCfg[1], SupriseRewardMgr::RumLimit},
    Kind{SupriseRewardType::SkillPoint, SupriseRewardMgr::RewardWeightCfg[2],
         SupriseRewardMgr::SkillPointLimit},
};

// The diamond claims of the boxes: {multiple, diamonds}.
constexpr SupriseRewardMgr::DiamondClaim kEventRumClaim{5, 20};
// Applies on an event stage to types other than Rum and HighValue.
constexpr SupriseRewardMgr::DiamondClaim kEventBoxClaim{1, 10};
constexpr SupriseRewardMgr::DiamondClaim kRumClaim{3, 10};
constexpr SupriseRewardMgr::DiamondClaim kSkillPointClaim{2, 20};
constexpr SupriseRewardMgr::DiamondClaim kRareBoxClaim{1, 10};
// Replaces only the multiple of kRareBoxClaim; the price stays at 10 diamonds.
constexpr int kVipPremiumTicketsMultiple = 3;

int LimitOf(SupriseRewardType type) {
    switch (type) {
        case SupriseRewardType::Coins: return SupriseRewardMgr::CoinsLimit;
        case SupriseRewardType::Rum: return SupriseRewardMgr::RumLimit;
        case SupriseRewardType::SkillPoint: return SupriseRewardMgr::SkillPointLimit;
        case SupriseRewardType::HighValue: return SupriseRewardMgr::HighValueLimit;
        // Zero tells GetRemainingCount that the kind has no allowance at all.
        default: return 0;
    }
}

// Picks by weight among the first kindsConsidered entries, which must not exceed the table. With
// weights 3, 2 and 5 the total is 10; a draw of 4.2 passes the sum 3 and stops at 5, giving Rum.
// Once Coins reaches its limit, the total falls to 7 and the other two share its odds.
SupriseRewardType Roll(const SupriseReward& counts, size_t kindsConsidered) {
    std::vector<Kind> candidates;
    for (size_t i = 0; i < kindsConsidered; ++i) {
        const Kind& kind = kRolledKinds[i];
        if (counts.GetRecordRewardCount(kind.type) < kind.limit && kind.weight > 0) {
            candidates.push_back(kind);
        }
    }
    if (candidates.empty()) return SupriseRewardType::None;
    int total = 0;
    for (const Kind& kind : candidates) total += kind.weight;
    const float r = Random::Value() * static_cast<float>(total);
    int sum = 0;
    for (const Kind& kind : candidates) {
        sum += kind.weight;
        if (static_cast<float>(sum) >= r) return kind.type;
    }
    // Gives a result even if the draw should come out above the total.
    return candidates.back().type;
}

}  // namespace

// The daily counts

void SupriseReward::Init(SupriseRewardVo& vo) {
    // Must come before dataVo changes, because Clear unregisters the counters of the old record.
    // The new record is held by plain pointer, so it has to outlive the binding.
    Clear();
    dataVo = &vo;
    for (auto& [kind, counter] : dataVo->dictDailyTimeCounters) {
        // An empty slot gets a counter here, so that the next line can dereference it.
        if (!counter) counter = std::make_shared<DailyTimeCounterVo>();
        TimeAutoReset::AddToTimeAutoReset(*counter);
    }
}

void SupriseReward::Clear() {
    if (!dataVo) return;
    // Stops the timed resets only; the counts stay in the record.
    for (auto& [kind, counter] : dataVo->dictDailyTimeCounters) {
        if (counter) TimeAutoReset::Remove(*counter);
    }
    dataVo = nullptr;
}

int SupriseReward::GetRecordRewardCount(SupriseRewardType rewardType) const {
    // An unbound record and a kind never counted both read as zero.
    if (!dataVo) return 0;
    const auto counter = dataVo->dictDailyTimeCounters.Get(static_cast<int>(rewardType));
    return counter ? counter->Count() : 0;
}

void SupriseReward::AddRecordRewardCount(SupriseRewardType rewardType) {
    if (!dataVo) return;
    // Taken by reference, so that a counter made below lands in the record itself.
    auto& counter = dataVo->dictDailyTimeCounters[static_cast<int>(rewardType)];
    if (!counter) {
        counter = std::make_shared<DailyTimeCounterVo>();
        // Init registered only the counters that existed then, so one made later must join the
        // timed reset here.
        TimeAutoReset::AddToTimeAutoReset(*counter);
    }
    counter->SetCount(counter->Count() + 1);
    Game::user->MarkDataDirty();
}

// Rolling and sending out

void SupriseRewardMgr::Init(SupriseRewardVo& vo) {
    supriseReward.Init(vo);
    // The exchange returns the old flag, so only the first Init seeds the stream. Binding another
    // record later does not restart the sequence.
    if (!std::exchange(isChanceSeeded, true)) {
        chance = RandomStream(static_cast<uint64_t>(Tools::GetSystemTimeInSeconds()));
    }
}

bool SupriseRewardMgr::IsOpenFunc() const {
    return Game::user->Stage() >= UnLockStage && !Game::islandMgr->IsNewWorldModel();
}

void SupriseRewardMgr::TickPerSecond() {
    // The count pauses rather than resets while a gift is out or the feature is closed.
    if (!IsOpenFunc() || IsCanShowSupriseReward()) return;
    // The sixtieth counted second is the one that rolls.
    if (++totalSec < RewardIntervalSec) return;
    // Reset before the roll, so a roll that gives nothing also waits a full minute for the next.
    totalSec = 0;
    // Lives until the tick returns, so the roll and the draws made while setting off the carrier
    // fall within it.
    const RandomScope scope(chance);
    if (Game::IsNormalStage()) {
        CheckNoramlStage();
    } else if (Game::IsEventStage()) {
        CheckEventStage();
    }
}

SupriseRewardType SupriseRewardMgr::RandomSupriseRewardType() const {
    return Roll(supriseReward, kRolledKinds.size());
}

// Relies on Coins and Rum being the first two entries of kRolledKinds. With both under their
// limits the odds are 3 to 2.
SupriseRewardType SupriseRewardMgr::RandomSupriseRewardTypeByEvent() const {
    // An event's boat brings its own rum, and nothing else.
    return Roll(supriseReward, 2);
}

void SupriseRewardMgr::CheckNoramlStage() {
    SendOut(RandomSupriseRewardType());
}

void SupriseRewardMgr::SendOut(SupriseRewardType type) {
    int box = 0;
    switch (type) {
        case SupriseRewardType::None: return;
        // Coins need no box: GetCarriageReward works out their amount at the time of the claim.
        case SupriseRewardType::Coins: return SetOff(type);
        case SupriseRewardType::Rum: box = BoxPropRumId; break;
        case SupriseRewardType::SkillPoint: box = BoxPropSkillPointId; break;
        case SupriseRewardType::HighValue: box = BoxPropHighValueId; break;
    }
    // Filled before SetOff, because the box has to be there once the boat can be tapped. If the
    // box is empty, supriseRewardType is left alone and the minute count goes on.
    rewardDatas = Game::rewardMgr->GetBoxPropRandomReward(box, 1);
    // An empty box would send a boat that nobody could claim.
    if (rewardDatas.empty()) return Log::Error("The surprise box {} holds nothing", box);
    SetOff(type);
}

void SupriseRewardMgr::CheckEventStage() {
    const SupriseRewardType type = RandomSupriseRewardTypeByEvent();
    if (type == SupriseRewardType::Rum) {
        const EventBase* event = Game::eventMgr->GetCurEvent();
        // A casino event brings rum worth 720 seconds of production; another event, or none,
        // brings one recruit ticket. The type stays Rum either way, so the ticket too counts
        // towards the rum limit and takes the event rum's diamond rate.
        if (event && event->IsEventTypeCasino()) {
            const BigDouble rum =
                Game::islandMgr->GetIsland()->CalcRumSpeedBaseTarget(RewardRumTime);
            rewardDatas = {RewardData(PropType::Rum, rum)};
        } else {
            rewardDatas = {RewardData(PropType::EventPeachCityRecruitTicket, 1.0)};
        }
    }
    if (type != SupriseRewardType::None) SetOff(type);
}

void SupriseRewardMgr::SetOff(SupriseRewardType type) {
    // Set before the carrier starts, since a carriage that cannot set off calls HideSupriseReward,
    // which must be the last to write the type.
    supriseRewardType = type;
    if (type == SupriseRewardType::Coins) {
        // Without a road the gift could never end, and no other would come.
        if (!Carriage::Show()) HideSupriseReward();
        return;
    }
    FlyBoart::Show();
}

// Claims and finished routes all end here. The type is cleared before the event goes out, so
// listeners already read None. The rewardDatas are kept until the next box replaces them.
void SupriseRewardMgr::HideSupriseReward() {
    supriseRewardType = SupriseRewardType::None;
    Emit(Event::SupriseRewardStatusChange);
    Carriage::Hide();
    FlyBoart::Hide();
}

// Claiming

void SupriseRewardMgr::ShowSupriseRewardDialog() const {
    switch (supriseRewardType) {
        case SupriseRewardType::Rum:
        case SupriseRewardType::SkillPoint: UIPage::ShowPage("SupriseRewardRumDialog"); return;
        case SupriseRewardType::HighValue: UIPage::ShowPage("SupriseRewardHighValueDialog"); return;
        case SupriseRewardType::Coins: UIPage::ShowPage("SupriseRewardCoinsDialog"); return;
        case SupriseRewardType::None: return;
    }
}

std::optional<RewardData> SupriseRewardMgr::GetRewardData() const {
    if (rewardDatas.empty()) {
        Log::Error("奖励数据错误");
        return std::nullopt;
    }
    // Only the first reward of the box is offered.
    return rewardDatas.front();
}

RewardData SupriseRewardMgr::GetCarriageReward() const {
    RewardData reward =
        Game::rewardMgr->ParseSingleReward(static_cast<int>(PropType::PerSecondCoins), RewardNum, 0)
            .value_or(defautReward);
    reward.propNum = std::max(reward.propNum, defautReward.propNum);
    return reward;
}

// Leaves the carriage out; Carriage::OnClicked ends the gift right after this call.
void SupriseRewardMgr::CollectCarriageRewards() {
    const RewardData reward = GetCarriageReward();
    Game::rewardMgr->ApplyReward(
        reward, "SupriseReward_" + std::to_string(static_cast<int>(PropType::PerSecondCoins)));
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::ClickIslandMoveObject, BigDouble(1));
    // Coins that the player tapped for, which no absence pays again.
    Game::user->MarkDataDirty();
}

std::optional<RewardData> SupriseRewardMgr::ClaimCarriage(bool isAfterAdvert) {
    // The carriage drives on behind its dialog, so the gift may have ended before the player
    // claims.
    if (supriseRewardType != SupriseRewardType::Coins) return std::nullopt;
    RewardData reward = GetCarriageReward();
    // Multiplied after the floor is applied, so an advert pays at least 5000.
    if (isAfterAdvert) reward.propNum *= CarriageAdvertMultiple;
    Game::rewardMgr->ApplyReward(reward, SourceOf(reward));
    HideSupriseReward();
    // The kind is named outright because HideSupriseReward has just set supriseRewardType to None.
    AddRecordRewardCount(SupriseRewardType::Coins);
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::ClickIslandMoveObject, BigDouble(1));
    Game::user->Save();
    return reward;
}

SupriseRewardMgr::DiamondClaim SupriseRewardMgr::DiamondClaimOf(const RewardData& box,
                                                                SupriseRewardType type) {
    // Tested before the event stage, so the rare box costs the same on every island.
    if (type == SupriseRewardType::HighValue) {
        const bool isVipTickets =
            box.propType == PropType::PremiumRecruitTicket && Game::user->IsVip();
        DiamondClaim claim = kRareBoxClaim;
        if (isVipTickets) claim.multiple = kVipPremiumTicketsMultiple;
        return claim;
    }
    if (Game::IsEventStage())
        return type == SupriseRewardType::Rum ? kEventRumClaim : kEventBoxClaim;
    return type == SupriseRewardType::SkillPoint ? kSkillPointClaim : kRumClaim;
}

// The type comes from the caller and not from supriseRewardType, so an open dialog can still claim
// after the boat has left. The box is a copy, so the multiple never touches the caller's own.
std::optional<RewardData> SupriseRewardMgr::ClaimBox(RewardData box, SupriseRewardType type,
                                                     bool isForDiamonds) {
    // Without diamonds the default claim applies, once the box for nothing, and the payment below
    // is skipped.
    const DiamondClaim claim = isForDiamonds ? DiamondClaimOf(box, type) : DiamondClaim{};
    if (claim.diamonds > 0) {
        // Checked before anything changes, so a refusal leaves the gift out and unclaimed.
        if (!Game::user->IsDiamondEnough(claim.diamonds, true, false)) return std::nullopt;
        Game::user->AddDiamond(-claim.diamonds, SourceOf(box));
    }
    // Skill points on a normal island use {2, 20}: a box of 30 pays 60 for 20 diamonds.
    box.propNum *= claim.multiple;
    Game::rewardMgr->ApplyReward(box, SourceOf(box));
    HideSupriseReward();
    AddRecordRewardCount(type);
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::GetFlySupriseReward, BigDouble(1));
    Game::user->Save();
    return box;
}

std::string SupriseRewardMgr::SourceOf(const RewardData& reward) {
    return "SupriseReward_" + std::to_string(static_cast<int>(reward.propType));
}

int SupriseRewardMgr::GetRemainingCount(SupriseRewardType rewardType) const {
    const int limit = LimitOf(rewardType);
    // With a limit of 5 and 2 recorded, 3 remain.
    return limit == 0 ? 0 : limit - supriseReward.GetRecordRewardCount(rewardType);
}

void SupriseRewardMgr::AddRecordRewardCount(SupriseRewardType rewardType) {
    supriseReward.AddRecordRewardCount(rewardType);
}

const Sprite* SupriseRewardMgr::GetShowIcon() const {
    if (!Game::IsEventStage()) return nullptr;
    const EventBase* event = Game::eventMgr->GetCurEvent();
    // Asks for the type that is out now, so the icon has to be fetched before HideSupriseReward
    // clears it.
    return event ? event->GetSupriseRewardIcon(static_cast<int>(supriseRewardType)) : nullptr;
}
