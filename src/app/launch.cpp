/*
 * Brings the game up from its launch options and takes it down again. Start opens the platform,
 * connects to servers, makes the managers and leaves a Loading component in the scene, which
 * carries the start on while the caller steps the frames. The state queries read that component
 * through one shared handle, and a developer scene runs without it. Quit undoes the start, with
 * the platform kept open until the scene is cleared.
 */
#include "app/launch.h"

#include "app/startup/loading.h"
#include "app/user_vo.h"
#include "base/log.h"
#include "config/localization.h"
#include "devtools/dev_scenes.h"
#include "engine/scene/scene.h"
#include "net/client/net_utils.h"
#include "platform/http.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "server/embedded_servers.h"
#include "shell/game.h"
#include "shell/seting.h"
#include "shell/trusted_time.h"

namespace {

constexpr std::chrono::seconds kLastUploadPatience{2};

// Empty until the last line of Start, and for good when a developer scene runs or Start throws, so
// each reader checks it first.
Handle<Loading> loading;

void ConnectToServers(const LaunchOptions& options) {
    ConstDefine::IsNetOpen = !options.offline;
    // True only for a server given by address; offline and with the built-in servers it is false.
    TrustedTime::TakeServerTimes(!options.offline && !options.serverUrl.empty());
    if (options.offline) return;
    if (!options.serverUrl.empty()) {
        NetUtils::UseServer(options.serverUrl);
    } else if (!EmbeddedServers::Start(Platform::DataFolder())) {
        Log::Warn("The built-in servers did not start; playing without a connection");
    }
}

// Both functions go to the store at the moment they are called, so they work only while the
// platform is open. A language asked for is also saved, and so holds for later starts; an empty
// one leaves the stored choice alone.
void RememberLanguageOnDevice(const std::string& chosen) {
    Localization::memory = {
        .load = [] { return Platform::PlainStore().Find(Seting::kLanguageKey); },
        .save =
            [](const std::string& code) {
                Platform::PlainStore().SetString(Seting::kLanguageKey, code);
            }};
    if (!chosen.empty()) Localization::memory.save(chosen);
}

}  // namespace

void Launch::Start(const LaunchOptions& asked) {
    // Checked before the platform is opened, so a bad record is refused with nothing to close
    // again.
    if (!asked.startRecord.empty() && !UserVo::FromText(asked.startRecord)) {
        throw PlatformError("refusal_not_a_save");
    }
    const LaunchOptions options = DevScenes::Prepare(asked);
    Platform::Open(
        {.dataFolder = options.dataDir.empty() ? Platform::DefaultDataFolder() : options.dataDir,
         .headless = options.headless,
         .storePageUrl = options.storePageUrl});
    ConstDefine::IsDebug = options.debug;
    if (options.debug) Log::SetConsoleLevel(Log::Level::Info);
    RememberLanguageOnDevice(options.language);
    // No servers, managers or loading screen are made on this path.
    if (DevScenes::StartWithoutGame(options)) return;
    // Without the save's key the game is not started over it. Offline no server can offer its
    // copy instead, so the start is refused at once; online the loading asks the server first.
    if (options.offline && Platform::SaveKeyFrom() != Platform::SaveKeyState::Opens) {
        const PlatformError refusal = Platform::SaveKeyRefusal();
        // The refusal is written in the language kept on the device, which is read without the
        // platform once it is closed.
        Localization::memory = {};
        Platform::Close();
        throw refusal;
    }
    ConnectToServers(options);
    Scene::AddHook(FramePhase::Input, Http::Pump);

    Game::CreateManagers();
    loading = Scene::World()->AddChild("Loading")->Add<Loading>(options);
}

std::string Launch::Explain(const PlatformError& refusal) {
    std::vector<TextArgument> values;
    for (const std::string& value : refusal.Values()) values.emplace_back(value);
    return Localization::Fill(Localization::Get(refusal.Key()), values);
}

std::string Launch::RefusalLanguage(const LaunchOptions& options, const std::string& locale) {
    if (!options.language.empty()) return options.language;
    const std::filesystem::path folder =
        options.dataDir.empty() ? Platform::DefaultDataFolder() : options.dataDir;
    // Read straight from the folder, since the platform may be closed by now. A stored value that
    // is not a known language is passed over for the locale's.
    const std::optional<std::string> chosen = Platform::PeekSetting(folder, Seting::kLanguageKey);
    return chosen && Seting::IsLanguage(*chosen) ? *chosen : Seting::LanguageOf(locale);
}

bool Launch::IsReady() {
    if (DevScenes::IsWithoutGame()) return DevScenes::IsShowing();
    return loading && loading->GetState() == Loading::State::Finished;
}

bool Launch::IsHalted() {
    return loading && loading->GetState() == Loading::State::Halted;
}

bool Launch::IsAsking() {
    return loading && loading->GetState() == Loading::State::Asking;
}

// The pointer leads into the Loading component, so read the text before Quit clears the scene.
const std::string* Launch::Refusal() {
    return loading && loading->GetRefusal() ? &*loading->GetRefusal() : nullptr;
}

// Does nothing once the platform is closed, so a second call is harmless. The game's own quitting
// comes first, while all it uses still runs, and the built-in servers stop only after Http has
// settled, since the last upload may be addressed to them.
void Launch::Quit() {
    if (!Platform::IsOpen()) return;
    if (!DevScenes::IsWithoutGame()) Game::OnApplicationQuit();
    Http::Settle(kLastUploadPatience);
    EmbeddedServers::Stop();
    Scene::Clear();
    Platform::Close();
    TrustedTime::Forget();
}
