/*
 * Keeps the open recruitment pools in step with their saved records, and prices and repeats
 * orders. Init sorts through the saved records and then opens a pool for each table kind that
 * lacks one; a stage change repeats that second step. The saved list and the list of pools
 * describe the same pools, so AddPool and RemoveRecruit change both together. The tick drives the
 * pools first and then reports a change in whether a free draw is available.
 */
#include "rewards/recruit/recruit_mgr.h"

#include "base/log.h"
#include "base/numbers.h"
#include "config/recruit_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_vo.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

// Kinds that are not listed here compare as the end of the array, so SortRecruits puts them last.
constexpr std::array kShopOrder{RecruitType::Free,     RecruitType::Normal, RecruitType::Premium,
                                RecruitType::Rum,      RecruitType::Nation, RecruitType::Type,
                                RecruitType::Stipulate};
constexpr size_t kTreasureChestCount = 3;
constexpr int kFirstSpecialChestId = 4;
constexpr int kLastRumPriceRise = 300;

}  // namespace

void RecruitMgr::Init(std::vector<std::shared_ptr<RecruitVo>>& list, int, const std::string& tag) {
    listVos = &list;
    strTag = tag;
    for (const RecruitCfg& row : RecruitCfgMgr::Instance().Dict()) {
        // Rows tied to an event stay out of the groups, so OpenMissingPools cannot open them.
        if (row.eventType.empty()) dictAllCfgs[RecruitType{row.recruitType}].push_back(&row);
    }

    // The saved list is emptied first and AddPool refills it. A record that is skipped in this
    // loop is thereby dropped from the save as well.
    for (const auto& record : std::exchange(list, {})) {
        const RecruitType type{record->recruitType};
        const bool hasRunOut = record->refreshTime < Tools::GetSystemTimeInSeconds();
        // Once the old window is dropped, OpenMissingPools below can open the one that is running
        // now.
        if (type == RecruitType::Stipulate && hasRunOut) continue;
        if (type == RecruitType::Free && hasRunOut) {
            record->refreshTime = Tools::GetDailyResetTimeInSeconds();
            record->lastRecruitTime = 0;
            record->preDayNum = 0;
        }
        // One pool per kind: of two saved records of the same kind, the first one accepted wins.
        if (!GetRecruitByType(type)) AddPool(record);
    }
    OpenMissingPools();
    // Taken after the pools exist, so that the first tick reports a real change and not the
    // starting state.
    freeRecruitTag = IsCanFreeRecruit();
}

void RecruitMgr::OpenMissingPools() {
    for (RecruitType type : dictAllCfgs.Keys()) OpenPool(type);
}

void RecruitMgr::CheckAddNewStipulateRecruit() {
    const auto windows = GetRecruitGroupByType(RecruitType::Stipulate);
    if (!windows.empty() && Game::user->Stage() >= windows[0]->unlockStage) {
        OpenPool(RecruitType::Stipulate);
    }
}

void RecruitMgr::OpenPool(RecruitType type) {
    if (GetRecruitByType(type)) return;
    const int64_t now = Tools::GetSystemTimeInSeconds();
    for (const RecruitCfg* row : GetRecruitGroupByType(type)) {
        // The start belongs to the window and the end does not: a window from 100 to 200 opens at
        // 199 but no longer at 200.
        if (type == RecruitType::Stipulate && (now < row->startTime || now >= row->endTime))
            continue;
        RecruitVo record{.tag = strTag, .id = row->ID, .recruitType = row->recruitType};
        if (type == RecruitType::Stipulate) record.refreshTime = row->endTime;
        if (type == RecruitType::Free) record.refreshTime = Tools::GetDailyResetTimeInSeconds();
        // Returning with the first row that fits keeps a kind with several rows down to one pool.
        return AddPool(std::make_shared<RecruitVo>(record));
    }
}

void RecruitMgr::AddPool(const std::shared_ptr<RecruitVo>& record) {
    const RecruitCfg* row = RecruitCfgMgr::Instance().GetDataByID(record->id);
    if (!row) return Log::Warn("The saved recruitment pool {} is no longer offered", record->id);
    listVos->push_back(record);
    recruits.push_back(std::make_shared<Recruit>());
    recruits.back()->Init(record, *row);
}

