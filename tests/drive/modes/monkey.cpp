// `monkey --steps N`. Random play in short lives on one data folder, so restarts are tried too.
// `--on-event` keeps it on the running event's island, taking the event's sign back in whenever it
// finds itself home, so that the island's own pages get the steps rather than the home screen's.

#include "app/user_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/strings.h"
#include "drive/child_process.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "drive/sight.h"
#include "engine/input/input.h"
#include "islands/island_mgr.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

constexpr int kStepsPerLife = 1000;
constexpr int kStepsBetweenAudits = 125;
constexpr int kTriesToGetHome = 400;
constexpr size_t kRememberedSteps = 25;
/// Words in the names of the controls that lead out: a page's red button, the house on an event's
/// or the new world's island and the dungeon's flag, and the new world's pause, which sails home.
constexpr std::array<std::string_view, 3> kWaysOut{"close", "home", "quit"};

/// Plays without sense, and notices when the game has lost its own.
class Monkey {
public:
    Monkey(uint64_t seed, bool onEvent) : chance(seed), onEvent(onEvent) {}

    /// Answers the steps taken: fewer when it has found a button that ends the game.
    int Play(int steps) try {
        int step = 0;
        while (step < steps && !Platform::IsQuitRequested()) {
            if (onEvent) GoToEvent();
            if (Game::islandMgr->IsEventModel()) ++stepsOnEvent;
            Step();
            CheckBalances();
            if (++step % kStepsBetweenAudits == 0) {
                CheckRecord();
                GoHome();
            }
        }
        return step;
    } catch (const std::exception& failure) {
        throw Failure("{}\nafter:\n  {}\n{}", failure.what(), fmt::join(trail, "\n  "),
                      Sight::Summary());
    }

    int StepsOnEvent() const { return stepsOnEvent; }

private:
    /// From the home screen, with nothing open over it, through the event's sign and its door.
    /// Finds nothing to do when no event runs, or when a page is in the way: a later step closes
    /// it.
    void GoToEvent() {
        if (!Sight::FindControl("HomeBottomPage/bagGo")) return;
        const std::vector<SeenControl> controls = Sight::Controls();
        const auto sign = std::ranges::find_if(controls, [](const SeenControl& control) {
            const std::string_view name = LastSegment(control.name);
            return name.starts_with("event") && name.ends_with("Entry");
        });
        if (sign == controls.end()) return;
        Note(fmt::format("back to the event by {}", sign->name));
        Player::Tap(sign->point);
        Player::Wait(0.4);
        if (const auto door = Sight::FindControl("enterBtnGo")) {
            Player::Tap(door->point);
            Player::Wait(0.4);
        }
    }

    static std::string_view LastSegment(std::string_view selector) {
        const size_t slash = selector.rfind('/');
        return slash == std::string_view::npos ? selector : selector.substr(slash + 1);
    }

    void Step() {
        const int roll = chance.Range(0, 200);
        if (roll < 150) {
            TapOneOf(Sight::Controls(), roll < 20 ? 2 : 1);
        } else if (roll < 165) {
            Player::Tap(Anywhere("tap"));
        } else if (roll < 185) {
            const Vec2 from = Anywhere("drag from");
            Player::Drag(from, Anywhere("to"));
        } else if (roll < 190) {
            Player::Hold(Anywhere("hold"), 0.6);
        } else if (roll < 193) {
            const Vec2 point = Anywhere("wheel");
            Player::Wheel(point, chance.Range(-4.0f, 4.0f));
        } else if (roll < 196) {
            constexpr std::array kWords{"7", "999999999999", "<b>Ann", "海盗船长",
                                        " ", "100000002"};
            Input::TypeText(Note(kWords[chance.Range(0, int(kWords.size()))]));
        } else {
            BendTime(roll < 199);
        }
        // Mostly too quick for animations to end, which is where the faults are.
        Player::Wait(chance.Value() < 0.15f ? chance.Range(0.5f, 2.0f) : chance.Range(0.0f, 0.25f));
    }

    void BendTime(bool isAbsence) {
        // Days go by at home; on an event's island the clock keeps to bends of under an hour, so
        // that the event outlives the run.
        const double seconds = std::pow(10.0, chance.Range(1.0f, onEvent ? 3.5f : 5.7f));
        if (isAbsence) {
            Note(fmt::format("away {:.0f}", seconds));
            return Player::Away(seconds);
        }
        const double jump = chance.Value() < 0.5f ? seconds : -seconds;
        Note(fmt::format("clock {:+.0f}", jump));
        Clock::Advance(jump);
    }

    void TapOneOf(const std::vector<SeenControl>& controls, int times = 1) {
        if (controls.empty()) return;
        const SeenControl& control = controls[chance.Range(0, int(controls.size()))];
        Note(fmt::format("tap {} x{} on {}", control.name, times, fmt::join(Sight::Pages(), " ")));
        for (int i = 0; i < times; ++i) Player::Tap(control.point);
    }

