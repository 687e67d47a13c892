/*
 * Pairs each of the user's limited-time pack records with its table row in a `PackLimitTimeData`,
 * and keeps these in `limitTimeDatas`. The user's record map and that list change together and
 * share the record objects, so counting a purchase in one is seen in the other. `Init` rebuilds
 * the list from the records, drops packs whose stage range has passed, then adds newly opened
 * ones; a stage change empties both and offers afresh. A purchase runs from `Buy` through the
 * store's callback to `BuySuccess`.
 */
#include "shop/packs/pack_limit_time_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "config/localization.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"

// Keeps a pointer to the row, so the row must outlive this object. `isCanShow` calls `IsCanBuy`,
// which reads the members `dataVo` and `dataCfg`; they must stay declared before it in the class,
// since members are initialised in declaration order.
PackLimitTimeData::PackLimitTimeData(std::shared_ptr<PackLimitTimeVo> dataVo,
                                     const PackLimitTimeCfg& dataCfg)
    : dataVo(std::move(dataVo)),
      dataCfg(&dataCfg),
      rewards(Game::rewardMgr->ParseReward(dataCfg.propId, dataCfg.num, dataCfg.param, false)),
      isCanShow(IsCanBuy()) {}

bool PackLimitTimeData::IsCanBuy() const {
    return dataVo->buyCount < dataCfg->limit;
}

bool PackLimitTimeData::IsActiveByStage() const {
    const int stage = Game::user->Stage();
    return dataCfg->startStage <= stage && stage <= dataCfg->endStage;
}

int64_t PackLimitTimeData::GetCountdown() const {
    // An offer created at 1000 with a refresh time of 3600 has 3000 seconds left at 1600.
    return dataVo->createTime + dataCfg->refreshTime - Tools::GetSystemTimeInSeconds();
}

std::string PackLimitTimeData::GetLimitDesc() const {
    return fmt::format("{}/{}", dataCfg->limit - dataVo->buyCount, dataCfg->limit);
}

std::string PackLimitTimeData::GetName() const {
    return Localization::Get(dataCfg->name);
}

RewardList PackLimitTimeData::GetShowItems() const {
    RewardList shown;
    for (const RewardData& reward : rewards) {
        if (reward.propType != PropType::EquipExp) shown.push_back(reward);
    }
    return shown;
}

// Null before the first purchase and for an index outside the rewards. The pointer holds only
// until the next `BuySuccess`, which clears the map.
const RewardList* PackLimitTimeData::GetRealRewardByIndex(int index) const {
    const auto found = realRewards.find(index);
    return found == realRewards.end() ? nullptr : &found->second;
}

void PackLimitTimeData::BuySuccess() {
    realRewards.clear();
    RewardList paid;
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const RewardData& reward = rewards[i];
        // Each box is drawn once here and the draw is kept under the reward's position, so the
        // page that asks by index sees exactly what is paid below.
        realRewards[i] =
            reward.propType == PropType::BoxRandomProp
                ? Game::rewardMgr->GetBoxPropRandomReward(reward.param, int(reward.propNum))
                : RewardList{reward};
        paid.insert(paid.end(), realRewards[i].begin(), realRewards[i].end());
    }
    Game::rewardMgr->ApplyReward(paid, "PackLimitTime");
    // `isCanShow` is left as it was, so a pack that has just reached its limit stays listed until
    // `ResetShowState`.
    ++dataVo->buyCount;
}

void PackLimitTimeMgr::Buy(const std::shared_ptr<PackLimitTimeData>& pack,
                           std::function<void()> onPaid) {
    if (!pack || !pack->IsCanBuy() || pack->GetCountdown() <= 0) return;
    // The callback holds its own share of the pack, so a stage change that empties the list in the
    // meantime does not destroy it before it is paid.
    IAPMgr::Purchase(pack->GetDataCfg().productId, pack->GetDataCfg().price,
                     [pack, onPaid = std::move(onPaid)](bool) {
                         pack->BuySuccess();
                         if (onPaid) onPaid();
                     });
}

void PackLimitTimeMgr::Init() {
    InitDatas();
    CheckNewDatas();
}

void PackLimitTimeMgr::InitDatas() {
    limitTimeDatas.clear();
    auto& dataVos = Game::user->PackLimitTimeVos();
    for (const std::string& id : dataVos.Keys()) {
        const PackLimitTimeCfg* row = PackLimitTimeCfgMgr::Instance().GetDataByID(id);
        if (!row) {
            // Offers come and go with the tables; one that is no longer sold goes with its row.
            Log::Warn("A limited-time pack {} is no longer sold, and leaves the offers", id);
            dataVos.Remove(id);
            continue;
        }
        limitTimeDatas.push_back(std::make_shared<PackLimitTimeData>(*dataVos.Find(id), *row));
    }
    CheckRemoveOutStage();
}

void PackLimitTimeMgr::CheckRemoveOutStage() {
    auto& dataVos = Game::user->PackLimitTimeVos();
    // Runs from the back because erasing shifts later elements down: with packs 0 to 2, erasing 1
    // moves 2 into its place, and 2 has already been checked.
    for (int i = std::ssize(limitTimeDatas) - 1; i >= 0; --i) {
        if (limitTimeDatas[i]->IsActiveByStage()) continue;
        dataVos.Remove(limitTimeDatas[i]->GetDataCfg().id);
        limitTimeDatas.erase(limitTimeDatas.begin() + i);
    }
}

void PackLimitTimeMgr::CheckNewDatas() {
    auto& dataVos = Game::user->PackLimitTimeVos();
    const int stage = Game::user->Stage();
    for (const PackLimitTimeCfg& row : PackLimitTimeCfgMgr::Instance().Dict()) {
        // Both ends of the stage range count. A record that exists blocks a new one even when its
        // time is over or it is sold out, so calling this again at the same stage does not renew
        // an offer.
        if (stage < row.startStage || stage > row.endStage || dataVos.ContainsKey(row.id)) continue;
        auto record = std::make_shared<PackLimitTimeVo>();
        record->id = row.id;
        record->createTime = Tools::GetSystemTimeInSeconds();
        dataVos.Add(row.id, record);
        limitTimeDatas.push_back(std::make_shared<PackLimitTimeData>(record, row));
    }
}

void PackLimitTimeMgr::StageChange() {
    // The records must go first, or `CheckNewDatas` would skip the packs that are still in range
    // and their old start times and purchase counts would live on.
    ClearAll();
    CheckNewDatas();
}

void PackLimitTimeMgr::ClearAll() {
    limitTimeDatas.clear();
    Game::user->PackLimitTimeVos().Clear();
}

std::vector<std::shared_ptr<PackLimitTimeData>> PackLimitTimeMgr::GetLimitTimeDatas() const {
    std::vector<std::shared_ptr<PackLimitTimeData>> listed;
    for (const auto& pack : limitTimeDatas) {
        if (pack->IsCanShow() && pack->GetCountdown() > 0) listed.push_back(pack);
    }
    return listed;
}

void PackLimitTimeMgr::ResetShowState() {
    for (auto pack = limitTimeDatas.rbegin(); pack != limitTimeDatas.rend(); ++pack) {
        (*pack)->ResetShowState();
    }
}

int64_t PackLimitTimeMgr::GetLongestCountdown() const {
    int64_t longest = 0;
    for (const auto& pack : GetLimitTimeDatas()) longest = std::max(longest, pack->GetCountdown());
    return longest;
}
