/*
 * Opens, sells, pays out and closes the growth fund, working on a record it borrows and edits in
 * place. Init has to run first: it supplies the record and picks the reward table, and until then
 * the getters answer with neutral values. CheckActiveStart opens a phase, Buy and Collect move it
 * along, and CheckActiveEnd closes it. A change to the record is saved or marked dirty first and
 * announced by an event afterwards, so listeners read the new state.
 */
#include "activities/growth_fund/grouth_diamon_mgr.h"

#include <algorithm>

#include "activities/growth_fund/grouth_diamon_vo.h"
#include "base/log.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/ui_page.h"

namespace {

// Each phase pays a little more the further the island, and the most at its last one.
constexpr GrouthRewardData kPhase1[] = {
    {5, 1, 700},   {7, 2, 800},   {9, 3, 900},   {12, 4, 1000}, {15, 5, 1100},
    {18, 6, 1200}, {22, 7, 1300}, {24, 8, 1500}, {30, 9, 1500},
};
constexpr GrouthRewardData kPhase2[] = {
    {31, 1, 700},  {35, 2, 800},  {40, 3, 900},  {45, 4, 1000}, {50, 5, 1100},
    {53, 6, 1200}, {55, 7, 1500}, {58, 8, 1700}, {60, 9, 1800},
};

// The constant only gives the call a place to run while statics are initialized. The product has
// to be consumable because both phases sell the same id, so one player may buy it twice.
const bool kFundOffered = IAPMgr::OfferConsumable(
    {GrouthDiamonMgr::ProductId, "GrouthDiamonDialog_t_1", GrouthDiamonMgr::Price});

}  // namespace

std::span<const GrouthRewardData> GrouthDiamonMgr::PhaseTable(int index) {
    return index == 1 ? std::span<const GrouthRewardData>(kPhase1)
                      : std::span<const GrouthRewardData>(kPhase2);
}

void GrouthDiamonMgr::Init(GrouthDiamonVo& vo) {
    data = &vo;
    Game::user->On(User::Event::StageChange, this, &GrouthDiamonMgr::OnStageChange);
    // The strict comparison leaves out island 5, the one island where the building index counts,
    // so the 1 passed below decides nothing.
    if (!data->isActive && Game::user->Stage() > UnlockStage) {
        CheckActiveStart(Game::user->Stage(), 1, true);
    }
    // Runs after the start check, which may just have moved the record to phase 2.
    SelectCfgs();
}

void GrouthDiamonMgr::SelectCfgs() {
    cfgs = PhaseTable(data->index);
}

void GrouthDiamonMgr::CheckActiveStart(int stage, int buildingIndex, bool skipDialog) {
    if (!data || data->isActive) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    // On island 5, building 4 opens nothing and building 5 does; on islands 6 to 30 the building
    // does not matter.
    const bool isPhase1 = (stage == UnlockStage && buildingIndex >= UnlockBuilidngIndex) ||
                          (stage > UnlockStage && stage < UnlockStage2);
    if (isPhase1) {
        // A bought first phase is done with for good, even once its days ran out.
        if (data->isBuyed) return;
        data->isActive = true;
        data->endTime = now + PhaseSeconds;
        cfgs = PhaseTable(1);
    } else if (stage >= UnlockStage2 && stage < UnlockStage3 &&
               !(data->index == 2 && data->isBuyed)) {
        data->isActive = true;
        data->index = 2;
        cfgs = PhaseTable(2);
        data->isBuyed = false;
        // Both tables number their rows 1 to 9, so an id left over from phase 1 would make the
        // same row of phase 2 look collected.
        data->collectedIds.clear();
        data->endTime = now + PhaseSeconds;
    } else {
        return;
    }
    Game::user->MarkDataDirty();
    Emit(Event::ActivityStarted);
    if (!skipDialog) UIPage::ShowPage("GrouthDiamonDialog");
}

void GrouthDiamonMgr::CheckActiveEnd() {
    if (!IsActive()) return;
    const bool isAllCollected = IsBuyed() && GetCollectedCount() >= GetCount();
    // Zero seconds left still counts as open; the phase ends once the difference turns negative.
    if (ActivityLeftTimeInSeconds() >= 0 && !isAllCollected) return;
    // The purchase flag and the index stay as they are, since CheckActiveStart reads them to keep
    // a bought phase from opening again.
    data->isActive = false;
    Game::user->MarkDataDirty();
    Emit(Event::ActivityEnded);
}

bool GrouthDiamonMgr::IsActive() const {
    return data && data->isActive;
}

bool GrouthDiamonMgr::IsBuyed() const {
    return data && data->isBuyed;
}

int GrouthDiamonMgr::GetIndex() const {
    return data ? data->index : 1;
}

int64_t GrouthDiamonMgr::ActivityLeftTimeInSeconds() const {
    return data ? data->endTime - Tools::GetSystemTimeInSeconds() : 0;
}

int GrouthDiamonMgr::GetCollectedCount() const {
    return data ? int(data->collectedIds.size()) : 0;
}

const GrouthRewardData* GrouthDiamonMgr::GetCfgById(int i) const {
    return i >= 0 && i < GetCount() ? &cfgs[i] : nullptr;
}

bool GrouthDiamonMgr::IsCollected(int id) const {
    return data && std::ranges::find(data->collectedIds, id) != data->collectedIds.end();
}

bool GrouthDiamonMgr::IsStageReached(const GrouthRewardData& row) const {
    return Game::user->Stage() >= row.stage;
}

int GrouthDiamonMgr::GetCanCollectCount() const {
    // On island 12 in phase 1 the rows for islands 5, 7, 9 and 12 are reached; with id 1 collected
    // the answer is 3.
    return int(std::ranges::count_if(
        cfgs, [this](const auto& row) { return IsStageReached(row) && !IsCollected(row.id); }));
}

void GrouthDiamonMgr::MarkBuyed() {
    data->isBuyed = true;
    Game::user->Save();
    Emit(Event::CollectStateChanged);
}

void GrouthDiamonMgr::MarkCollected(int id) {
    data->collectedIds.push_back(id);
    Game::user->Save();
    Emit(Event::CollectStateChanged);
}

int GrouthDiamonMgr::Collect(int id) {
    const auto row = std::ranges::find(cfgs, id, &GrouthRewardData::id);
    // The end test must come before IsStageReached, which dereferences the row.
    if (!IsActive() || !IsBuyed() || row == cfgs.end() || !IsStageReached(*row) ||
        IsCollected(id)) {
        return 0;
    }
    Game::user->AddDiamond(row->diamonCount, LogEventKey);
    // Saves as well, so it follows the payment: one save then holds both the diamonds and the
    // collected id.
    MarkCollected(id);
    EventAnalyticsMgr::LogEvent("acitivty_grouth_collect", "rewardId", id);
    return row->diamonCount;
}

void GrouthDiamonMgr::Buy(std::function<void()> onBought) {
    if (!IsActive() || IsBuyed()) return;
    IAPMgr::Purchase(ProductId, Price, [this, onBought = std::move(onBought)](bool) {
        // The store may report one order twice; the phase is bought once.
        if (IsBuyed()) return;
        MarkBuyed();
        if (onBought) onBought();
    });
}

void GrouthDiamonMgr::OnStageChange(int stage) {
    // Only an island with a row can change what is collectable: reaching 7 in phase 1 emits,
    // reaching 8 does not.
    if (std::ranges::any_of(cfgs, [stage](const auto& row) { return row.stage == stage; })) {
        Emit(Event::CollectStateChanged);
    }
}
