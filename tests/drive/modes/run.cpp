// `run SCRIPT`. Each run of the game is a process of its own, and reads on in the script from where
// the one before it met `restart`.

#include <fcntl.h>
#include <unistd.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "drive/child_process.h"
#include "drive/failure.h"
#include "drive/mode.h"
#include "drive/script/script.h"
#include "platform/platform.h"

namespace {

// The exit status by which a game's process asks for the next one. It must differ from 0 and 1,
// the two statuses that PlayOneGame returns when the script is over.
constexpr int kRestartStatus = 75;

/// Unbuffered, so that no process takes more of the script than it carries out.
std::optional<std::string> ReadLine(int file) {
    std::string line;
    // The descriptor is opened once, before the first game starts, so its offset moves on for the
    // later processes too. A buffered reader would swallow lines that belong to the game after a
    // restart.
    for (char next = 0; read(file, &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    // A last line without a newline still counts, and a blank line comes back as an empty string.
    // Only the end of the input gives nullopt: "a", blank, "b" are three lines and then the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

// One object seen by two sides: the parent loops in Run, and each child plays one game on its own
// copy. What a child changes in the members is lost when it exits, unless HandOver writes it and
// TakeOver reads it back.
class ScriptRun {
public:
    ScriptRun(PlayerSetup setup, std::string name)
        : setup(std::move(setup)),
          name(std::move(name)),
          interactive(this->name == "-"),
          file(interactive ? STDIN_FILENO : open(this->name.c_str(), O_RDONLY)) {
        if (file < 0) throw Failure("cannot read {}", this->name);
        // Chosen before any child exists, so that every game of the run finds the data that the
        // one before it stored.
        if (this->setup.launch.dataDir.empty())
            this->setup.launch.dataDir = scratch.Path() / "data";
    }

    bool Run() {
        for (;;) {
            const int status = ChildProcess([this] { return PlayOneGame(); }).Wait(name);
            if (status != kRestartStatus) return status == 0;
            TakeOver();
        }
    }

private:
    int PlayOneGame() {
        Script script(setup, savedRecord);
        script.Note(noted);
        // Someone who types commands may mend a mistake; a file's later lines would only mislead.
        while (!script.RestartAfter() && (!failed || interactive)) {
            const std::optional<std::string> line = ReadLine(file);
            if (!line) break;
            ++lineNumber;
            Carry(script, *line);
        }
        // After a failure with the platform not open, the child ends here, before Finish and
        // without a handover.
        if (failed && !Platform::IsOpen()) return 1;

        savedRecord = script.Finish();
        // Logged errors fail the run even when every line of the script passed.
        if (const auto& errors = script.UnexpectedErrors(); !errors.empty()) {
            fmt::print(stderr, "{}: {} unexpected errors were logged, the first: {}\n", name,
                       errors.size(), errors.front());
            failed = true;
        }
        // A failed file stops here even if it asked to restart. Standard input goes on to the next
        // game, and the handed-over failure still makes the final status 1.
        if (!script.RestartAfter() || (failed && !interactive)) return failed;
        HandOver(script);
        return kRestartStatus;
    }

    void Carry(Script& script, const std::string& line) {
        std::string answer;
        try {
            answer = script.Run(line);
            // A command that says nothing is answered with "ok", so that whoever types knows it is
            // done. A line without words gets no answer.
            if (interactive && answer.empty() && !Words(line).AtEnd()) answer = "ok";
        } catch (const Failure& failure) {
            fmt::print(stderr, "{}:{}: {}\n    {}\n", name, lineNumber, Trim(line), failure.what());
            // Line breaks become "; " to keep to one line for each answer.
            if (interactive) answer = "failed: " + ReplaceAll(failure.what(), "\n", "; ");
            failed = true;
        }
        if (!answer.empty()) fmt::print("{}\n", answer);
        // Through a pipe, standard output is buffered in blocks, and the other end would wait for
        // an answer that is still in here.
        std::fflush(stdout);
    }

    void HandOver(const Script& script) const {
        const PlayerSetup& used = script.Setup();
        // The keys must match those in TakeOver. The next clock starts a second after this one
        // plus the pause: a game left at 1000 with a pause of 60 is followed by one at 1061. The
        // seed grows by one, so the next game does not repeat this one's chance.
        const Json state =
            Json::Object{{"line", lineNumber},
                         {"failed", failed},
                         {"now", Clock::NowSeconds() + 1 + ToLong(*script.RestartAfter())},
                         {"seed", used.seed + 1},
                         {"offline", used.launch.offline},
                         {"debug", used.launch.debug},
                         {"storeAnswerSeconds", used.launch.storeAnswerSeconds},
                         {"guide", used.launch.guide},
                         {"record", savedRecord},
                         {"noted", script.Noted()}};
        WriteFileAtomically(HandOverFile(), state.Dump());
    }

    // Runs in the parent, so that the next child starts with these values.
    void TakeOver() {
        const Json state = Json::Parse(ReadFile(HandOverFile()).value()).value();
        lineNumber = state["line"].AsInt();
        failed = state["failed"].AsBool();
        setup.now = state["now"].AsLong();
        setup.seed = state["seed"].AsLong();
        setup.launch.offline = state["offline"].AsBool();
        setup.launch.debug = state["debug"].AsBool();
        setup.launch.storeAnswerSeconds = state["storeAnswerSeconds"].AsDouble();
        setup.launch.guide = state["guide"].AsBool();
        savedRecord = state["record"].AsString();
        noted = state["noted"];
        // From here on the game goes by what it has stored.
        setup.launch.startRecord.clear();
        setup.launch.language.clear();
    }

    std::filesystem::path HandOverFile() const { return scratch.Path() / "restart.json"; }

    TemporaryFolder scratch;
    PlayerSetup setup;
    std::string name;
    // Members are initialised in the order of their declaration: this one reads `name`, and `file`
    // reads both, so the three must stay in this order.
    bool interactive;
    int file;
    int lineNumber = 0;
    bool failed = false;
    std::string savedRecord;
    Json noted;
};

// Initialised before main runs, which is how main finds the mode when it builds its subcommands.
// SCRIPT has no leading dash, so main makes it a required argument.
const bool registered =
    Mode::Register({"run",
                    "Plays a script of taps and expectations",
                    {{"SCRIPT", "The script; - reads standard input and answers line by line"}},
                    [](const PlayerSetup& setup, const Mode::Arguments& arguments) {
                        return ScriptRun(setup, arguments.at("SCRIPT")).Run();
                    }});

}  // namespace
