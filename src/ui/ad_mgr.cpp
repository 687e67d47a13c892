/*
 * Carries a request for a rewarded video from a feature to the advert service and its outcome
 * back. ShowVideoAd wraps the feature's callback in the reward, ShowRad adds the counting, and
 * RewardedVideoAd stores the result until the service's notices settle it. There is one pending
 * result for each format, so a new showing replaces the one before. AdMgr::Init has to run before
 * a video can be shown; until then IsRadLoaded is false.
 */
#include "ui/ad_mgr.h"

#include "base/log.h"
#include "base/owner.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/advert_page.h"
#include "ui/tip_mgr.h"

namespace {

using Format = AdvertService::Format;
using Notice = AdvertService::Notice;

void ReportOnce(AdResult& result, bool wasWatched) {
    // The slot is emptied before the call, so a result is reported once and a callback may start
    // another advert without losing its new result.
    if (const AdResult taken = std::exchange(result, nullptr)) taken(wasWatched);
}

}  // namespace

RewardedVideoAd::RewardedVideoAd(std::unique_ptr<AdvertService> service)
    : service(std::move(service)) {}

void RewardedVideoAd::Init() {
    service->Start([this](Format format, Notice notice) {
        format == Format::RewardedVideo ? OnVideoNotice(notice) : OnInterstitialNotice(notice);
    });
}

bool RewardedVideoAd::IsRewardedVideoAvailable() const {
    return service->IsReady(Format::RewardedVideo);
}

bool RewardedVideoAd::IsInterstitialAvailable() const {
    return service->IsReady(Format::Interstitial);
}

void RewardedVideoAd::ShowRewardedVideo(const std::string& placement, AdResult ResultCallback) {
    // Without a ready video the callback is dropped uncalled; ShowRad checks first so that it can
    // tell the player.
    if (!IsRewardedVideoAvailable()) return;
    RewardResult = std::move(ResultCallback);
    from = placement;
    // A video closed early leaves isRewardClosed set. Without this reset, the next video would
    // count as watched at its Rewarded notice, before it closes.
    isRewardEventTrigger = isRewardClosed = false;
    service->Show(Format::RewardedVideo);
}

void RewardedVideoAd::ShowInterstitial(const std::string&, AdResult ResultCallback) {
    if (!IsInterstitialAvailable()) return;
    InterstitialResult = std::move(ResultCallback);
    service->Show(Format::Interstitial);
}

void RewardedVideoAd::OnVideoNotice(Notice notice) {
    if (notice == Notice::ShowFailed) return ReportOnce(RewardResult, false);
    if (notice == Notice::Clicked) {
        EventAnalyticsMgr::LogEvent("advertisment_click", "ad_positon", from);
        SocialEventsMgr::AdClicked(from);
    }
    isRewardEventTrigger |= notice == Notice::Rewarded;
    isRewardClosed |= notice == Notice::Closed;
    if (isRewardEventTrigger && isRewardClosed) {
        // Reset before reporting, since the callback may show another video whose flags must not
        // be wiped afterwards.
        isRewardEventTrigger = isRewardClosed = false;
        ReportOnce(RewardResult, true);
    }
}

void RewardedVideoAd::OnInterstitialNotice(Notice notice) {
    // Unlike a video, an interstitial counts as watched as soon as it opens. Its closing asks for
    // the next one to be loaded.
    if (notice == Notice::Opened) ReportOnce(InterstitialResult, true);
    if (notice == Notice::ShowFailed) ReportOnce(InterstitialResult, false);
    if (notice == Notice::Closed) service->Load(Format::Interstitial);
}

void AdMgr::Init() {
    Log::Info("AdMgr Init");
    isAd = std::make_unique<RewardedVideoAd>(MakeStandInAdvertService());
    isAd->Init();
}

void AdMgr::ShowVideoAd(Owner* owner, const std::string& from, std::function<void()> callBack) {
    const auto reward = [owner = Handle<Owner>(owner), callBack] {
        // The owner may be gone by the time the video ends. Its callback is then skipped, but the
        // task still counts and the user is still saved.
        if (owner && callBack) callBack();
        Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::WatchAd, 1);
        // The player has paid for the reward in time, so a kill straight after must not undo it.
        Game::user->Save();
    };
    // A VIP gets the reward and the task progress without a video, so CountWatched does not run.
    if (Game::user->IsVip()) return reward();

    if (!IsRadLoaded()) EventAnalyticsMgr::LogEvent("rad_show_noAds", "from", from);
    ShowRad(from, [reward](bool wasWatched) {
        if (wasWatched) reward();
    });
}

bool AdMgr::IsRadLoaded() {
    return isAd && isAd->IsRewardedVideoAvailable();
}

void AdMgr::ShowRad(const std::string& fromTag, AdResult OnShowResult) {
    Log::Info("AdMgr {}", fromTag);
    Log::Info("AdMgr rewardedAd IsLoaded {}", IsRadLoaded());
    if (!IsRadLoaded()) {
        TipMgr::Show(Localization::Get("advert_none"));
        return;
    }
    isAd->ShowRewardedVideo(fromTag, [fromTag, OnShowResult](bool wasWatched) {
        // Counted before the result is passed on, so the save at the end of a ShowVideoAd reward
        // includes the new advert count.
        if (wasWatched) CountWatched(fromTag);
        if (OnShowResult) OnShowResult(wasWatched);
    });
    AnalyticsMgr::LogEvent("rad_show", "from", fromTag);
}

void AdMgr::CountWatched(const std::string& fromTag) {
    AnalyticsMgr::LogEvent("rad_show_suc", "from", fromTag);
    EventAnalyticsMgr::UserAdd("total_ad_num", 1);
    EventAnalyticsMgr::LogEvent("rad_show_suc", "from", fromTag);
    Game::user->SetAdCount(Game::user->AdCount() + 1);
    SocialEventsMgr::AdShow(fromTag);
}

void AdMgr::OnApplicationPause(bool isPaused) {
    if (isAd) isAd->OnApplicationPause(isPaused);
}

void AdMgr::TickPerSecond() {
    if (isAd) isAd->TickPerSecond();
}
