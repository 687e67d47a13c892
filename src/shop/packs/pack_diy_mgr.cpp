/*
 * Runs a gift whose cells the player fills slot by slot. The stored record holds the cells, picks
 * and counts; PackDiyMgr builds a PackDiyData model over each stored cell that has a config row,
 * and the models write picks and purchases straight back into the record. Init must come first,
 * since it sets the record pointer. FindNewPack drops an ended gift, while a stage change only
 * looks for a new one when none is stored. Paid and free cells both end in ClaimRewards.
 */
#include "shop/packs/pack_diy_mgr.h"

#include <algorithm>

#include "activities/activity_state.h"
#include "base/log.h"
#include "config/localization.h"
#include "config/shop_tables.h"
#include "rewards/reward_manager.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_vo.h"
#include "shop/purchase/iap_mgr.h"

namespace {

const PackDiyRewardCfg* SlotOf(const PackDiyCfg& cell, int index) {
    // Callers get null for an index outside the slots and handle it along with a row that is not
    // found. With rewardInfo {7, 9}, index 1 looks up "9" and index 2 gives null.
    if (index < 0 || index >= std::ssize(cell.rewardInfo)) return nullptr;
    return PackDiyRewardCfgMgr::Instance().GetDataByID(std::to_string(cell.rewardInfo[index]));
}

}  // namespace

RewardData PackDiyData::GetFixedReward() const {
    return RewardData(PropType::Diamond, dataCfg->rewardFixed, 0);
}

const Sprite* PackDiyData::GetFixedRewardIcon() const {
    return ResMgr::GetPackIcon(dataCfg->rewardFixedIcon);
}

std::array<RewardList, 2> PackDiyData::GetChooseRewards(int index) const {
    const PackDiyRewardCfg* slot = SlotOf(*dataCfg, index);
    if (!slot) return {};
    RewardList first = Game::rewardMgr->ParseReward(slot->propId, slot->num, slot->param, true);
    // A slot of captains offers one list alone.
    RewardList second = slot->propId1.empty() ? RewardList{}
                                              : Game::rewardMgr->ParseReward(
                                                    slot->propId1, slot->num1, slot->param1, true);
    return {RewardManager::MegerRewards(first), RewardManager::MegerRewards(second)};
}

int PackDiyData::GetRewardType(int index) const {
    const PackDiyRewardCfg* slot = SlotOf(*dataCfg, index);
    return slot ? slot->resType : 0;
}

const RewardData* PackDiyData::GetRewardData(int index) const {
    return dataVo->selectRecord.Find(index);
}

const std::vector<int>& PackDiyData::GetRewardInfo() const {
    return dataCfg->rewardInfo;
}

float PackDiyData::GetPrice() const {
    return dataCfg->price;
}

const std::string& PackDiyData::GetProductId() const {
    return dataCfg->productID;
}

const std::string& PackDiyData::GetId() const {
    return dataCfg->id;
}

std::string PackDiyData::GetBuyCountDesc() const {
    return Localization::Format("PackBuyCount_bought",
                                fmt::format("{}/{}", dataVo->buyCount, dataCfg->limitCount));
}

bool PackDiyData::IsCanBuy() const {
    return dataVo->buyCount < dataCfg->limitCount;
}

bool PackDiyData::IsScelectAll() const {
    // Compares counts only, so it relies on picks being stored under the slots' own indexes.
    // Picking again for a slot overwrites its entry: with three slots, picks for 0, 1 and 1 still
    // count as two.
    return dataVo->selectRecord.Count() == std::ssize(dataCfg->rewardInfo);
}

void PackDiyData::ChooseReward(int index, const RewardData& rewardData) {
    dataVo->selectRecord[index] = rewardData;
    Emit(Event::ChooseReward);
}

bool PackDiyData::IsChoose(int chooseIndex, const RewardData& rewardData) const {
    const RewardData* pick = GetRewardData(chooseIndex);
    if (!pick || pick->propType != rewardData.propType) return false;
    // Amounts are never compared. A picked card with param 12 does not match a card with param 15,
    // while two diamond rewards match whatever their params.
    const bool isOneOfAKind =
        rewardData.propType == PropType::Equip || rewardData.propType == PropType::Card;
    return !isOneOfAKind || pick->param == rewardData.param;
}

RewardList PackDiyData::GetRewards() const {
    return dataVo->selectRecord.Values();
}

void PackDiyData::ClaimRewards() {
    const RewardList rewards = GetRewards();
    // Counted before the event below, so its listeners already see this claim in the count when
    // they ask IsCanBuy.
    ++dataVo->buyCount;
    Game::rewardMgr->ApplyReward(rewards, "PackDiy");
    Game::rewardMgr->ApplyReward(GetFixedReward(), "PackDiy");
    if (IsFree()) Game::packDiyMgr->ClaimFreeReward();
}

bool PackDiyData::ClaimFree() {
    if (!IsFree() || !IsCanBuy() || !IsScelectAll()) return false;
    ClaimRewards();
    Game::user->Save();
    return true;
}

