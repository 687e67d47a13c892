/*
 * Turns the words of a script's expectation into a pair of functions: one tells whether it holds
 * now, the other describes what is there instead. Condition::Read picks a reader by the first
 * word, and the reader takes its further words from the same Words in order. Words are read and
 * checked once, and bad ones throw a Failure then, while the functions look at the game afresh at
 * each call. They can therefore be asked again frame after frame, and they capture what they need
 * by value because they outlive the reading.
 */
#include "drive/script/condition.h"

#include "base/record_json.h"
#include "base/strings.h"
#include "drive/failure.h"
#include "drive/player.h"
#include "drive/script/looks.h"
#include "drive/script/record_path.h"
#include "drive/sight.h"
#include "drive/tutorial.h"
#include "engine/animation/skeleton.h"
#include "engine/layout/layout.h"
#include "engine/text/text.h"
#include "engine/widgets/toggle.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/audio_mgr.h"

namespace {

using TextFilter = std::function<bool(const Node&)>;

Condition PageIsOpen(const std::string& name, bool onTop) {
    // An unknown name is refused at once. Otherwise a misspelt page after `no` would hold for
    // ever.
    if (Layout::PathOf(name).empty()) throw Failure("there is no page \"{}\"", name);
    return {[=] {
                const std::vector<std::string> pages = Sight::Pages();
                // The last page in the list is the top one: with Home and then Bag open, `page
                // Home` holds but `top Home` does not.
                if (onTop) return !pages.empty() && pages.back() == name;
                return std::ranges::count(pages, name) > 0;
            },
            Sight::Summary};
}

Condition TextIsShown(const std::string& wanted, const TextFilter& counts) {
    // Serves the test and the description alike, so a failure lists just the texts that were
    // considered, not those the filter left out.
    const auto texts = [counts] {
        std::vector<std::string> shown;
        for (const SeenText& seen : Sight::Texts()) {
            if (counts(*seen.source->GetNode())) shown.push_back(seen.text);
        }
        return shown;
    };
    const auto reads = [wanted](const std::string& text) { return Sight::Reads(text, wanted); };
    return {[=] { return std::ranges::any_of(texts(), reads); },
            [=] { return "the texts are: " + Join(texts(), " | "); }};
}

Condition ReadTextCondition(Words& words) {
    const std::string wanted = words.Next();
    if (!words.Accept("in")) return TextIsShown(wanted, [](const Node&) { return true; });
    return TextIsShown(wanted, [place = words.Next()](const Node& node) {
        // Looked up anew for each text, as the place may open or close between calls. While it is
        // not found no text counts, so `no text X in Y` also holds when Y is missing.
        const Node* scope = Sight::FindNode(place);
        return scope && node.IsInside(scope);
    });
}

Condition ArrowPointsAt(const std::string& selector) {
    return {[=] {
                // `arrow` without a selector is content with any target.
                return selector.empty() ? Tutorial::ArrowTarget() != nullptr
                                        : Tutorial::PointsAt(selector);
            },
            [] {
                const Node* target = Tutorial::ArrowTarget();
                return target ? "the arrow points at " + target->Path() : "no arrow is in sight";
            }};
}

bool IsToast(const Node& node) {
    return node.Path().find("/toasts/") != std::string::npos;
}

/// One toast, and no second one above it, holds the words: what a single action may show.
Condition ToastShownOnce(const std::string& wanted) {
    const auto count = [wanted] {
        return std::ranges::count_if(Sight::Texts(), [&](const SeenText& seen) {
            return IsToast(*seen.source->GetNode()) && Sight::Reads(seen.text, wanted);
        });
    };
    // None fails just as two do, so with `no` in front this holds for both.
    return {[=] { return count() == 1; },
            [=] { return "toasts that hold the words: " + std::to_string(count()); }};
}

/// A JSON value, "noted", "noted + 5" or "noted * 2".
Json ReadExpectedValue(Words& words, const std::string& path, const Json& noted) {
    // Takes the rest of the line unsplit, since a JSON value may hold spaces.
    if (!words.Accept("noted")) return ParseValue(words.RawRest());
    if (noted.IsNull()) throw Failure("nothing has been noted");
    // A path that the noted record lacks counts as 0, so `noted + 5` then expects 5.
    const Json before = ReadPath(noted, path).value_or(0);
    // The factor is read before the sign, so both may be given in that order: with 10 noted,
    // `noted * 2 + 5` expects 25.
    const double factor = words.Accept("*") ? words.Number() : 1;
    const int sign = words.Accept("+") ? 1 : words.Accept("-") ? -1 : 0;
    // Without arithmetic the value goes back untouched, so strings, lists and objects can be
    // compared with what was noted too.
    if (factor == 1 && sign == 0) return before;

    const double change = sign == 0 ? 0 : sign * words.Number();
    BigDouble big;
    // A BigDouble is an object in the record. It is reckoned as one and written back as one, so
    // that the comparison meets the same form on both sides.
    if (before.IsObject() && FromJson(before, big)) return ToJson(big * factor + change);
    return before.AsDouble() * factor + change;
}

Condition ReadRecordCondition(Words& words, const Json& noted) {
    const std::string path = words.Next();
    const auto actual = [path] { return ReadPath(Player::Record(), path); };
    const auto describe = [=] {
        return path + " is " + (actual() ? actual()->Dump() : "not there");
    };
    // A path alone asks that something is there: both a missing value and a null fail.
    if (words.AtEnd()) return {[=] { return !actual().value_or(nullptr).IsNull(); }, describe};

    const std::string comparison = words.Next();
    // Worked out once, here, while the actual value is read from the record at each call.
    const Json expected = ReadExpectedValue(words, path, noted);
    return {[=] {
                const std::optional<Json> value = actual();
                // A missing value fails every comparison, whichever it is. With `no` in front, the
                // condition therefore holds for a path that is not there.
                return value && Compare(*value, comparison, expected);
            },
            [=] { return describe() + ", against " + expected.Dump(); }};
}

bool HasState(const Node& node, std::string_view state) {
    if (state == "grey") {
        // Greyness comes down from the parents: a node counts as grey if it or any node above it
        // is marked grey or is drawn with the grey material.
        return node.IsGrey() || (node.Parent() && HasState(*node.Parent(), state)) ||
               (node.Get<Graphic>() && node.Get<Graphic>()->GetMaterial() == Material::Grey);
    }
    if (state == "on" || state == "off") {
        const Toggle* toggle = node.GetInChildren<Toggle>();
        // Without a toggle a node is neither on nor off, so `no on X` asks for less than `off X`.
        return toggle && toggle->IsOn() == (state == "on");
    }
    const Control* control = node.GetInChildren<Control>();
    // Reached for `enabled` and `disabled`. Any other word would be taken for `disabled`, so a new
    // state needs a branch of its own above. A node without a control is neither.
    return control && control->IsInteractable() == (state == "enabled");
}

Condition ReadNodeCondition(const std::string& kind, Words& words) {
    const std::string selector = words.Next();
    if (kind == "control") {
        // Stricter than `shown`: a node that is covered or takes no taps can be found as a node
        // but not as a control.
        return {[=] { return Sight::FindControl(selector).has_value(); }, Sight::Summary};
    }
    return {[=] {
                const Node* node = Sight::FindNode(selector);
                // A node that is not found has no state at all, so `disabled X` fails for a
                // missing X instead of holding.
                return node && (kind == "shown" || HasState(*node, kind));
            },
            [=] {
                const Node* node = Sight::FindNode(selector);
                return node ? "found " + node->Path() : "it is not shown; " + Sight::Summary();
            }};
}

/// For what is read as a word: a clip's name, the clipboard.
Condition Equals(const std::function<std::string()>& actual, const std::string& wanted) {
    return {[=] { return actual() == wanted; }, [=] { return "it is \"" + actual() + '"'; }};
}

std::string PlayingMusic() {
    const AudioSourceExp* music = AudioMgr::BackgroundMusicAudio();
    // No music source at all counts as silent.
    return music && music->IsPlaying() ? "playing" : "silent";
}

Condition ReadClipCondition(Words& words) {
    // The selector is taken from the words here and the clip's name below, so the script gives
    // them in that order. The node is searched for at each call, as the figure may appear later.
    const auto clip = [selector = words.Next()] {
        const Node* node = Sight::FindNode(selector);
        const Skeleton* figure = node ? node->GetInChildren<Skeleton>() : nullptr;
        return std::string(figure ? figure->CurrentClip() : "");
    };
    return Equals(clip, words.Next());
}

}  // namespace

