// `gallery DIR`. Every picture is taken in a game of its own, so that no page disturbs the next.

#include "drive/gallery.h"

#include <fnmatch.h>

#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "drive/child_process.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "drive/sight.h"
#include "engine/resources/resources.h"

namespace {

/// Long enough for the home screen to settle, and for a page's opening animation.
constexpr double kSettleSeconds = 1.5;

// The candidates are page names and exhibit names together, and the set drops doubles and sorts
// them. A name stays if at least one pattern matches it whole; `fnmatch` answers 0 for a match.
std::set<std::string> ChooseNames(const std::string& patterns) {
    std::set<std::string> names = Gallery::PageNames();
    for (const auto& [name, exhibit] : Gallery::Exhibits()) names.insert(name);
    std::erase_if(names, [&patterns](const std::string& name) {
        return std::ranges::none_of(Split(patterns, ','), [&name](const std::string& pattern) {
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
        });
    });
    // Only an empty selection fails: a pattern that matches nothing goes unreported when another
    // one matches.
    if (names.empty()) throw Failure("no page is called {}", patterns);
    return names;
}

std::vector<std::string> Photograph(const std::string& name, const PlayerSetup& setup,
                                    const std::filesystem::path& folder) {
    Player::Enter(setup);
    Player::Wait(kSettleSeconds);
    Resources::TakeMissingSprites();
    Gallery::Open(name);
    Player::Wait(kSettleSeconds);
    Player::Shot(folder / (name + ".png"));

    // What is on screen must be examined before `Quit`, while the log is read after it, so that
    // errors logged on the way out count too.
    std::vector<std::string> flaws = Sight::Flaws();
    // An exhibit may show a page in a certain state: "Shop_empty" is checked as "Shop". Without an
    // underscore `find` gives `npos`, and the whole name is kept.
    const std::string page = name.substr(0, name.find('_'));
    const bool isPage = !Gallery::Exhibits().contains(name) || Gallery::Exhibits().at(name).isPage;
    if (isPage && !std::ranges::count(Sight::Pages(), page)) {
        flaws.push_back("the page is not open; " + Sight::Summary());
    }
    Player::Quit();
    for (const std::string& error : Log::TakeErrors()) flaws.push_back("logged: " + error);
    return flaws;
}

// Runs in a child process, and its result is the exit status: 0 without flaws, 1 with any.
int Exhibit(const std::string& name, PlayerSetup setup, const std::filesystem::path& folder) {
    Log::SetConsoleLevel(Log::Level::Off);
    std::vector<std::string> flaws;
    try {
        Clock::UseVirtual(setup.now);
        setup.launch.guide = false;
        // A record given by the caller wins over the mid-game one.
        if (setup.launch.startRecord.empty())
            setup.launch.startRecord = Gallery::MidGame().ToText();
        flaws = Photograph(name, setup, folder);
    } catch (const std::exception& error) {
        // When `Photograph` throws, the flaws it had gathered are lost with it, so the log is
        // emptied here and the exception comes last.
        flaws = Log::TakeErrors();
        flaws.push_back(error.what());
    }
    for (const std::string& flaw : flaws) fmt::print(stderr, "{}: {}\n", name, flaw);
    return !flaws.empty();
}

bool RunGallery(const PlayerSetup& common, const Mode::Arguments& arguments) {
    const std::set<std::string> names = ChooseNames(arguments.at("--only"));
    // At least one job: with 0, the loop below would ask for the oldest of an empty queue.
    const auto jobs = size_t(std::max(1, ParseInt(arguments.at("--jobs")).value_or(1)));
    const TemporaryFolder scratch;
    const std::filesystem::path& given = common.launch.dataDir;

    std::deque<std::pair<std::string, ChildProcess>> running;
    std::vector<std::string> failed;
    const auto finishOldest = [&] {
        // `name` refers into the queue's front, so the pop has to come last.
        const auto& [name, child] = running.front();
        if (child.Wait(name) != 0) failed.push_back(name);
        running.pop_front();
    };
    for (const std::string& name : names) {
        if (running.size() == jobs) finishOldest();
        PlayerSetup setup = common;
        // Games run side by side, so each gets a data folder of its own.
        setup.launch.dataDir = (given.empty() ? scratch.Path() : given) / name;
        running.emplace_back(
            name, ChildProcess([&] { return Exhibit(name, setup, arguments.at("DIR")); }));
    }
    while (!running.empty()) finishOldest();

    fmt::print("{} pictures, {} with flaws {}\n", names.size(), failed.size(), Join(failed, " "));
    return failed.empty();
}

// Initialising this constant is what registers the mode, before `main` runs. The default for jobs
// is half the hardware threads, 4 of 8, and at least 1, as `hardware_concurrency` may answer 0.
const bool registered =
    Mode::Register({"gallery",
                    "Takes a picture of every page on a mid-game state, and checks it",
                    {{"DIR", "Gets <PageClass>.png"},
                     {"--only", "Names, parted by commas; * is a wildcard", "*"},
                     {"--jobs", "Games at once",
                      std::to_string(std::max(1u, std::thread::hardware_concurrency() / 2))}},
                    RunGallery});

}  // namespace
