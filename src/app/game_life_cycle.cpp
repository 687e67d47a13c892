// Going to the background, coming back, and quitting.

#include "activities/beginner/activity_mgr.h"
#include "app/game_managers.h"
#include "base/log.h"
#include "battle/ladder/battle_stage.h"
#include "cards/global.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "platform/platform.h"
#include "rewards/recruit/recruit_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/game_notifications_mgr.h"
#include "shell/seting.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "ui/ad_mgr.h"
#include "world/trade/trade_mgr.h"

namespace {

/// A quit this soon after going to the background is the same leave-taking.
constexpr int kSameLeaveSeconds = 3;
/// The ladder stage from which there is enough rum to call the player back for.
constexpr int kRumReminderStage = 2;

int64_t SecondsSinceBackground() {
    return Tools::GetSystemTimeInSeconds() - Game::user->EnterBackgroundTime();
}

void ReportEntryByNotification() {
    const std::string from = GameNotificationsMgr::GetLastNotificationData();
    if (from.empty()) return;
    AnalyticsMgr::LogEvent("push_entry", "from", from);
    EventAnalyticsMgr::LogEvent("push_entry", {{"from", from}});
}

}  // namespace

void Game::OnApplicationPause(bool pauseStatus) {
    AdMgr::OnApplicationPause(pauseStatus);
    // A window reports one minimising in several ways; the absence is paid once.
    if (!IsEnteredGame || pauseStatus == isInBackground) return;
    isInBackground = pauseStatus;

    if (isInBackground) {
        SetNotifications();
        GameNotificationsMgr::OnBackground();
        OnEnterBackground();
        user->ReportPlayTime();
    } else {
        ReportEntryByNotification();
        GameNotificationsMgr::OnForeground();
        OnEnterForeground();
    }
}

void Game::OnApplicationQuit() {
    if (!IsEnteredGame) return;
    if (isInBackground) {
        if (SecondsSinceBackground() <= kSameLeaveSeconds) return;
        // Closed while minimised: the absence so far is paid before a new one begins.
        OnEnterForeground();
    }
    OnEnterBackground();
}

void Game::OnEnterBackground() {
    Log::Info("OnEnterBackground");
    GameManagers::Pause();
    user->SetEnterBackgroundTime(Tools::GetSystemTimeInSeconds());
    user->Save();
    Seting::Save();
}

void Game::OnEnterForeground() {
    Log::Info("OnEnterForeground");
    islandMgr->OnEnterForeground();
    CalcOffLine(false);
    signInMgr->CalcSignIn();
}

void Game::CalcOffLine(bool isEntryGame) {
    if (user->EnterBackgroundTime() == 0) return;
    // A clock that was set back takes nothing away.
    const int64_t offline = std::max<int64_t>(0, SecondsSinceBackground());
    Log::Info("离线时间{}", offline);
    user->SetEnterBackgroundTime(Tools::GetSystemTimeInSeconds());
    battleStage->AddOfflineSum(offline);
    recruitMgr->AddOfflineSum(offline);
    activityMgr->AddOfflineSum(offline);
    if (!isEntryGame) midasMgr->AddOfflineSum(offline);
}

void Game::SetNotifications() {
    const auto remind = [](const char* key, float seconds) {
        if (seconds <= 0) return;
        GameNotificationsMgr::ScheduleNotification(Platform::kProductName, Localization::Get(key),
                                                   seconds, key);
    };

    const float longestAbsence = Global::GetMaxOfflineTime();
    remind("push_offline", longestAbsence);
    const auto freePool = recruitMgr->GetRecruitByType(RecruitType::Free);
    if (freePool && freePool->GetFreeNum() > 0) {
        remind("push_freerecruit", freePool->GetFreeCountDown());
    }
    if (battleStage->GetCurId() >= kRumReminderStage && longestAbsence > 0) {
        remind("push_rumfull", longestAbsence * (1 - battleStage->GetOffTimePercent()));
    }
    remind("push_adbuffend", midasMgr->GetLeftTime());
    remind("push_trade", tradeMgr->GetLongestCountDown());
}
