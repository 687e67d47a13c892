/*
 * Runs a test script line by line against the game. Run splits a line into words: `given` lines
 * only alter the setup, while any other command first makes sure through Enter that the game has
 * started and then acts on it. Enter hands the setup over once, so settings have to come before
 * everything else. Conditions are polled while the game runs, and one that does not come true in
 * time is thrown as a Failure. Between lines the script keeps the record last noted and the logged
 * errors that no line has expected.
 */
#include "drive/script/script.h"

#include "app/user_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "drive/script/condition.h"
#include "drive/script/record_path.h"
#include "drive/sight.h"
#include "drive/tutorial.h"
#include "engine/input/input.h"

namespace {

/// What a tap sets off may take a moment: a page fading out, an answer from the server.
constexpr double kExpectPatience = 2;
// The limit for `wait until` and for `repeat`, in seconds.
constexpr double kWaitPatience = 180;
constexpr double kRepeatSeconds = 0.5;
/// Conditions are looked at every few frames, since reading the record or the screen is slow.
constexpr int kFramesBetweenLooks = 4;

// As x, y, width and height from the window's top left corner, whereas the game's y grows upwards.
// On a screen 1000 high, a rect from y 700 to 900 has its top at 100.
Json WindowRect(const Rect& rect) {
    return Json::Array{RoundToInt(rect.min.x), RoundToInt(Scene::ScreenSize().y - rect.max.y),
                       RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

Json Look() {
    Json pages = Json::Array{}, texts = Json::Array{}, controls = Json::Array{};
    for (const std::string& page : Sight::Pages()) pages.Push(page);
    for (const SeenText& seen : Sight::Texts()) {
        texts.Push(Json().Set("text", seen.text).Set("rect", WindowRect(seen.rect)));
    }
    for (const SeenControl& seen : Sight::Controls()) {
        controls.Push(Json().Set("name", seen.name).Set("rect", WindowRect(seen.rect)));
    }
    return Json().Set("pages", pages).Set("texts", texts).Set("controls", controls);
}

/// Two numbers, or a selector.
Vec2 ReadPlace(Words& words) {
    return words.NextIsNumber() ? words.Point() : Player::Reach(words.Next());
}

EditKey ReadKey(Words& words) {
    static const std::map<std::string, EditKey> keys{
        {"enter", EditKey::Enter}, {"escape", EditKey::Escape}, {"backspace", EditKey::Backspace}};
    const auto key = keys.find(words.Next());
    if (key == keys.end()) throw Failure("the keys are enter, escape and backspace");
    return key->second;
}

/// Fills in the defaults, and drops what no record has.
Json AsSaved(const Json& record) {
    // The trip through UserVo and back gives the record the fields and the form that the game
    // itself would save.
    const std::optional<UserVo> read = UserVo::FromText(record.Dump());
    if (!read) throw Failure("the value does not fit that field");
    return *Json::Parse(read->ToText());
}

}  // namespace

Script::Script(PlayerSetup setup, std::string savedRecord)
    : setup(std::move(setup)), savedRecord(std::move(savedRecord)) {}

std::string Script::Run(std::string_view line) {
    Words words(line);
    if (words.AtEnd()) return "";
    const std::string command = words.Next();
    std::string answer;
    if (command == "given") {
        Given(words);
    } else {
        Enter();
        if (command == "look") answer = Look().Dump();
        if (command == "record") answer = Player::Record().Dump();
        // `look` and `record` have filled the answer by now; everything else is a command that
        // acts and answers with an empty text.
        if (answer.empty()) Act(command, words);
    }
    // Words left over fail the line, though the command has already run by then. Expect and Repeat
    // check this themselves before they start to wait.
    words.ExpectEnd();
    return answer;
}

void Script::Enter() {
    // The flag is set before the game starts, so Player::Enter is called once even if it throws.
    if (!std::exchange(entered, true)) Player::Enter(setup);
}

void Script::Given(Words& words) {
    if (entered) throw Failure("`given` belongs at the top, or just after `restart`");
    // Whatever reads the clock while this line is carried out gets the setup's time. `given now`
    // changes that time only further down, so the clock follows at the next `given`.
    Clock::UseVirtual(setup.now);
    const std::string what = words.Next();
    if (what == "midgame") {
        // Replaces the whole starting record, so patches to it must come on later lines.
        setup.launch.startRecord = Gallery::MidGame().ToText();
        setup.launch.guide = false;
    } else if (what == "lategame") {
        // The benchmarks' player on the last island, a minute after the save.
        const std::string record = ReadFile(LATE_GAME_SAVE).value_or("");
        const std::optional<Json> fields = Json::Parse(record);
        if (!fields) throw Failure("{} holds no record", LATE_GAME_SAVE);
        setup.launch.startRecord = record;
        setup.launch.guide = false;
        setup.now = (*fields)["lastSavedTime"].AsLong() + Clock::kMinute;
    } else if (what == "guide") {
        // Any word other than "on" turns the guide off.
        setup.launch.guide = words.Next() == "on";
    } else if (what == "offline" || what == "online") {
        setup.launch.offline = what == "offline";
    } else if (what == "debug") {
        setup.launch.debug = true;
    } else if (what == "store") {
        // "given store answers after 1.5": the test store charges as slowly as a real one.
        if (!words.Accept("answers") || !words.Accept("after")) {
            throw Failure("write \"given store answers after SECONDS\"");
        }
        setup.launch.storeAnswerSeconds = words.Duration();
    } else if (what == "scene") {
        setup.launch.devScene = words.Next();
    } else if (what == "lang") {
        setup.launch.language = words.Next();
    } else if (what == "seed") {
        setup.seed = ToLong(words.Number());
    } else if (what == "now") {
        setup.now = ToLong(words.Number());
    } else if (what == "size") {
        // Values in braces are evaluated from left to right, so the width is read before the
        // height.
        setup.screenSize = {float(words.Number()), float(words.Number())};
    } else {
        // Any other word is taken as a path into the record. A patch also turns the guide off, so
        // `given guide on` has to follow the patches.
        PatchRecord(what, words);
        setup.launch.guide = false;
    }
}

void Script::PatchRecord(const std::string& path, Words& words) {
    if (!words.Accept("=")) throw Failure("\"{}\" is no setting, and no \"=\" follows it", path);
    std::string& text = setup.launch.startRecord;
    // Patches add up: each starts from the record the lines before it left, else from the saved
    // one, else from a new player's.
    if (text.empty()) text = savedRecord.empty() ? UserVo().ToText() : savedRecord;

    const std::optional<Json> start = Json::Parse(text);
    if (!start) throw Failure("the record to start from is not JSON");
    // Filling in the defaults first gives the path fields to step into, even if the starting text
    // left them out.
    Json record = AsSaved(*start);
    WritePath(record, path, ParseValue(words.RawRest()));
    record = AsSaved(record);
    // The second trip through UserVo drops fields it does not know. Reading the path back turns a
    // misspelt name into a failure instead of a patch without effect.
    if (!ReadPath(record, path)) throw Failure("{} did not stay in the record", path);
    text = record.Dump();
}

void Script::Act(const std::string& command, Words& words) {
    if (command == "wait") {
        words.Accept("until") ? Expect(words, kWaitPatience) : Player::Wait(words.Duration());
    } else if (command == "expect") {
        // The rest of the line is the text to look for, not a condition, hence the early return.
        if (words.Accept("error")) return ExpectError(words.Rest());
        if (words.Accept("warning")) return ExpectWarning(words.Rest());
        Expect(words, words.Accept("within") ? words.Duration() : kExpectPatience);
    } else if (command == "tap") {
        // The whole rest of the line is one selector, so it may hold spaces without quotes; any
        // quotes are stripped.
        Player::Tap(words.NextIsNumber() ? words.Point()
                                         : Player::Reach(ReplaceAll(words.RawRest(), "\"", "")));
    } else if (command == "clicks") {
        // Without waiting for what comes under the pointer: a player who clicks on and on.
        const Vec2 place = ReadPlace(words);
        const int count = int(words.Number());
        Player::Clicks(place, count, words.Duration());
    } else if (command == "repeat") {
        Repeat(words);
    } else if (command == "follow") {
        const std::string selector = words.Next();
        if (words.AtEnd()) return Tutorial::Follow(selector);
        if (!words.Accept("on") || !words.Accept("the") || !words.Accept("arrow"))
            throw Failure("write \"follow SELECTOR\" or \"follow SELECTOR on the arrow\"");
        Tutorial::FollowOnTheArrow(selector);
    } else if (command == "hear") {
        Tutorial::Hear(words.Next());
    } else if (command == "hold") {
        const Vec2 place = ReadPlace(words);
        if (!words.Accept("until")) return Player::Hold(place, words.Duration());
        // The condition is awaited with the pointer still down, and for no longer than an `expect`
        // would wait.
        Player::HoldWhile(place, [&] { Expect(words, kExpectPatience); });
    } else if (command == "drag") {
        // Read in its own statement, so that the start is surely taken off the line before the
        // end.
        const Vec2 from = ReadPlace(words);
        Player::Drag(from, ReadPlace(words));
    } else if (command == "wheel") {
        const Vec2 place = ReadPlace(words);
        Player::Wheel(place, float(words.Number()));
    } else if (command == "type") {
        Player::Type(words.Rest());
    } else if (command == "key") {
        const EditKey key = ReadKey(words);
        // A player reads a page that has just opened before pressing a key on it.
        Player::WaitUntil([] { return !Input::AnyTapsHeld(); }, kExpectPatience);
        Input::Key(key);
        Player::Frame();
    } else if (command == "shake") {
        Input::Shake();
        Player::Frame();
    } else if (command == "away") {
        Player::Away(words.Duration());
    } else if (command == "shot") {
        Player::Shot(words.Rest());
    } else if (command == "note") {
        noted = Player::Record();
    } else if (command == "open") {
        Gallery::Open(words.Next());
        Player::Frame();
    } else if (command == "restart") {
        // Only records the wish and its delay, 0 when none is written; nothing restarts here.
        restartAfter = words.AtEnd() ? 0 : words.Duration();
    } else {
        throw Failure("\"{}\" is not a command", command);
    }
}

void Script::Repeat(Words& words) {
    std::vector<std::string> selectors;
    while (!words.Accept("until")) selectors.push_back(words.Next());
    const Condition done = Condition::Read(words, noted);
    words.ExpectEnd();
    // The condition is looked at before each round, so nothing is tapped if it holds already.
    // `waited` counts the pauses alone, not the time the taps take: at 0.5 a round, the failure
    // comes after 361 rounds, when it reaches 180.5.
    for (double waited = 0; !done.holds(); waited += kRepeatSeconds) {
        if (waited > kWaitPatience) throw Failure("{}", done.describe());
        for (const std::string& selector : selectors) {
            // A control that is not on the screen is passed over, so the list may name buttons
            // that show up only now and then.
            if (const auto control = Sight::FindControl(selector)) Player::Tap(control->point);
        }
        Player::Wait(kRepeatSeconds);
    }
}

void Script::Expect(Words& words, double patience) {
    const Condition condition = Condition::Read(words, noted);
    words.ExpectEnd();
    int frame = 0;
    // Calls 0, 4, 8 and so on really look, so a condition that holds already is seen at the first
    // call. The calls between answer false without evaluating it.
    const auto holds = [&] { return frame++ % kFramesBetweenLooks == 0 && condition.holds(); };
    // Described after the patience has run out, so the message tells how things stand then.
    if (!Player::WaitUntil(holds, patience)) throw Failure("{}", condition.describe());
}

void Script::ExpectError(const std::string& part) {
    const auto wasLogged = [&] {
        // Moves newly logged errors into `errors`, so one logged before this line counts as well.
        UnexpectedErrors();
        // Every error with this part is removed, not just the first, and so none of them is
        // reported as unexpected later.
        return std::erase_if(errors, [&part](const std::string& error) {
                   return error.find(part) != error.npos;
               }) > 0;
    };
    if (!Player::WaitUntil(wasLogged, kExpectPatience)) throw Failure("no such error was logged");
}

void Script::ExpectWarning(const std::string& part) {
    const auto wasLogged = [&] {
        // Unlike errors, warnings are not kept in the script: each look searches only the batch it
        // has just taken.
        return std::ranges::any_of(Log::TakeWarnings(), [&part](const std::string& warning) {
            return warning.find(part) != warning.npos;
        });
    };
    if (!Player::WaitUntil(wasLogged, kExpectPatience)) throw Failure("no such warning was logged");
}

// Adds what was logged since the last call to the errors still unclaimed. The reference is to the
// member itself, so later calls and ExpectError change what it shows.
const std::vector<std::string>& Script::UnexpectedErrors() {
    for (std::string& error : Log::TakeErrors()) errors.push_back(std::move(error));
    return errors;
}

std::string Script::Finish() {
    // A script of nothing but `given` lines has not started the game yet, so it is started here
    // before quitting.
    Enter();
    Player::Quit();
    // Read after quitting, so the answer includes whatever quitting changed in the record.
    return Player::Record().Dump();
}
