/*
 * Keeps the periodic packs in the player's save and wraps each saved cell in a sellable
 * PackPeriod. Init and a stage change both run InitPack, which drops cells without a table row,
 * places new ones, refills those past their deadline and rebuilds the models when cells came, went
 * or changed their id. A model shares its cell with the save, so a counted purchase changes the
 * saved cell at once. Buying goes from Buy through the store's callback to PackPeriod::BuySuccess,
 * which reports back to the manager so that the group moves to richer packs at its next reset.
 */
#include "shop/packs/pack_period_mgr.h"

#include <algorithm>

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

// Stands for the stage when the table gives none, so an empty table keeps IsActive false below
// stage 10,000.
constexpr int kNoStage = 10'000;

const PackPeriodCfg* RowOf(const std::string& id) {
    return PackPeriodCfgMgr::Instance().GetDataByID(id);
}

}  // namespace

// Goes below zero once the deadline has passed, since a refill waits for the next InitPack;
// callers must cope with that.
int64_t PackPeriod::GetCountDown() const {
    return dataVo->refreshTime - Tools::GetSystemTimeInSeconds();
}

bool PackPeriod::IsCanBuy() const {
    return dataVo->buyTimes < dataCfg->time;
}

std::string PackPeriod::GetCountDesc() const {
    return fmt::format("{}/{}", dataCfg->time - dataVo->buyTimes, dataCfg->time);
}

std::string PackPeriod::GetValueDesc() const {
    return fmt::format("{}x", dataCfg->value);
}

RewardList PackPeriod::GetRewards() const {
    return Game::rewardMgr->ParseReward(dataCfg->propId, dataCfg->num, dataCfg->param, true);
}

const std::string& PackPeriod::GetId() const {
    return dataCfg->id;
}

float PackPeriod::GetPrice() const {
    return dataCfg->price;
}

const std::string& PackPeriod::GetProductId() const {
    return dataCfg->productId;
}

int PackPeriod::GetGroup() const {
    return dataCfg->group;
}

std::string PackPeriod::GetName() const {
    return Localization::Get(dataCfg->name);
}

const Sprite* PackPeriod::GetIcon() const {
    return ResMgr::GetPackIcon(dataCfg->icon);
}

void PackPeriod::TickPerSecond() {
    Emit(Event::CountDonw, GetCountDown());
}

// The count goes up before BuyTimesRefresh is sent, so that listeners asking IsCanBuy read the new
// state. The optional call comes last, when the rewards are already applied.
void PackPeriod::BuySuccess(const std::function<void()>& call) {
    ++dataVo->buyTimes;
    Game::packPeriodMgr->BuySuccess(*this);
    Game::rewardMgr->ApplyReward(GetRewards(), "PackPeriod");
    Emit(Event::BuyTimesRefresh);
    if (call) call();
}

// The richer rows must be listed before InitPack, which looks them up by position. Clearing the
// models forces a rebuild around the cells of the current save, even if none of them changed.
void PackPeriodMgr::Init() {
    dataVo = &Game::user->PackPeriodVo();
    InitCfgs(ecpmCfgs0, 0);
    InitCfgs(ecpmCfgs1, 1);
    packPeriods.clear();
    InitPack();
}

void PackPeriodMgr::InitCfgs(std::vector<const PackPeriodCfg*>& ecpmCfgs, int ecpmValue) {
    if (!ecpmCfgs.empty()) return;
    for (const PackPeriodCfg& row : PackPeriodCfgMgr::Instance().Dict()) {
        if (row.ecpmHigh == ecpmValue) ecpmCfgs.push_back(&row);
    }
}

// Cells without a row must go first, because the rebuild dereferences the row of each cell left.
// Placing comes before the reset, since PlaceCells sets no deadline and ResetCells does.
void PackPeriodMgr::InitPack() {
    DropLostCells();
    const bool isPlaced = PlaceCells();
    const bool isRenamed = ResetCells();
    // A dropped cell shows as a difference in size, such as 9 models against 8 cells. A refill
    // that keeps the ids needs no rebuild, as the models read the new counts from the shared
    // cells.
    if (!isPlaced && !isRenamed && packPeriods.size() == dataVo->datas.size()) return;
    // The models follow the cells as they now stand, so that none sells a row a cell has left.
    packPeriods.clear();
    for (const std::shared_ptr<PackPeriodCellVo>& cell : dataVo->datas) {
        packPeriods.push_back(std::make_shared<PackPeriod>(cell, *RowOf(cell->id)));
    }
    Emit(Event::DataChange);
}

void PackPeriodMgr::DropLostCells() {
    std::erase_if(dataVo->datas, [](const std::shared_ptr<PackPeriodCellVo>& cell) {
        if (RowOf(cell->id)) return false;
        Log::Warn("A periodic pack {} is no longer sold, and leaves the offers", cell->id);
        return true;
    });
}

