/*
 * Draws one day of the calendar and starts the claim when the ready day is tapped. `UpdateItem`
 * gives a cell its day and fixed content, while `ShowState` redraws what depends on progress, on
 * each claim change and each tick of the countdown.
 */
#include "shop/sign_in/ui/sign_in_item_view.h"

#include "engine/animation/particles.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(SignInItemView);

namespace {

constexpr int kWeek = SignInMgr::kDaysInWeek;
/// The day in the middle of a row carries its week's name.
constexpr int kMidweek = 4;

}  // namespace

void SignInItemView::OnEnable() {
    if (!Game::IsEnteredGame) return;
    for (EventKey event : {SignInMgr::Event::CanClaimDayNumChange, SignInMgr::Event::CountDonw}) {
        events.On(*Game::signInMgr, event, this, &SignInItemView::ShowState);
    }
}

void SignInItemView::UpdateItem(int newDay) {
    day = newDay;
    const RewardData reward = Game::signInMgr->GetReward(day);
    propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    textDay->SetText(Localization::Format("SignInDialog_day", day));
    // Day 11 is the fourth of its row (11 % 7 = 4) and shows week 11 / 7 + 1 = 2. Other days get
    // an empty text, which also wipes what a reused cell showed before.
    textWeek->SetText(
        day % kWeek == kMidweek ? Localization::Format("SignInDialog_week", day / kWeek + 1) : "");
    prizeMark->SetActive(day % kWeek == 0);
    ShowState();
}

void SignInItemView::ShowState() {
    const SignInMgr& signIn = *Game::signInMgr;
    const bool isClaimed = day < signIn.GetCurDay();
    const bool isCurrent = day == signIn.GetCurDay();
    const bool isReady = isCurrent && signIn.GetCanClaimDayNum() > 0;
    // The next day to claim, with no gift waiting yet: its countdown takes the place of the day's
    // name. It shows no lock, which is left to the days after it.
    const bool isAwaited = isCurrent && !isReady;

    objOk->SetActive(isClaimed);
    objLight->SetActive(isReady);
    redGo->SetActive(isReady);
    bg2->SetActive(isClaimed || isReady);
    bg1->SetActive(!isClaimed && !isReady);
    objLock->SetActive(!isClaimed && !isCurrent);
    textDay->SetActive(!isAwaited);
    textTime->SetActive(isAwaited);
    if (isAwaited) textTime->SetText(Tools::FormatTime(signIn.CountDonw()));
}

void SignInItemView::OnSignItemClicked() {
    if (day == Game::signInMgr->GetCurDay() && Game::signInMgr->GetCanClaimDayNum() > 0) {
        ClaimFrom(*GetNode());
    } else {
        propItem->ShowPropInfoDialog();
    }
}

void SignInItemView::ClaimFrom(Node& source) {
    // The place is taken before the claim, because the claim's events can scroll the list and move
    // the source. `ClaimReward` runs last, as an argument of the flight.
    const Vec2 place = RewardFlyMgr::PlaceOf(source);
    Particles::Spawn(&source, "burst");
    AudioMgr::PlaySound(SoundDefine::TaskFinished2);
    RewardFlyMgr::FlyRewards(Game::signInMgr->ClaimReward(), place);
}