void PackDiyMgr::Buy(const std::shared_ptr<PackDiyData>& cell, std::function<void()> onPaid) {
    if (!cell || !cell->IsCanBuy() || !cell->IsScelectAll()) return;
    IAPMgr::Purchase(cell->GetProductId(), cell->GetPrice(),
                     [cell, onPaid = std::move(onPaid)](bool) {
                         cell->ClaimRewards();
                         if (onPaid) onPaid();
                     });
}

void PackDiyMgr::Init() {
    packDiyVo = &Game::user->PackDiyVo();
    FindNewPack();
}

void PackDiyMgr::FindNewPack() {
    // Clearing comes first, so the search below can store the next gift in the same call. The old
    // models stand until BuildCells compares them with the record.
    if (HasDiyGift() && IsEnded()) {
        packDiyVo->cellVos.clear();
        packDiyVo->endTime = 0;
        packDiyVo->endStage = 0;
    }
    FindNewDiyGift();
    comingInfo = FindNextComingSoonInfo();
}

void PackDiyMgr::FindNewDiyGift() {
    if (!HasDiyGift()) {
        const int64_t now = Tools::GetSystemTimeInSeconds();
        const int stage = Game::user->Stage();
        for (const PackDiyCfg& row : PackDiyCfgMgr::Instance().Dict()) {
            if (row.startTime > now || now >= row.endTime) continue;
            if (row.startStage > stage || stage >= row.endStage) continue;
            // Every open row becomes a cell, but the first one sets the end for the whole gift:
            // rows ending at 500 and 800, in that order, give a gift that ends at 500.
            if (packDiyVo->cellVos.empty()) {
                packDiyVo->endTime = row.endTime;
                packDiyVo->endStage = row.endStage;
            }
            auto cell = std::make_shared<PackDiyCellVo>();
            cell->id = row.id;
            packDiyVo->cellVos.push_back(std::move(cell));
        }
    }
    BuildCells();
    Emit(Event::DataChange);
}

void PackDiyMgr::BuildCells() {
    // The models follow the cells that are stored, also when another gift took their place.
    const bool isSame = std::ranges::equal(
        cellDatas, packDiyVo->cellVos,
        [](const auto& model, const auto& cell) { return model->GetId() == cell->id; });
    if (isSame) return;
    cellDatas.clear();
    freePackDiyData.reset();
    // A cell without its row rests, with its choice and purchase, until the row returns.
    std::erase_if(packDiyVo->cellVos, [this](const std::shared_ptr<PackDiyCellVo>& cell) {
        if (PackDiyCfgMgr::Instance().GetDataByID(cell->id)) return false;
        return !KeepsRecordWithoutRow("Do-it-yourself pack", cell->id, packDiyVo->endTime);
    });
    for (const std::shared_ptr<PackDiyCellVo>& cell : packDiyVo->cellVos) {
        const PackDiyCfg* row = PackDiyCfgMgr::Instance().GetDataByID(cell->id);
        if (!row) continue;
        auto model = std::make_shared<PackDiyData>(cell, *row);
        if (model->IsFree()) freePackDiyData = model;
        cellDatas.push_back(std::move(model));
    }
}

ComingSoonInfo PackDiyMgr::FindNextComingSoonInfo() const {
    std::vector<PackTimeStageInfo> windows;
    for (const PackDiyCfg& row : PackDiyCfgMgr::Instance().Dict()) {
        windows.push_back({.StartTime = row.startTime,
                           .EndTime = row.endTime,
                           .StartStage = row.startStage,
                           .EndStage = row.endStage});
    }
    return PackTimeStageInfo::FindComingSoonInfo(windows);
}

bool PackDiyMgr::HasDiyGift() const {
    return packDiyVo && !packDiyVo->cellVos.empty();
}

bool PackDiyMgr::IsEnded() const {
    return Tools::GetSystemTimeInSeconds() > packDiyVo->endTime ||
           Game::user->Stage() > packDiyVo->endStage;
}

int64_t PackDiyMgr::GetEndCountDown() const {
    return packDiyVo->endTime - Tools::GetSystemTimeInSeconds();
}

void PackDiyMgr::SetChooseInfo(std::shared_ptr<PackDiyData> data, int index) {
    packDiyData = std::move(data);
    chooseIndex = index;
}

void PackDiyMgr::ClearChooseInfo() {
    packDiyData.reset();
    chooseIndex = -1;
}

void PackDiyMgr::ChooseReward(const RewardData& rewardData) {
    // ClearChooseInfo resets the cell and the index together, so a pick made after it is dropped
    // instead of being stored under -1.
    if (packDiyData) packDiyData->ChooseReward(chooseIndex, rewardData);
}

bool PackDiyMgr::IsCanClaimFreeReward() const {
    return freePackDiyData && freePackDiyData->IsCanBuy() && !IsEnded();
}