bool PackPeriodMgr::PlaceCells() {
    const int stage = Game::user->Stage();
    bool isPlaced = false;
    for (int position = 0; position < kPerGroup * kGroups; ++position) {
        const PackPeriodCfg* candidate = RowOf(std::to_string(position + 1));
        // The range includes its start and excludes its end: 2 to 5 admits stages 2, 3 and 4. It
        // limits placing alone; a cell already placed stays.
        if (!candidate || stage < candidate->startStreet || stage >= candidate->endStreet) continue;
        if (IsPlaced(*candidate, position)) continue;
        const auto inGroup = std::ranges::count_if(
            dataVo->datas, [&](const auto& cell) { return cell->groupId == candidate->group; });
        if (inGroup >= kPerGroup) continue;
        auto cell = std::make_shared<PackPeriodCellVo>();
        cell->id = candidate->id;
        cell->groupId = candidate->group;
        // The place in this list matters: ResetCells picks the richer row by it, and Slice cuts
        // the periods by it.
        dataVo->datas.push_back(std::move(cell));
        isPlaced = true;
    }
    return isPlaced;
}

// The position is both the candidate's id less one and an index into the richer rows. At position
// 0, a cell with id 1 or with the first richer row's id counts as placed.
bool PackPeriodMgr::IsPlaced(const PackPeriodCfg& candidate, int position) const {
    // A cell that has moved on to the richer pack of its place still stands for the candidate.
    const PackPeriodCfg* richer = position < std::ssize(ecpmCfgs1) ? ecpmCfgs1[position] : nullptr;
    return std::ranges::any_of(dataVo->datas, [&](const auto& cell) {
        return cell->id == candidate.id || (richer && cell->id == richer->id);
    });
}

bool PackPeriodMgr::ResetCells() {
    bool isRenamed = false;
    for (int position = 0; position < std::ssize(dataVo->datas); ++position) {
        PackPeriodCellVo& cell = *dataVo->datas[position];
        if (cell.refreshTime >= Tools::GetSystemTimeInSeconds()) continue;
        // The refill comes before the checks below, so a group without purchases on record is
        // refilled too.
        cell.buyTimes = 0;
        cell.refreshTime = GetResetTimeInSeconds(cell.groupId);
        // A cell beyond the richer rows keeps the pack it has.
        if (!dataVo->buyGroupRecord.ContainsKey(cell.groupId)) continue;
        if (position >= std::ssize(ecpmCfgs1)) continue;
        const std::string& richer = ecpmCfgs1[position]->id;
        // The exchange returns the old id, so a cell that already had the richer pack does not
        // count as renamed.
        isRenamed |= std::exchange(cell.id, richer) != richer;
    }
    return isRenamed;
}

void PackPeriodMgr::TickPerSecond() {
    // A copy: a handler may open a page that asks the manager again.
    for (const auto& pack : std::vector(packPeriods)) pack->TickPerSecond();
}

int64_t PackPeriodMgr::GetResetTimeInSeconds(int groupId) {
    switch (groupId) {
        case Day: return Tools::GetDailyResetTimeInSeconds();
        case Week: return Tools::GetWeekResetTimeInSeconds();
        default: return Tools::GetMouthResetTimeInSeconds();
    }
}

bool PackPeriodMgr::IsHasPackPeriod(const std::string& id) const {
    return std::ranges::any_of(packPeriods, [&](const auto& pack) { return pack->GetId() == id; });
}

// Periods count from 0. Period 1 starts at 3 and needs at least 6 models; with 5 it is empty,
// while period 0 still gets its three.
std::vector<std::shared_ptr<PackPeriod>> PackPeriodMgr::Slice(int period) const {
    const int first = period * kPerGroup;
    if (std::ssize(packPeriods) < first + kPerGroup) return {};
    return {packPeriods.begin() + first, packPeriods.begin() + first + kPerGroup};
}

// A null or used-up pack does nothing, and onPaid is then not called. The callback shares
// ownership of the model, so it outlives a rebuild of the list during the purchase.
void PackPeriodMgr::Buy(const std::shared_ptr<PackPeriod>& pack, std::function<void()> onPaid) {
    if (!pack || !pack->IsCanBuy()) return;
    IAPMgr::Purchase(pack->GetProductId(), pack->GetPrice(),
                     [pack, onPaid = std::move(onPaid)](bool) { pack->BuySuccess(onPaid); });
}

void PackPeriodMgr::BuySuccess(const PackPeriod& data) {
    if (!dataVo->buyGroupRecord.ContainsKey(data.GetGroup()))
        dataVo->buyGroupRecord[data.GetGroup()] = 1;
}

int PackPeriodMgr::GetUnLockStage() const {
    const PackPeriodCfg* first = RowOf("1");
    return first ? first->startStreet : kNoStage;
}

ComingSoonInfo PackPeriodMgr::GetComingSoonInfo() const {
    int lowest = kNoStage;
    for (const PackPeriodCfg& row : PackPeriodCfgMgr::Instance().Dict()) {
        lowest = std::min(lowest, row.startStreet);
    }
    return {0, lowest};
}

bool PackPeriodMgr::IsActive() const {
    return Game::user->Stage() >= GetComingSoonInfo().Stage;
}
