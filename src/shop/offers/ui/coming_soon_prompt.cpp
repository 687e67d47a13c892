/*
 * Shows what an offer still waits for, the stage first and the time only once that stage is
 * reached, with a countdown that re-arms itself each second until Hide kills it.
 */
#include "shop/offers/ui/coming_soon_prompt.h"

#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ComingSoonPrompt);

void ComingSoonPrompt::Show(const ComingSoonInfo& info) {
    Hide();
    const bool isStageReached = Game::user->Stage() >= info.Stage;
    if (isStageReached && info.Time <= 0) return;

    comingSoonInfo = info;
    SetActive(true);
    textStage->SetText(fmt::format("{} {}", Localization::Get("title_stage"), info.Stage));
    stageGo->SetActive(!isStageReached);
    timeGo->SetActive(isStageReached);
    if (isStageReached) UpdataTime();
}

void ComingSoonPrompt::Hide() {
    countDownTween.Kill();
    SetActive(false);
}

void ComingSoonPrompt::UpdataTime() {
    // Time is a moment and not a duration, so each tick measures afresh and no delay adds up.
    const int64_t left = comingSoonInfo.Time - Tools::GetSystemTimeInSeconds();
    timerGo->SetActive(left <= ComingSoonInfo::showTimeLimit);
    textTime->SetText(left < 1 ? "00:00:00" : Tools::FormatTimeDayMinuteSecDesc(left));
    countDownTween = Tweens::Delay(this, 1, [this] { UpdataTime(); });
}