// Taken by value, so the pool outlives both erasures and is still there for the listeners.
void RecruitMgr::RemoveRecruit(std::shared_ptr<Recruit> recruit) {
    std::erase(*listVos, recruit->GetDataVo());
    std::erase(recruits, recruit);
    Emit(Event::RecruitChange, recruit);
}

void RecruitMgr::TickPools() {
    // Walks a copy, so a pool that is removed during its own tick does not upset the loop.
    for (const auto& recruit : RecruitList(recruits.rbegin(), recruits.rend()))
        recruit->TickPerSecond();
}

void RecruitMgr::TickPerSecond() {
    TickPools();
    if (IsCanFreeRecruit() != freeRecruitTag) {
        freeRecruitTag = !freeRecruitTag;
        Emit(Event::FreeRecruitStatusChange);
    }
}

std::shared_ptr<Recruit> RecruitMgr::GetRecruitByType(RecruitType type) const {
    const auto found = std::ranges::find(recruits, type, &Recruit::GetRecruitType);
    return found == recruits.end() ? nullptr : *found;
}

std::vector<const RecruitCfg*> RecruitMgr::GetRecruitGroupByType(RecruitType type) const {
    return dictAllCfgs.Get(type);
}

void RecruitMgr::SortRecruits() {
    std::ranges::stable_sort(recruits, {}, [](const auto& recruit) {
        return std::ranges::find(kShopOrder, recruit->GetRecruitType());
    });
}

RecruitList RecruitMgr::GetTreasureChest() const {
    // The limit keeps the range inside the list. Seven pools split into three and four; with two,
    // both land here and GetSpecialChest is empty.
    return {recruits.begin(), recruits.begin() + std::min(recruits.size(), kTreasureChestCount)};
}

RecruitList RecruitMgr::GetSpecialChest() const {
    return {recruits.begin() + std::min(recruits.size(), kTreasureChestCount), recruits.end()};
}

int RecruitMgr::GetUnlockLevelSpecialChest() const {
    const RecruitCfg* row = RecruitCfgMgr::Instance().GetDataByID(kFirstSpecialChestId);
    return row ? row->unlockStage : 0;
}

bool RecruitMgr::IsCanFreeRecruit() const {
    const auto freeRecruit = GetRecruitByType(RecruitType::Free);
    return freeRecruit && freeRecruit->IsCanFreeRecruit();
}

int RecruitMgr::GetAllRecruitTicketCount() const {
    using enum PropType;
    double count = 0;
    for (PropType ticket :
         {NormalRecruitTicket, PremiumRecruitTicket, SelectRecruitTicket, StipulateRecruitTicket}) {
        count += Game::bagMgr->GetSinglePropByType(ticket)->Count();
    }
    return ToInt(count);
}

double RecruitMgr::CalcRumRecruitExpendCount() const {
    const auto pool = GetRecruitByType(RecruitType::Rum);
    // The price grows by half with each card drawn: 2,000,000, then 3,000,000, then 4,500,000. It
    // stops rising after 300 cards, which also keeps the power finite.
    const int rises = std::min(pool ? pool->TotalNum() : 0, kLastRumPriceRise);
    return std::pow(double{rumExpendFactor}, rises) * rumExpendBasic;
}

RecruitInfo RecruitMgr::GetLastRecruitInfo() const {
    RecruitInfo order = lastRecruitInfo;
    // Rum is the one price worked out anew, as the last draw has raised it. Other orders keep the
    // price they were noted with.
    if (order.propType == PropType::Rum) order.expendCount = CalcRumRecruitExpendCount();
    return order;
}

void RecruitMgr::AgainRecruit() {
    // The local copy holds the pool while RandomRewardCards reassigns lastRecruit. Before the
    // first draw it is null and nothing happens.
    if (const auto recruit = lastRecruit) recruit->DoRecruit(GetLastRecruitInfo());
}
