/*
 * Runs the login pack through one record in the user's data, `dataVo`, and the row it names,
 * `dataCfg`. `CheckFindNewPack` drops an expired offer, picks a row for an empty record and binds
 * the row; when no pack is usable it works out the next window for the base class. `Buy` only
 * marks the record as bought, and rewards are paid one by one by `ClaimReward`. `claimCount` is
 * both the number of claims made and the number of the next one. `Init` must come first, since
 * most methods use `dataVo` unchecked.
 */
#include "shop/packs/pack_login_mgr.h"

#include <algorithm>
#include <limits>

#include "activities/activity_state.h"
#include "base/log.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"

namespace {

// `GetProductId` returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoProduct;

void Clear(PackLoginVo& record) {
    // The last claim's day stays, and so does the unused record of claims.
    record.id.clear();
    // With zero here, the first claim is due as soon as the next pack is bought.
    record.claimTime = 0;
    record.claimCount = 0;
    record.endTime = 0;
    record.endStage = 0;
    record.isBuyTag = false;
}

}  // namespace

void PackLoginMgr::Init() {
    dataVo = &Game::user->PackLoginVo();
    dataCfg = nullptr;
    FindNewPack();
}

void PackLoginMgr::FindNewPack() {
    CheckFindNewPack();
}

void PackLoginMgr::CheckFindNewPack() {
    if (IsEnded()) {
        Clear(*dataVo);
        Emit(Event::ClaimStateChange);
    }
    if (dataVo->id.empty()) {
        const int64_t now = Tools::GetSystemTimeInSeconds();
        const int stage = Game::user->Stage();
        // The loop does not stop at a match, so when several rows are open the last one in table
        // order is taken.
        for (const PackLoginCfg& row : PackLoginCfgMgr::Instance().Dict()) {
            if (row.startTime > now || now >= row.endTime) continue;
            // The end stage is excluded here: a row from 3 to 6 is offered on stages 3, 4 and 5.
            if (row.startStage > stage || stage >= row.endStage) continue;
            dataVo->id = row.id;
            dataVo->endTime = row.endTime;
            dataVo->endStage = row.endStage;
        }
    }
    if (!dataVo->id.empty()) {
        dataCfg = PackLoginCfgMgr::Instance().GetDataByID(dataVo->id);
        // Leaves before the coming window is worked out, as the base class looks at it only while
        // no pack is active.
        if (dataCfg) return Emit(Event::ClaimStateChange);
        // Without its row the pack rests, and pays on when the row returns. One that was bought
        // is paid for and kept whatever its sale's end; one on sale is let go after that end.
        const int64_t end =
            dataVo->isBuyTag ? std::numeric_limits<int64_t>::max() : dataVo->endTime;
        if (!KeepsRecordWithoutRow("Login pack", dataVo->id, end)) Clear(*dataVo);
        Emit(Event::ClaimStateChange);
    }
    comingInfo = FindNextComingSoonInfo();
}

ComingSoonInfo PackLoginMgr::FindNextComingSoonInfo() const {
    std::vector<PackTimeStageInfo> windows;
    for (const PackLoginCfg& row : PackLoginCfgMgr::Instance().Dict()) {
        windows.push_back(
            {.StartTime = row.startTime, .EndTime = row.endTime, .StartStage = row.startStage});
    }
    return PackTimeStageInfo::FindComingSoonInfo(windows);
}

void PackLoginMgr::TickPerSecond() {
    PackMgrBase::TickPerSecond();
    if (HasPackLogin()) Emit(Event::ClaimStateChange);
}

bool PackLoginMgr::HasPackLogin() const {
    // The id is tested as well as the row because `dataCfg` can still point to the previous row
    // after the record was cleared. Claims are numbered from 0 to `dailyReqAccum` inclusive, so a
    // value of 7 means eight claims, and the pack is done when `claimCount` reaches 8.
    return dataVo && !dataVo->id.empty() && dataCfg && dataVo->claimCount <= dataCfg->dailyReqAccum;
}

bool PackLoginMgr::IsEnded() const {
    return !dataVo->id.empty() && !dataVo->isBuyTag &&
           Tools::GetSystemTimeInSeconds() >= dataVo->endTime;
}

