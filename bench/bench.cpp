/*
 * Runs each registered measurement in a child process and reports its figures through Google
 * Benchmark. Add hands the measuring function to RunInOwnProcess, whose child builds a player
 * setup from a saved record, calls the function and writes the figures as JSON; the parent reads
 * them back once the child has ended. The remaining helpers are for use inside such a measurement:
 * they steer the game, draw, read clocks or sum up samples.
 */
#include "bench.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <ctime>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/ladder/battle_stage.h"
#include "drive/child_process.h"
#include "drive/failure.h"
#include "engine/draw/baked_picture.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/renderer.h"
#include "engine/text/font.h"
#include "engine/window/window.h"
#include "islands/building/building_type.h"
#include "shell/game.h"
#include "ui/ui_page.h"

namespace {

constexpr Vec2 kWindowSize{1280, 720};
constexpr double kSettleSeconds = 3;
/// A player looks at the home screen for a while before opening anything, and meanwhile the game
/// builds the heaviest pages ahead, a piece every half second.
constexpr double kLookingHomeSeconds = 6;

double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) * 1e-6;
}

PlayerSetup LateGame(const std::filesystem::path& dataDir) {
    const char* chosen = std::getenv("SALTWIND_BENCH_SAVE");
    const std::string file = chosen ? chosen : LATE_GAME_SAVE;
    const std::string record = ReadFile(file).value_or("");
    const std::optional<Json> fields = Json::Parse(record);
    if (!fields) throw Failure("{} holds no record", file);
    // The start time comes from the record, a minute after its last save, and not from the
    // machine's clock, so repeated runs begin at the same moment.
    PlayerSetup setup{.now = (*fields)["lastSavedTime"].AsLong() + Clock::kMinute,
                      .screenSize = kWindowSize};
    setup.launch.dataDir = dataDir;
    setup.launch.startRecord = record;
    if (const char* language = std::getenv("SALTWIND_BENCH_LANG")) setup.launch.language = language;
    setup.launch.guide = false;
    return setup;
}

void RunInOwnProcess(benchmark::State& state,
                     const std::function<Bench::Figures(PlayerSetup)>& measure) {
    for (auto _ : state) {
        const TemporaryFolder scratch;
        const auto report = scratch.Path() / "figures.json";
        // The figures travel through a file because what the child changes in its own memory does
        // not reach the parent.
        const ChildProcess child([&] {
            Log::SetConsoleLevel(Log::Level::Off);
            Json figures;
            for (const auto& [name, value] : measure(LateGame(scratch.Path() / "data"))) {
                figures.Set(name, value);
            }
            return WriteFileAtomically(report, figures.Dump()) ? 0 : 1;
        });
        if (child.Wait("the benchmark") != 0) return state.SkipWithError("it did not finish");

        const Json figures = Json::Parse(ReadFile(report).value_or("")).value_or(nullptr);
        // SetIterationTime takes seconds, so a figure of 250 ms is passed on as 0.25.
        state.SetIterationTime(figures["ms"].AsDouble() / 1e3);
        for (const auto& [name, value] : figures.Members()) {
            if (name != "ms") state.counters[name] = value.AsDouble();
        }
    }
}

}  // namespace

bool Bench::Add(const std::string& name, std::function<Figures(PlayerSetup)> measure) {
    return benchmark::RegisterBenchmark(name.c_str(), RunInOwnProcess, measure)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Bench::GoHome(const PlayerSetup& setup) {
    Player::Enter(setup);
    Player::Wait(kSettleSeconds);
    ClosePages();
    Player::Wait(kLookingHomeSeconds);
}

void Bench::ClosePages() {
    UIPage::PopAllPage();
    UIPage::CloseAllUnfixedPages();
}

void Bench::ShowFight() {
    Game::ShowBattleScene(Game::battleStage->GetBattleData(), {}, BuildingType::None);
    Player::Tap("battleBtnGo");
}

void Bench::Prepare() {
    const DrawList list(DrawOrder::OfScreen());
    for (const DrawList::Batch& batch : list.Batches()) {
        for (TexturePage* page : batch.textures) page->Bind();
    }
    BakedPicture::TidyPages();
}

void Bench::Draw() {
    Window::OpenUnseen();
    // Made on the first call, once the window is open, and reused by later ones. No destructor
    // runs for it at exit.
    static auto* const screen = new RenderTexture(Scene::ScreenSize());
    Renderer::DrawScreen(screen);
    // Blocks until the driver has carried out the commands, so a clock read after Draw includes
    // their cost.
    glFinish();
    BakedPicture::PrepareSpare();
    Glyph::PrepareSpare();
}

double Bench::ThreadMs() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

double Bench::ProcessMs() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

long Bench::FreshPages() {
    rusage usage{};
    // The count runs from the start of the process, so a caller measures a step by subtracting an
    // earlier reading.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double Bench::WallMs() {
    return MillisecondsOf(CLOCK_MONOTONIC);
}

double Bench::Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Nearest rank, without interpolation: for 40 samples and a share of 0.5 the rank is 20, so
    // index 19 is taken. With no samples, or a share of 0, the index wraps round and at() throws.
    return samples.at(size_t(std::ceil(share * double(samples.size()))) - 1);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Benchmarks made with MEASURE register themselves before main begins; those for the pages
    // have to be added here, ahead of the run.
    Bench::AddPages();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