Condition Condition::Read(Words& words, const Json& noted) {
    const std::string kind = words.Next();
    if (kind == "no" || kind == "not") {
        const Condition opposite = Read(words, noted);
        // Only the test is turned round. The description stays, since it tells what is there, and
        // that is what explains the failure of a `no` as well.
        return {[=] { return !opposite.holds(); }, opposite.describe};
    }
    if (kind == "page" || kind == "top") return PageIsOpen(words.Next(), kind == "top");
    if (kind == "text") return ReadTextCondition(words);
    if (kind == "sound") {
        // The name is read as the function is made, not when it is called, by which time the words
        // may be gone.
        return {[name = words.Next()] { return AudioMgr::IsSoundPlaying(name); }, Sight::Summary};
    }
    if (kind == "toast") {
        const std::string wanted = words.Next();
        // Shares the search for texts, with IsToast as the filter, so a failure lists the toasts
        // alone.
        if (!words.Accept("once")) return TextIsShown(wanted, IsToast);
        return ToastShownOnce(wanted);
    }
    if (kind == "record") return ReadRecordCondition(words, noted);
    if (kind == "clip") return ReadClipCondition(words);
    if (kind == "music") return Equals(PlayingMusic, words.Next());
    if (kind == "clipboard")
        return Equals([] { return Platform::GetDevice().Clipboard(); }, words.Next());
    if (kind == "arrow") return ArrowPointsAt(words.AtEnd() ? "" : words.Next());
    if (kind == "quit") return {Platform::IsQuitRequested, Sight::Summary};
    if (kind == "flawless") {
        return {[] { return Sight::Flaws().empty(); }, [] { return Join(Sight::Flaws(), "\n"); }};
    }
    // These are the words that ReadNodeCondition understands. A new one must be added here and
    // handled there or in HasState.
    for (const char* state : {"control", "shown", "enabled", "disabled", "on", "off", "grey"}) {
        if (kind == state) return ReadNodeCondition(kind, words);
    }
    // Tried last, so a word handled above never reaches it. An empty answer means that the word is
    // not a look either.
    if (auto look = ReadLookCondition(kind, words)) return *look;
    throw Failure("\"{}\" is not something to expect", kind);
}
