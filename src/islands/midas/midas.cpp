/*
 * The stored end time is the lasting record of the doubling, and the seconds left are a working
 * copy that ticks down between readings of the clock.
 */
#include "islands/midas/midas.h"

#include "islands/midas/midas_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

void Midas::Init(std::shared_ptr<MidasVo> vo) {
    midasVo = std::move(vo);
    ResetLeftTime();
}

void Midas::ResetLeftTime() {
    leftTime = midasVo->endTime - Tools::GetSystemTimeInSeconds();
}

void Midas::SetLeftTime(int64_t seconds) {
    // The end is announced on the step from 1 to 0 only; later ticks below zero just report the
    // new time.
    const bool wasRunning = IsRunning();
    leftTime = seconds;
    if (wasRunning && !IsRunning()) Emit(Event::CountDownEnded, true);
    Emit(Event::LeftTimeChange);
}

bool Midas::HasRoomForAdvert() const {
    return leftTime + MidasMgr::duration <= MidasMgr::durationLimit;
}

float Midas::ShareOfLimit() const {
    return IsRunning() ? static_cast<float>(leftTime) / MidasMgr::durationLimit : 0;
}

void Midas::AddLeftTime() {
    const int64_t now = Tools::GetSystemTimeInSeconds();
    const bool starts = midasVo->endTime <= now || !IsRunning();
    // With 11 hours left, two more would make 13, so the cap leaves 12.
    midasVo->endTime = std::min(std::max(midasVo->endTime, now) + MidasMgr::duration,
                                now + MidasMgr::durationLimit);
    ResetLeftTime();
    if (starts) Emit(Event::CountDownStart);
    Game::user->MarkDataDirty();
}
