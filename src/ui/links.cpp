#include "ui/links.h"

#include "base/log.h"
#include "config/localization.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/tip_mgr.h"

namespace {

/// Answers what took the link; nothing when it was not shared.
std::string ShareAndTell(const std::string& url, const std::string& title, const std::string& des) {
    const std::string app = Platform::GetDevice().Share(title, des, url);
    Log::Info("Share result: {}, selected app: {}", app.empty() ? "NotShared" : "Shared", app);
    if (!app.empty()) TipMgr::Show(Localization::Get("share_link_copied"));
    return app;
}

}  // namespace

void Links::JumpMarketShop() {
    if (!Platform::GetDevice().OpenUrl(Platform::Settings().storePageUrl)) {
        TipMgr::Show(Localization::Get("store_page_missing"));
    }
}

void Links::ShareApp(std::function<void(bool)> ShareResultCb) {
    EventAnalyticsMgr::LogEvent("share_clicked");
    const std::string link =
        Tools::StringFormat(ConstDefine::shareUrl, {std::to_string(Game::user->Uid())});
    const std::string app = ShareAndTell(link, Platform::kProductName, "");
    if (ShareResultCb) ShareResultCb(!app.empty());
    if (!app.empty()) EventAnalyticsMgr::LogEvent("share_success", "from", app);
}

void Links::ShowTerms() {
    FuncDetailsDialog::Show(Localization::Get("SetingDialog_terms"),
                            Localization::Get("SetingDialog_termsText"));
}

void Links::ShowPrivacy() {
    FuncDetailsDialog::Show(Localization::Get("SetingDialog_privacy"),
                            Localization::Get("SetingDialog_privacyText"));
}