bool PackLoginMgr::IsCanClaimReward() const {
    // `claimTime` holds the moment after which the next claim is due, not the moment of the last
    // one.
    return HasPackLogin() && dataVo->isBuyTag &&
           dataVo->claimTime < Tools::GetSystemTimeInSeconds();
}

bool PackLoginMgr::IsClaimAllReward() const {
    return dataCfg && dataVo->claimCount > dataCfg->dailyReqAccum;
}

void PackLoginMgr::BuySuccessed() {
    dataVo->isBuyTag = true;
    Emit(Event::ClaimStateChange);
}

void PackLoginMgr::Buy(std::function<void()> onPaid) {
    if (!IsActive() || IsBuyTag()) return;
    IAPMgr::Purchase(GetProductId(), GetPrice(), [onPaid = std::move(onPaid)](bool) {
        Game::packLoginMgr->BuySuccessed();
        if (onPaid) onPaid();
    });
}

bool PackLoginMgr::ClaimReward() {
    if (!IsCanClaimReward()) return false;
    dataVo->claimTime = Tools::GetDailyResetTimeInSeconds();
    // Read before the count goes up, since `claimCount` is the number of the claim being paid;
    // afterwards it already names the next.
    const std::optional<RewardList> rewards = GetRewardDatas(dataVo->claimCount);
    ++dataVo->claimCount;
    dataVo->claimDateKey = Tools::GetDateKey();
    if (rewards && !rewards->empty()) Game::rewardMgr->ApplyReward(*rewards, "PackLogin");
    Emit(Event::ClaimStateChange);
    // Must be tested before `Clear`, which sets the count back to 0. The search that follows may
    // take a new pack at once, so listeners to `ClaimAllReward` may already find the next pack in
    // the record.
    if (IsClaimAllReward()) {
        Clear(*dataVo);
        CheckFindNewPack();
        Emit(Event::ClaimAllReward);
    }
    // Comes last so that one save covers the reward, the moved count and any new pack.
    Game::user->Save();
    return true;
}

std::optional<RewardList> PackLoginMgr::GetRewardDatas(int claimCount) const {
    // With `dailyReqDaily` 6 and `dailyReqAccum` 7, claim 0 pays the first set, claims 1 to 6 the
    // second and claim 7 the third; 8 gives no value.
    if (!dataCfg || claimCount < 0 || claimCount > dataCfg->dailyReqAccum) return std::nullopt;
    const PackLoginCfg& row = *dataCfg;
    if (claimCount == 0) return Game::rewardMgr->ParseReward(row.propId, row.num, row.param, true);
    if (claimCount <= row.dailyReqDaily) {
        return Game::rewardMgr->ParseReward(row.propId1, row.num1, row.param1, true);
    }
    return Game::rewardMgr->ParseReward(row.propId2, row.num2, row.param2, true);
}

std::optional<RewardList> PackLoginMgr::GetAccumRewardDatas() const {
    return GetRewardDatas(GetAccumRewardDay());
}

const std::string& PackLoginMgr::GetProductId() const {
    return dataCfg ? dataCfg->productId : kNoProduct;
}

float PackLoginMgr::GetPrice() const {
    return dataCfg ? dataCfg->price : 0;
}

int PackLoginMgr::GetClaimCount() const {
    return dataVo->claimCount;
}

int PackLoginMgr::GetMaxClaimCount() const {
    return dataCfg ? dataCfg->dailyReqAccum : 0;
}

int PackLoginMgr::GetDailyRewardDay() const {
    return dataCfg ? dataCfg->dailyReqDaily : 0;
}

bool PackLoginMgr::IsBuyTag() const {
    return dataVo->isBuyTag;
}

int PackLoginMgr::GetCanClaimDailyRewardCount() const {
    // The 1 makes up for claim 0, which is not a daily one: with 6 daily rewards and `claimCount`
    // 3, two daily ones are paid and 4 remain. The floor of 0 covers a missing row, where the day
    // count is 0.
    return std::max(GetDailyRewardDay() - dataVo->claimCount + 1, 0);
}

int64_t PackLoginMgr::GetCoundown() const {
    return dataVo->endTime - Tools::GetSystemTimeInSeconds();
}
