/*
 * Keeps the single voucher record in the user's data in step with the config table and the clock.
 * The record is renewed lazily: start-up, the presenting queries and the tick that sees an awaited
 * window open go through InitPack, which replaces it once it has lapsed. The record holds the
 * times and flags, while the row it came from supplies the bonus and duration, so HasVoucher needs
 * both a row and time left. Init must run first, because most methods use the record without a
 * null check.
 */
#include "shop/voucher/pack_diamond_mgr.h"

#include "activities/activity_state.h"
#include "base/log.h"
#include "base/numbers.h"
#include "config/shop_tables.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/voucher/pack_diamond_voucher_vo.h"
#include "ui/coming_soon.h"

namespace {

const PackDiamondVoucherCfg* NextVoucherToOpen(int64_t now) {
    const PackDiamondVoucherCfg* next = nullptr;
    for (const PackDiamondVoucherCfg& row : PackDiamondVoucherCfgMgr::Instance().Dict()) {
        // Of rows with equal start times the first in the table stays chosen. The result is null
        // when no row starts now or later.
        if (row.startTime >= now && (!next || row.startTime < next->startTime)) next = &row;
    }
    return next;
}

}  // namespace

void PackDiamondMgr::Init() {
    dataVo = &Game::user->PackDiamondVoucherVo();
    if (!dataVo->id.empty()) {
        dataCfg = PackDiamondVoucherCfgMgr::Instance().GetDataByID(dataVo->id);
        const int64_t end = std::max(dataVo->voucherEndTime, dataVo->endTime);
        // A record whose row is gone is cleared unless KeepsRecordWithoutRow holds it; a held one
        // has no row, so HasVoucher stays false.
        if (!dataCfg && !KeepsRecordWithoutRow("Voucher", dataVo->id, end)) dataVo->Clear();
    }
    InitPack();
}

void PackDiamondMgr::InitPack() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    if (!dataVo->id.empty()) {
        // The later of both ends counts. With a window ending at 1000, a voucher discarded at 400
        // has ends 0 and 1000, so no other is handed out before 1001.
        if (now <= std::max(dataVo->voucherEndTime, dataVo->endTime)) return;
        dataVo->Clear();
    }
    dataCfg = FindVoucherCfg();
    if (dataCfg) {
        dataVo->id = dataCfg->id;
        dataVo->endTime = dataCfg->endTime;
        dataVo->voucherEndTime = now + dataCfg->overSec;
    } else if (!comingSoonCfg) {
        // Chosen by time alone; the player's stage is tested when the window opens.
        comingSoonCfg = NextVoucherToOpen(now);
    }
}

const PackDiamondVoucherCfg* PackDiamondMgr::FindVoucherCfg() const {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const int stage = Game::user->Stage();
    for (const PackDiamondVoucherCfg& row : PackDiamondVoucherCfgMgr::Instance().Dict()) {
        // Both ranges exclude their end: stages 5 to 10 admit 5 through 9. The first fitting row
        // wins.
        const bool isOpen = row.startTime <= now && now < row.endTime;
        if (isOpen && row.startStage <= stage && stage < row.endStage) return &row;
    }
    return nullptr;
}

void PackDiamondMgr::TickPerSecond() {
    Emit(Event::CountDonw);
    if (!comingSoonCfg || comingSoonCfg->startTime >= Tools::GetSystemTimeInSeconds()) return;
    // Cleared before InitPack, which looks for the following window only while this is null.
    comingSoonCfg = nullptr;
    InitPack();
    Emit(Event::OpenNewPack);
}

bool PackDiamondMgr::IsActive() const {
    return Game::user->Stage() >= UnlockStage;
}

bool PackDiamondMgr::HasVoucher() const {
    return dataCfg && GetCountDown() > 0;
}

bool PackDiamondMgr::IsClaimVouchered() const {
    return dataVo->isClaimVouchered;
}

float PackDiamondMgr::GetRewardDouble() const {
    return HasVoucher() ? dataCfg->diamondOffer : 1;
}

int PackDiamondMgr::GetVoucherValue() const {
    // An offer of 1.5 gives (1.5 - 1) * 100 = 50.
    return HasVoucher() ? ToInt((dataCfg->diamondOffer - 1) * 100) : 1;
}

int64_t PackDiamondMgr::GetCountDown() const {
    return dataVo ? dataVo->voucherEndTime - Tools::GetSystemTimeInSeconds() : 0;
}

bool PackDiamondMgr::IsCanShowVoucherEntry() {
    InitPack();
    return HasVoucher() && dataVo->isCanShowTips;
}

void PackDiamondMgr::ChangeShowTips() {
    if (!dataCfg) return;
    dataVo->isCanShowTips = false;
    dataVo->voucherEndTime = Tools::GetSystemTimeInSeconds() + dataCfg->overSec;
}

void PackDiamondMgr::CheckShowVoucherDialog() {
    InitPack();
    if (!dataCfg || !dataVo->isCanShowTips) return;
    // Restarts the time before the dialog opens, since the dialog closes itself on a negative
    // countdown.
    ChangeShowTips();
    ShowPageOrComingSoon("PackDiamondVoucherDialog");
}

void PackDiamondMgr::ClaimVoucher() {
    if (!std::exchange(dataVo->isClaimVouchered, true)) Emit(Event::ClaimVoucher);
}

void PackDiamondMgr::DiscardVoucher() {
    // The id and endTime stay, which is what keeps InitPack from handing out another in this
    // window.
    dataVo->voucherEndTime = 0;
    dataVo->isCanShowTips = false;
}
