#include "base/log.h"
#include "config/localization.h"
#include "engine/scene/scene.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "profile/seting.h"
#include "shell/ad_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/tip_mgr.h"

namespace {

constexpr int kVibrationMilliseconds = 10;

/// Answers what took the link; nothing when it was not shared.
std::string ShareAndTell(const std::string& url, const std::string& title, const std::string& des) {
    const std::string app = Platform::GetDevice().Share(title, des, url);
    Log::Info("Share result: {}, selected app: {}", app.empty() ? "NotShared" : "Shared", app);
    if (!app.empty()) TipMgr::Show(Localization::Get("share_link_copied"));
    return app;
}

}  // namespace

void Tools::JumpMarketShop() {
    if (!Platform::GetDevice().OpenUrl(Platform::Settings().storePageUrl)) {
        TipMgr::Show(Localization::Get("store_page_missing"));
    }
}

void Tools::Vibrate() {
    if (Seting::IsOpenVibrate) Platform::GetDevice().Vibrate(kVibrationMilliseconds);
}

std::string Tools::GetDeviceID() {
    return Platform::DeviceId();
}

// The server may be on this very machine, so only a failed request can tell more than the switch.
bool Tools::IsNoNetwork() {
    return !ConstDefine::IsNetOpen;
}

void Tools::ShareApp(std::function<void(bool)> ShareResultCb) {
    EventAnalyticsMgr::LogEvent("share_clicked");
    const std::string link =
        StringFormat(ConstDefine::shareUrl, {std::to_string(Game::user->Uid())});
    const std::string app = ShareAndTell(link, Platform::kProductName, "");
    if (ShareResultCb) ShareResultCb(!app.empty());
    if (!app.empty()) EventAnalyticsMgr::LogEvent("share_success", "from", app);
}

void Tools::ShareLink(const std::string& url, const std::string& title, const std::string& des) {
    ShareAndTell(url, title, des);
}

void Tools::ResartApp() {
    Log::Info(" ResartApp");
    Quit();
}

void Tools::Quit() {
    Platform::RequestQuit();
}

void Tools::ShowTerms() {
    FuncDetailsDialog::Show(Localization::Get("SetingDialog_terms"),
                            Localization::Get("SetingDialog_termsText"));
}

void Tools::ShowPrivacy() {
    FuncDetailsDialog::Show(Localization::Get("SetingDialog_privacy"),
                            Localization::Get("SetingDialog_privacyText"));
}

void Tools::ShowVideoAd(Owner* owner, const std::string& from, std::function<void()> callBack) {
    const auto reward = [owner = Handle<Owner>(owner), callBack] {
        if (owner && callBack) callBack();
        Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::WatchAd, 1);
    };
    if (Game::user->IsVip()) return reward();

    if (!AdMgr::IsRadLoaded()) EventAnalyticsMgr::LogEvent("rad_show_noAds", "from", from);
    AdMgr::ShowRad(from, [reward](bool wasWatched) {
        if (wasWatched) reward();
    });
}

float Tools::GetOthoSizeScale() {
    return Scene::ScreenSize().x / Scene::ScreenSize().y / 1.7777778f;
}

void Tools::SetGameObjectWithGray(Node* obj, bool isGray) {
    if (obj) obj->SetGrey(isGray);
}
