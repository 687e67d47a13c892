/*
 * Keeps a saved record for each recruit pool of an event's type and builds the pools on top of
 * those records. Init must come first, as the tick and the free box check walk the list it fills.
 * The free openings used are counted in the record and refilled by ResetRefreshCountDown.
 */
#include "events/event_shop_mgr.h"

#include "base/log.h"
#include "config/localization.h"
#include "config/recruit_tables.h"
#include "events/event_mgr.h"
#include "events/event_vo.h"
#include "rewards/recruit/recruit_vo.h"
#include "shell/game.h"
#include "shell/tools.h"

// One pool

std::string EevntShopRecruit::GetName() const {
    return Localization::Get(GetDataCfg().name);
}

std::string EevntShopRecruit::GetDesc() const {
    return Localization::Get(GetDataCfg().desc);
}

int EevntShopRecruit::GetFreeNum() const {
    // preDayNum counts the openings used, so zero means the full allowance is left.
    return EevntShopMgr::FreeResetMaxCount - GetDataVo()->preDayNum;
}

bool EevntShopRecruit::IsCanFreeRecruit() const {
    const int64_t sinceLast = Tools::GetSystemTimeInSeconds() - GetDataVo()->lastRecruitTime;
    // Having openings left is not enough: freeInterval must also have passed since the last one.
    return IsOpened() && IsFree() && sinceLast >= freeInterval && GetFreeNum() > 0;
}

void EevntShopRecruit::ResetRefreshCountDown() {
    // The free boxes refill on the event's own days, and only where they can be opened.
    if (!Game::eventMgr->HasEventBase() || !IsFree() || GetRefreshCountDown() >= 0) return;
    GetDataVo()->preDayNum = 0;
    GetDataVo()->refreshTime = Game::eventMgr->GetCurEvent()->GetFreeRecruitRefreshTime();
    SetTotalNum(TotalNum());
    // The last opening time is passed back unchanged, so a refill does not waive the freeInterval
    // wait.
    SetLastRecruitTime(GetDataVo()->lastRecruitTime);
}

// The shop

void EevntShopMgr::Init(EventShopVo& vo, std::string_view eventType) {
    dataVo = &vo;
    shopRecruits.clear();
    for (const RecruitCfg& cfg : RecruitCfgMgr::Instance().Dict()) {
        // Existing records are left as they are, so counts and times survive another Init and only
        // missing pools are added.
        if (cfg.eventType != eventType || vo.recruitVoDicts.ContainsKey(cfg.ID)) continue;
        auto record = std::make_shared<RecruitVo>();
        record->id = cfg.ID;
        record->recruitType = cfg.recruitType;
        vo.recruitVoDicts.Add(cfg.ID, std::move(record));
    }
    // Walks the records, which by now include the new ones, so old and new pools are built the
    // same way.
    for (const auto& [id, record] : vo.recruitVoDicts) {
        const RecruitCfg* cfg = RecruitCfgMgr::Instance().GetDataByID(id);
        // A pool that a newer calendar no longer sells stays in the record, unsold.
        if (!cfg) {
            Log::Warn("The event pool {} is no longer in the tables", id);
            continue;
        }
        auto pool = std::make_shared<EevntShopRecruit>();
        pool->Init(record, *cfg);
        shopRecruits.push_back(std::move(pool));
    }
}

void EevntShopMgr::TickPerSecond() {
    for (const auto& pool : shopRecruits) pool->TickPerSecond();
}

bool EevntShopMgr::HasCanOpenFreeBox() const {
    for (const auto& pool : shopRecruits) {
        if (pool->IsCanFreeRecruit()) return true;
    }
    return false;
}
