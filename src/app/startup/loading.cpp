#include "app/startup/loading.h"

#include "app/startup/answer_in_time.h"
#include "app/startup/loading_screen.h"
#include "base/log.h"
#include "base/numbers.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "devtools/gm_tools.h"
#include "engine/scene/time.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/page_order.h"
#include "shell/seting.h"
#include "shell/sound_define.h"
#include "shell/stored_keys.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/purchase/ui/test_store_page.h"
#include "ui/ad_mgr.h"
#include "ui/coming_soon.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/effects/fades.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/guide_script.h"
#include "ui/home/auto_popup_mgr.h"
#include "ui/links.h"
#include "ui/ui_page.h"

namespace {

/// Where the player stands at this moment, which every analytics event carries.
AnalyticsProperties PlayerState() {
    return {{"gem", Game::user->AdCounter()},
            {"stage", Game::user->Stage()},
            {"card_count", Game::cardsMgr()->GetOwnedCount()},
            {"finished_task_count", Game::islandMgr->taskManager->TaskCompletedCount()},
            {"unlock_building_index", Game::buildingMgr->UnLockBuldingIndex()},
            {"rum_battle_stage", Game::battleStage->GetName()}};
}

/// How full the bar is once each step is done.
constexpr float kSettingsDone = 0.11f;
constexpr float kInterfaceDone = 0.21f;
constexpr float kServicesDone = 0.3f;
constexpr float kTablesDone = 0.4f;
constexpr float kRecordDone = 0.6f;
constexpr float kManagersDone = 0.7f;

/// Long enough for the screen to show what was just set. The waits count from when the loading
/// screen first showed, so that the work of the steps before them is done within them: the screen
/// stands as long as its waits, or as its work where that takes longer, never the two added up.
constexpr float kBreath = 0.1f;
constexpr float kFullBarSeconds = 0.5f;
/// After the record, after the pages, and before the cover.
constexpr float kRecordShownSeconds = kBreath;
constexpr float kPagesShownSeconds = kRecordShownSeconds + kBreath;
constexpr float kCoverSeconds = kPagesShownSeconds + kFullBarSeconds;

constexpr std::array kPreloadedPages{"HomeTopPage", "HomeBottomPage", "TaskPage", "PackBottomPage",
                                     "OfflineRewardDialog"};

auto LogIn(Owner* owner) {
    return AnswerInTime<int64_t>(owner, [&](auto done) {
        Game::serverAPI->LoginServer(
            owner, Game::user->GetId(), [done](ServerCode, int64_t uid) { done(uid); },
            Game::user->InviteId());
    });
}

auto FetchServerCopy(Owner* owner) {
    return AnswerInTime<ServerFields>(owner, [&](auto done) {
        Game::serverAPI->LoadData(owner, Game::user->GetAllSaveKeys(), done,
                                  [done] { done(std::nullopt); });
    });
}

}  // namespace

void Loading::OnStart() {
    Routines::Start(this, Start());
}

Routine Loading::Start() {
    // A game master's own start never loads the game.
    if (GMTools::IsExcueteGm) {
        GMTools::LoginGM();
        co_return;
    }
    ChooseIdentity();
    Seting::Load();
    Localization::SwitchLanguage(Seting::Language);
    screen = LoadingScreen::Create();
    screen->ShowTip(Platform::PlainStore().GetInt(StoredKeys::PlayerStage, 1));
    co_await Wait::NextFrame();
    // The screen shows at the end of the frame that made it, however long that frame took.
    shownAt = Time::Now();
    screen->SetProgress(kSettingsDone);
    co_await Wait::NextFrame();

    UIPage::OnGetPageOlder = PageOrder;
    screen->SetStatus("loading_init");
    screen->SetProgress(kInterfaceDone);
    co_await Wait::NextFrame();

    StartServices();
    screen->SetStatus("loading_connect");
    screen->SetProgress(kServicesDone);
    co_await Wait::NextFrame();

    co_await config.Run();
    if (config.GetOutcome() == ConfigUpdate::Outcome::NewCodeVersion) {
        co_return Halt("function_new_version", Links::JumpMarketShop);
    }
    if (config.GetOutcome() == ConfigUpdate::Outcome::PackageDamaged) {
        Log::Error("The packaged configuration cannot be loaded");
        co_return Halt("loading_failed", Tools::Quit);
    }
    screen->SetProgress(kTablesDone);
    co_await Wait::NextFrame();

    co_await LoadPlayer();
    if (state == State::Halted) co_return;
    if (Platform::WereSettingsReset())
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("settings_reset"), {});
    if (Platform::DeviceIdFrom() == Platform::DeviceIdOrigin::NewBesideOthers)
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("device_id_lost"), {});
    if (Platform::DeviceIdFrom() == Platform::DeviceIdOrigin::NewForDamaged)
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("device_id_damaged"), {});
    screen->SetStatus("loading_resources");
    screen->SetProgress(kRecordDone);
    co_await Wait::NextFrame();
    co_await UntilShownFor(kRecordShownSeconds);
    if (IsCodeOutdated()) co_return Halt("function_new_version", Links::JumpMarketShop);

    Game::Init();
    if (options.guide) GuideScript::LoadTutorial();
    co_await PreloadPages();
    // The bar is full and shown already, so these take no frame once their time has passed.
    co_await UntilShownFor(kPagesShownSeconds);
    FinishLoading();
    co_await UntilShownFor(kCoverSeconds);
    EnterGame();
}

Wait Loading::UntilShownFor(float seconds) const {
    // A frame's time is summed in floats.
    constexpr double kSlack = 1e-5;
    return Wait::Until([this, seconds] { return Time::Now() - shownAt + kSlack >= seconds; });
}

