#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "base/clock.h"
#include "config/localization.h"
#include "devtools/dev_scenes.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/window/main_loop.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "shell/game.h"
#include "ui/dialogs/confirm_dialog.h"

namespace {

constexpr float kRefusalSeconds = 10;

void SetPaused(bool paused) {
    AudioDevice::SetSuspended(paused);
    Game::OnApplicationPause(paused);
}

/// The game is told of the pause as of the moment it stopped, so that the absence is paid.
void MakeUpForStall(double seconds) {
    Clock::AsOfSecondsAgo(seconds, [] { Game::OnApplicationPause(true); });
    Game::OnApplicationPause(false);
}

bool IsReadByAnotherProgram(int file) {
    struct stat status {};
    return fstat(file, &status) == 0 && S_ISFIFO(status.st_mode);
}

/// Whoever started the game from a desktop has no terminal in which to read why it ended.
void ShowRefusal(Window& window, const std::string& reason) {
    bool isRead = false;
    ConfirmDialog::ShowOnlyOkBtn(reason, [&](bool) { isRead = true; });
    Tweens::Delay(Scene::World(), kRefusalSeconds, [&] { isRead = true; });
    MainLoop::Run(window, {.pause = [&] { isRead = true; },
                           .resume = [] {},
                           .stalled = [](double) {},
                           .wantsToQuit = [&] { return isRead; }});
    Scene::Clear();
}

/// False when the game cannot start on this machine.
bool Start(Window& window, const LaunchOptions& options) try {
    Launch::Start(options);
    return true;
} catch (const PlatformError& refusal) {
    // The game has not read its settings, so the language comes from the folder or the desktop.
    Localization::SwitchLanguage(Launch::RefusalLanguage(options, MakeDesktopDevice()->Locale()));
    const std::string reason = Launch::Explain(refusal);
    fmt::print(stderr, "saltwind: {}\n", reason);
    if (!IsReadByAnotherProgram(STDERR_FILENO)) ShowRefusal(window, reason);
    return false;
}

bool Play(const LaunchOptions& options, Vec2 windowSize) {
    Window window(Platform::kProductName, windowSize);
    AudioDevice::Open();
    bool hasStarted = Start(window, options);
    if (hasStarted) {
        MainLoop::Run(window, {.pause = [] { SetPaused(true); },
                               .resume = [] { SetPaused(false); },
                               .stalled = MakeUpForStall,
                               .wantsToQuit = Platform::IsQuitRequested});
        // A start that the loading refused ends as a refusal made at once does.
        if (const std::string* refusal = Launch::Refusal()) {
            fmt::print(stderr, "saltwind: {}\n", *refusal);
            hasStarted = false;
        }
        Launch::Quit();
    }
    AudioDevice::Close();
    return hasStarted;
}

/// A player's id, and with it their save, belongs to one server. So each server that the game is
/// pointed at gets a folder of its own, named after its address.
std::filesystem::path SaveFolder(const LaunchOptions& options) {
    const std::filesystem::path home =
        options.dataDir.empty() ? Platform::DefaultDataFolder() : options.dataDir;
    if (options.serverUrl.empty()) return home;
    std::string name = options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1);
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c); }, '_');
    return home / "servers" / name;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("Saltwind: an idle game of islands, captains and rum.");
    LaunchOptions options;
    std::string size;
    program.add_option("--data-dir", options.dataDir, "Where the game is saved")
        ->default_str(Platform::DefaultDataFolder().string());
    program.add_option("--server", options.serverUrl, "Default: servers inside the game itself")
        ->excludes(program.add_flag("--offline", options.offline, "Play without any server"));
    std::string serverCertificate;
    program
        .add_option("--server-ca", serverCertificate,
                    "Trust only this certificate, in PEM, for an HTTPS server")
        ->check(CLI::ExistingFile);
    program.add_option("--size", size, "Of the window, as WxH");
    program.add_option("--lang", options.language, "Replaces the stored language")
        ->check(CLI::IsMember({"en", "cn", "hk"}));
    program.add_flag("--debug", options.debug, "Developer tools and a talkative log");
    const auto calendar = program.add_flag_callback(
        "--calendar", [&] { options.devScene = DevScenes::kCalendar; },
        "For developers: the activity calendar of the packaged tables, in place of the game");
    program
        .add_option("--test-scene", options.devScene,
                    "For developers: a test scene in place of the game, on a scratch save")
        ->check(CLI::IsMember(DevScenes::kTestScenes))
        ->excludes(calendar);
    program.add_option("--install-referrer", options.installReferrer,
                       "The link that led to the installation");
    program.add_option("--deep-link", options.deepLink, "The link that opened the game");
    program.add_option("--store-page", options.storePageUrl, "Where the game is rated and updated");
    CLI11_PARSE(program, argc, argv);

    if (!serverCertificate.empty()) Http::TrustOnly(serverCertificate);
    options.dataDir = SaveFolder(options);
    return Play(options, size.empty() ? Vec2{} : Window::ParseSize(size)) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "saltwind: {}\n", error.what());
    return 1;
}
