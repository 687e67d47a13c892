#include <CLI/CLI.hpp>

#include "base/files.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "engine/window/window.h"

namespace {

/// A run that is killed leaves its temporary folder behind. The next start removes those that are
/// empty and have stood for a while: a folder that another run has only just made is not old yet,
/// and one that holds anything is not removed.
void SweepLeftoverFolders() {
    constexpr auto kOldEnough = std::chrono::minutes(1);
    std::error_code failed;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::temp_directory_path(failed), failed)) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (name.starts_with("saltwind-") && entry.is_directory(ignored) &&
            now - entry.last_write_time(ignored) > kOldEnough)
            std::filesystem::remove(entry.path(), ignored);  // only ever an empty one
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program("Plays Saltwind without a window, on a virtual clock. See docs/driver.md.");
    program.require_subcommand(1)->fallthrough();

    PlayerSetup setup;
    LaunchOptions& launch = setup.launch;
    std::string size = "1920x1080", from;
    program.add_option("--data-dir", launch.dataDir, "Default: a fresh temporary folder");
    program.add_option("--now", setup.now, "The clock at the start, in UTC seconds");
    program.add_option("--seed", setup.seed, "Of all chance");
    program.add_option("--size", size, "Of the window, as WxH")->capture_default_str();
    program.add_option("--lang", launch.language)->check(CLI::IsMember({"en", "cn", "hk"}));
    program.add_option("--server", launch.serverUrl, "Default: the embedded servers")
        ->excludes(program.add_flag("--offline", launch.offline, "No servers at all"));
    program.add_option("--from", from, "Start from this whole-record JSON")
        ->check(CLI::ExistingFile);
    program.add_flag("--debug", launch.debug, "Developer tools and a talkative log");

    std::map<std::string, Mode::Arguments> arguments;
    for (const Mode& mode : Mode::All()) {
        CLI::App* command = program.add_subcommand(mode.name, mode.help);
        for (const auto& [name, help, fallback] : mode.parameters) {
            std::string& value = arguments[mode.name][name] = fallback;
            command->add_option(name, value, help)->capture_default_str()->required(name[0] != '-');
        }
    }
    CLI11_PARSE(program, argc, argv);

    SweepLeftoverFolders();
    setup.screenSize = Window::ParseSize(size);
    if (!from.empty()) launch.startRecord = ReadFile(from).value_or("");
    if (!from.empty() && launch.startRecord.empty()) throw Failure("{} holds no record", from);
    // The same run must give the same game on every machine, whatever its language.
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LANGUAGE");

    const std::string chosen = program.get_subcommands().front()->get_name();
    return std::ranges::find(Mode::All(), chosen, &Mode::name)->run(setup, arguments[chosen]) ? 0
                                                                                              : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "saltwind-drive: {}\n", error.what());
    return 1;
}