void Loading::ChooseIdentity() {
    const std::string gmAccount = Platform::PlainStore().GetString(StoredKeys::GmAccountId);
    IsGm = ConstDefine::IsDebug && !gmAccount.empty() && gmAccount != Platform::DeviceId();
    Game::user->SetId(IsGm ? gmAccount : Platform::DeviceId());
    SocialEventsMgr::ActivateApp();
}

void Loading::StartServices() {
    AdMgr::Init();
    IAPMgr::Init(MakeTestStore(options.storeAnswerSeconds));
    AnalyticsMgr::IsInited = true;
    AnalyticsMgr::SetUserId();
    if (!IsGm) EventAnalyticsMgr::Init();
    AnalyticsMgr::LogEvent("loading_start");
    EventAnalyticsMgr::LogEvent("start_loading");
    EventAnalyticsMgr::timeEvent("finish_loading");
    if (!options.deepLink.empty())
        EventAnalyticsMgr::LogEvent("deeplink_entry", "from", options.deepLink);
    if (!options.installReferrer.empty()) ReportInstallReferrer(options.installReferrer);
}

Routine Loading::LoadPlayer() {
    // The record gets the server's number only once we know what the server holds. Without it
    // the record never syncs, and so cannot replace a copy that it has not seen.
    int64_t uid = 0;
    ServerFields serverCopy;
    if (ConstDefine::IsNetOpen) {
        auto login = LogIn(this);
        const std::optional<int64_t> loggedIn = co_await login;
        if (loggedIn && Game::serverAPI->IsOnline()) {
            auto fetch = FetchServerCopy(this);
            std::optional<ServerFields> fetched = co_await fetch;
            if (fetched) {
                uid = *loggedIn;
                serverCopy = std::move(*fetched);
            }
        }
    }

    if (Platform::SaveKeyFrom() != Platform::SaveKeyState::Opens) {
        // Worked out before the co_await: g++ 12 works out both sides of a `?:` in its operand.
        std::optional<int64_t> copySavedAt;
        const std::string* savedAt = serverCopy.Find("lastSavedTime");
        if (uid > 0 && savedAt) copySavedAt = ParseLong(*savedAt);
        co_await GoOnWithoutTheKey(copySavedAt);
        if (state == State::Halted) co_return;
    }

    const std::string userId = Game::user->GetId();
    if (!options.startRecord.empty()) {
        Platform::SecureStore().SetString(userId, options.startRecord);
        serverCopy.Clear();
    }
    Game::user->Load(userId, uid, serverCopy);
}

bool Loading::IsCodeOutdated() const {
    const int announced =
        Platform::SecureStore().GetInt(StoredKeys::CodeVersion, ConstDefine::CodeVersion);
    return std::max(announced, Game::user->NewVersion()) > ConstDefine::CodeVersion;
}

// Each page is built in the frame after the bar shows its mark; those after the bar is full
// share that frame, since there is nothing new to show between them.
Routine Loading::PreloadPages() {
    float progress = kManagersDone;
    bool isFull = false;
    for (const char* name : kPreloadedPages) {
        if (!isFull) {
            screen->SetProgress(progress);
            isFull = progress >= 1;
            if (isFull) screen->SetStatus("loading_enter");
            co_await Wait::NextFrame();
        }
        if (HasPage(name)) UIPage::GetPage(name);
        progress += 1.0f / kPreloadedPages.size();
    }
}

void Loading::FinishLoading() {
    AudioMgr::PlayBackgroundMusic(SoundDefine::WorldMusic);
    AnalyticsMgr::LogEvent("loading_end");
    EventAnalyticsMgr::LogEvent("finish_loading");
}

void Loading::EnterGame() {
    const auto underCover = [this] {
        screen->GetNode()->Destroy();
        Game::EntryGame();
        EventAnalyticsMgr::InitCommonProps(PlayerState);
        GuideMgr::Instance().FirstEnterGameGuide();
    };
    const auto uncovered = [this] {
        state = State::Finished;
        AutoPopupMgr::CheckAutoPopupDialog();
    };
    TransitionEffectMgr::Instance().ShowEnterEffect(underCover, uncovered);
}

void Loading::Halt(const char* textKey, void (*onAnswer)()) {
    Halt(Localization::Get(textKey), onAnswer);
}

void Loading::Halt(const std::string& text, void (*onAnswer)()) {
    state = State::Halted;
    refusal = text;
    ConfirmDialog::ShowOnlyOkBtn(text, [=, this](bool) {
        onAnswer();
        Halt(text, onAnswer);
    });
}

Routine Loading::GoOnWithoutTheKey(std::optional<int64_t> serverCopySavedAt) {
    if (!serverCopySavedAt) co_return RefuseForTheKey();
    std::optional<bool> isTaken;
    ConfirmDialog::Show(Localization::Format("save_key_server_copy",
                                             Tools::FormatDateTimeYMDHMS(*serverCopySavedAt)),
                        [&isTaken](bool yes) { isTaken = yes; });
    state = State::Asking;
    co_await Wait::Until([&isTaken] { return isTaken.has_value(); });
    state = State::Running;
    if (!*isTaken) co_return RefuseForTheKey();
    const std::filesystem::path keptAs = Platform::SetLockedSaveAside();
    Log::Warn("The save that its key did not open is kept as {}", keptAs.string());
    const std::string suffix =
        keptAs.filename().string().substr(std::string_view("save.db").size());
    ConfirmDialog::ShowOnlyOkBtn(
        Localization::Format("save_key_locked_aside", keptAs.filename().string(),
                             "backup.db" + suffix),
        {});
}

void Loading::RefuseForTheKey() {
    Halt(Launch::Explain(Platform::SaveKeyRefusal()), Tools::Quit);
}