    Vec2 Anywhere(std::string_view action) {
        const Vec2 point{chance.Value() * Scene::ScreenSize().x,
                         chance.Value() * Scene::ScreenSize().y};
        Note(fmt::format("{} {:.0f} {:.0f}", action, point.x, Scene::ScreenSize().y - point.y));
        return point;
    }

    std::string Note(std::string step) {
        if (trail.size() == kRememberedSteps) trail.pop_front();
        return trail.emplace_back(std::move(step));
    }

    static void CheckBalances() {
        const auto check = [](std::string_view name, BigDouble balance) {
            if (!(balance >= 0)) throw Failure("the balance of {} is {}", name, balance.ToString());
        };
        check("coins", Game::user->Coin());
        check("rum", Game::user->Rum());
        check("diamonds", Game::user->AdCounter());
        for (const auto& prop : Game::user->BagPropVos()) {
            check(fmt::format("prop {}", static_cast<int>(prop->type)), prop->count);
        }
        for (const auto& card : Game::user->OwnedCardVos()) {
            check(fmt::format("card {}", card->id), card->count);
        }
        if (const auto errors = Log::TakeErrors(); !errors.empty())
            throw Failure("logged: {}", errors[0]);
    }

    /// An empty slot is saved as null and read back as a blank record, so it is the second trip
    /// that must change nothing.
    static void CheckRecord() {
        const auto trip = [](const std::string& text) {
            const auto record = UserVo::FromText(text);
            if (!record) throw Failure("the record does not read back");
            return record->ToText();
        };
        const std::string once = trip(Game::user->Data().ToText());
        if (trip(once) != once) throw Failure("the record changes on its way through JSON");
    }

    /// Prefers what looks like a way out, but tries everything: some pages close by a choice.
    void GoHome() {
        for (int tries = 0; tries < kTriesToGetHome; ++tries) {
            if (Platform::IsQuitRequested() || Sight::FindControl("HomeBottomPage/bagGo")) return;
            std::vector<SeenControl> controls = Sight::Controls();
            std::vector<SeenControl> exits = controls;
            std::erase_if(exits, [](const SeenControl& control) {
                return std::ranges::none_of(kWaysOut, [&control](std::string_view word) {
                    return ToLower(control.name).find(word) != std::string::npos;
                });
            });
            TapOneOf(exits.empty() || chance.Value() < 0.3f ? controls : exits);
            Player::Wait(0.4);
        }
        throw Failure("there is no way back to the home screen");
    }

    RandomStream chance;
    bool onEvent;
    int stepsOnEvent = 0;
    std::deque<std::string> trail;
};

bool RunMonkey(const PlayerSetup& common, const Mode::Arguments& arguments) {
    const int steps = ParseInt(arguments.at("--steps")).value_or(0);
    const bool onEvent = arguments.at("--on-event") == "yes";
    const TemporaryFolder scratch;
    const auto handOver = scratch.Path() / "life";
    PlayerSetup setup = common;
    if (setup.launch.dataDir.empty()) setup.launch.dataDir = scratch.Path() / "data";

    int done = 0;
    int onEventSteps = 0;
    for (int life = 1; done < steps; ++life) {
        const ChildProcess game([&] {
            Player::Enter(setup);
            Monkey monkey(setup.seed, onEvent);
            const int taken = monkey.Play(std::min(steps - done, kStepsPerLife));
            Player::Quit();
            const Json end = Json::Object{
                {"steps", taken}, {"onEvent", monkey.StepsOnEvent()}, {"now", Clock::NowSeconds()}};
            return WriteFileAtomically(handOver, end.Dump()) && Log::TakeErrors().empty() ? 0 : 1;
        });
        if (game.Wait(fmt::format("the monkey's life {}", life)) != 0) return false;

        const Json end = Json::Parse(ReadFile(handOver).value()).value();
        done += std::max(end["steps"].AsInt(), 1);
        onEventSteps += end["onEvent"].AsInt();
        setup.now = end["now"].AsLong() + Clock::kHour;
        setup.seed = RandomStream(setup.seed).Bits();
        setup.launch.startRecord.clear();
    }
    fmt::print("{} steps without a fault\n", done);
    if (!onEvent) return true;
    fmt::print("{} of them on an event's island\n", onEventSteps);
    // Fewer means that the way in is broken, or that no event runs at this clock.
    if (onEventSteps * 2 < done) {
        fmt::print(stderr, "the monkey could not keep to an event's island\n");
        return false;
    }
    return true;
}

const bool registered =
    Mode::Register({"monkey",
                    "Plays at random, checking that nothing breaks",
                    {{"--steps", "How many", "1000"},
                     {"--on-event", "Keep to the running event's island: yes or no", "no"}},
                    RunMonkey});

}  // namespace
