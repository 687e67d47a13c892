/*
 * Joins the countdown to the island's income: its start and end events and both ways of setting it
 * by the clock lead to a recount of coins per second, which uses the multiple given here.
 */
#include "islands/midas/midas_mgr.h"

#include "cards/combination/card_combination_mgr.h"
#include "islands/building/building_mgr.h"
#include "shell/func_type.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"

MidasMgr::MidasMgr() {
    midas.On(Midas::Event::CountDownStart, this, &MidasMgr::OnMultipleChanged);
    midas.On(Midas::Event::CountDownEnded, this, &MidasMgr::OnMultipleChanged);
}

void MidasMgr::Init(std::shared_ptr<MidasVo> midasVo) {
    midas.Init(std::move(midasVo));
    OnMultipleChanged();
}

void MidasMgr::AddOfflineSum(double) {
    // The absence itself is not needed, as the end time is compared with the clock. Resetting
    // emits no event, so the recount has to be called by hand.
    midas.ResetLeftTime();
    OnMultipleChanged();
}

bool MidasMgr::IsOpened() {
    return Game::user->Stage() >= CaptainRoomFuncUnLockLevel::Midas;
}

float MidasMgr::GetIncomeMultiple() const {
    if (!midas.IsRunning()) return 1;
    // Card combinations belong to the player's own collection, which an event leaves behind.
    if (Game::IsEventStage()) return defualtIncomeMultiple;
    // A card boost of 1.5 gives 1.5 * 2 = 3.
    return Game::cardCombinationMgr->GetAdVideoBoost() * defualtIncomeMultiple;
}

float MidasMgr::GetShowIncomeMultiple() const {
    return midas.IsRunning() ? GetIncomeMultiple() : defualtIncomeMultiple;
}

bool MidasMgr::IsCanShowRed() const {
    return !midas.IsRunning() && !Game::user->IsVip() && AdMgr::IsRadLoaded();
}

void MidasMgr::OnMultipleChanged() {
    Game::buildingMgr->UpdatePerSecondCoins();
}
