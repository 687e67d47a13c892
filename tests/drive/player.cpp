/*
 * Turns a driven run's actions into pointer, wheel and text events for Input, and steps the game
 * frame by frame so that it can react to them. Time passes only as the code here moves the virtual
 * clock: a frame at a time in Frame, or in one leap in Away. Waiting, pressing and dragging all
 * come down to Frame, so the same calls take the same game time on a fast or a slow machine. Enter
 * has to come first, as it sets the clock, chance and screen that the rest relies on.
 */
#include "drive/player.h"

#include "app/user_vo.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "base/random.h"
#include "config/localization.h"
#include "drive/failure.h"
#include "drive/sight.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/platform_error.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

// Patience is counted in the game time of the frames played, so a slow machine does not use it up
// sooner.
constexpr double kLoadingPatience = 120;
constexpr double kControlPatience = 2;
// Three frames in Wait, on top of the one that Hold plays after the press and the two after the
// release.
constexpr double kTapSeconds = 0.05;
constexpr int kDragFrames = 20;
constexpr double kDragRestSeconds = 0.2;
/// A control that moves less than this many pixels in a frame can be aimed at.
constexpr float kAtRest = 2;

}  // namespace

void Player::Enter(const PlayerSetup& setup) {
    // Clock, chance, network and screen size are set before the launch, so that nothing in the
    // start runs on real time or unseeded chance.
    Clock::UseVirtual(setup.now);
    Random::Seed(setup.seed);
    Http::SetLockstep(true);
    Scene::SetScreenSize(setup.screenSize);
    try {
        Launch::Start(setup.launch);
    } catch (const PlatformError& refusal) {
        // In the language that the game itself would say it in, as it has read no settings.
        Localization::SwitchLanguage(
            Launch::RefusalLanguage(setup.launch, MakeHeadlessDevice()->Locale()));
        throw Failure("{}", Launch::Explain(refusal));
    }
    // Any of the three ends the wait. If none comes in time, the last check below reports it.
    WaitUntil([] { return Launch::IsReady() || Launch::IsHalted() || Launch::IsAsking(); },
              kLoadingPatience);
    // A refusal of the loading ends as one made at once, with the folder let go.
    if (const std::string* refusal = Launch::Refusal()) {
        // Copied first, because the pointer leads into the launch's own state, which Quit may
        // clear.
        const std::string reason = *refusal;
        Launch::Quit();
        throw Failure("{}", reason);
    }
    // A question of the start is the script's to answer; the game is entered once it has been.
    if (!Launch::IsReady() && !Launch::IsAsking())
        throw Failure("the game was not entered; {}", Sight::Summary());
}

void Player::Quit() {
    Launch::Quit();
}

void Player::Frame() {
    // A game that has asked to quit runs no further frame.
    if (Platform::IsQuitRequested()) return;
    // The clock moves before the scene, so that the step already sees the new time.
    Clock::Advance(Scene::kFrameSeconds);
    Scene::Step();
}

void Player::Wait(double seconds) {
    // Rounds to whole frames at 60 a second: 0.4 gives 24 frames, while 0.005 gives none.
    for (int64_t frames = ToLong(std::round(seconds * 60)); frames > 0; --frames) Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tried before the first frame and again after the last, so one that already
    // holds costs no time. The count goes by turns of the loop and not by the clock, so the wait
    // also ends after a request to quit, when Frame does nothing.
    for (double waited = 0; !condition(); waited += Scene::kFrameSeconds) {
        if (waited >= seconds) return false;
        Frame();
    }
    return true;
}

void Player::Tap(Vec2 point) {
    Hold(point, kTapSeconds);
}

void Player::Tap(std::string_view selector) {
    Tap(Reach(selector));
}

Vec2 Player::Reach(std::string_view selector) {
    std::optional<SeenControl> control;
    const auto isAtRest = [&] {
        // Keeps the last frame's sighting and takes a new one, so this must run once per frame.
        // The first call has nothing to compare with and answers false. A control that went from x
        // 300 to 301 is at rest, one that went from 300 to 310 is not.
        const auto before = std::exchange(control, Sight::FindControl(selector));
        return before && control && Distance(before->point, control->point) < kAtRest;
    };
    WaitUntil(isAtRest, kControlPatience);
    // A control that is still moving when patience runs out is aimed at where it was last seen.
    // Only one that is out of sight by then is a failure.
    if (control) return control->point;
    throw Failure("\"{}\" is {}; {}", selector,
                  Sight::FindNode(selector) ? "covered, or takes no taps" : "hidden, or not there",
                  Sight::Summary());
}

void Player::Hold(Vec2 point, double seconds) {
    HoldWhile(point, [seconds] { Wait(seconds); });
}

void Player::LookAt(Vec2 point) {
    // The answer is not used: after two seconds the press goes ahead anyway.
    WaitUntil([point] { return !Input::AreTapsHeldAt(point); }, kControlPatience);
}

void Player::Clicks(Vec2 point, int count, double apart) {
    for (int click = 0; click < count; ++click) {
        const double pressedAt = Time::UnscaledNow();
        Input::PointerDown(Input::kMouseFinger, point);
        Frame();
        Input::PointerUp(Input::kMouseFinger, point);
        Frame();
        // Measured from press to press, so the two frames just played count towards `apart`. A gap
        // shorter than those two frames cannot be had.
        if (click + 1 < count)
            WaitUntil([&] { return Time::UnscaledNow() - pressedAt >= apart; }, apart);
    }
    Frame();
}

void Player::HoldWhile(Vec2 point, const std::function<void()>& meanwhile) {
    LookAt(point);
    Input::PointerDown(Input::kMouseFinger, point);
    Frame();
    meanwhile();
    Input::PointerUp(Input::kMouseFinger, point);
    Frame();
    Frame();
}

void Player::Drag(Vec2 from, Vec2 to) {
    LookAt(from);
    Input::PointerDown(Input::kMouseFinger, from);
    Frame();
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // Starts at 1, as the press was already at `from`, and ends exactly on `to`: a drag from x
        // 100 to 300 moves 10 pixels a frame.
        Input::PointerMove(Input::kMouseFinger, Lerp(from, to, float(frame) / kDragFrames));
        Frame();
    }
    Wait(kDragRestSeconds);
    Input::PointerUp(Input::kMouseFinger, to);
    Frame();
}

void Player::Wheel(Vec2 point, float notches) {
    // The wheel event carries no point of its own, so the pointer has to be there first.
    Input::PointerMove(Input::kMouseFinger, point);
    Input::Wheel(notches);
    Frame();
}

void Player::Type(const std::string& text) {
    if (!Input::IsTyping()) throw Failure("no text field has the keyboard; tap one first");
    Input::TypeText(text);
    Frame();
}

void Player::Away(double seconds) {
    Input::CancelTouches();
    Game::OnApplicationPause(true);
    // No frame runs between pause and return, so the game meets the whole absence at once when it
    // resumes.
    Clock::Advance(seconds);
    Game::OnApplicationPause(false);
    Frame();
}

void Player::Shot(const std::filesystem::path& file) {
    Window::OpenUnseen();
    RenderTexture picture(Scene::ScreenSize());
    Renderer::DrawScreen(&picture);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!picture.SavePng(file)) throw Failure("cannot write {}", file.string());
}

Json Player::Record() {
    // A developer's scene may have no player.
    if (!Game::user) return nullptr;
    return Json::Parse(Game::user->Data().ToText()).value_or(nullptr);
}
