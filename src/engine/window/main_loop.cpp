#include "engine/window/main_loop.h"

#include <SDL.h>

#include <ctime>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/draw/baked_picture.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"
#include "engine/window/window.h"

namespace {

using Seconds = FramePacer::Seconds;

constexpr Seconds kFrame{1.0 / 60};
/// A slow frame counts as no more than this, so that nothing leaps.
constexpr Seconds kLongestFrame{1.0 / 3};
constexpr Seconds kStall{5};
/// How often a minimised game wakes to look for events. SDL's own wait for them is no help: with no
/// window shown, it polls a thousand times a second.
constexpr Seconds kMinimisedPoll{0.25};

constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},
    {SDLK_LEFT, EditKey::Left},           {SDLK_RIGHT, EditKey::Right},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
    {SDLK_ESCAPE, EditKey::Escape},
};
constexpr SDL_Keycode kShakeKey = SDLK_SPACE;

Seconds SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Seconds(double(time.tv_sec) + double(time.tv_nsec) * 1e-9);
}

/// F11, or Alt with Enter, as in most desktop games and players.
bool TogglesFullScreen(const SDL_Keysym& key) {
    const bool isEnter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (isEnter && (key.mod & KMOD_ALT));
}

void FeedKey(const SDL_KeyboardEvent& event) {
    if (TogglesFullScreen(event.keysym)) {
        if (!event.repeat) Window::ToggleFullScreen();
        return;
    }
    const SDL_Keycode key = event.keysym.sym;
    for (const auto& [code, editKey] : kEditKeys) {
        if (key == code) Input::Key(editKey);
    }
    if (!Input::IsTyping()) {
        if (key == kShakeKey && !event.repeat) Input::Shake();
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        char* pasted = SDL_GetClipboardText();
        Input::TypeText(pasted);
        SDL_free(pasted);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = Input::kMouseFinger + 1 + int(event.fingerId & 0xffffff);
    const Vec2 position = Vec2{event.x, 1 - event.y} * Scene::ScreenSize();
    if (event.type == SDL_FINGERDOWN) Input::PointerDown(finger, position);
    if (event.type == SDL_FINGERMOTION) Input::PointerMove(finger, position);
    if (event.type == SDL_FINGERUP) Input::PointerUp(finger, position);
}

void FeedInput(const SDL_Event& event, const Window& window) {
    const auto at = [&window](const auto& mouse) {
        return window.ToScreen({float(mouse.x), float(mouse.y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? Input::PointerDown : Input::PointerUp)(
                Input::kMouseFinger, at(event.button));
            break;
        case SDL_MOUSEMOTION: Input::PointerMove(Input::kMouseFinger, at(event.motion)); break;
        case SDL_MOUSEWHEEL: Input::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: FeedFinger(event.tfinger); break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        case SDL_KEYDOWN: FeedKey(event.key); break;
    }
}

/// Whether the window is minimised after this event.
bool IsMinimisedAfter(const SDL_Event& event, bool before) {
    if (event.type != SDL_WINDOWEVENT) return before;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return false;
        default: return before;
    }
}

/// An input method shows its candidates only while a field has the keyboard.
void FollowKeyboardFocus() {
    if (Input::IsTyping() == bool(SDL_IsTextInputActive())) return;
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void FramePacer::Restart(Seconds now) {
    last = now - kFrame;
    due = now;
}

FramePacer::Frame FramePacer::Begin(Seconds now) {
    const Seconds gap = now - std::exchange(last, now);
    // Counting from when the frame was due keeps the rate exact; a late frame is not made up for.
    due = std::max(due + kFrame, now + kFrame / 2);
    if (gap >= kStall) return {float(kFrame.count()), gap.count()};
    return {float(std::min(gap, kLongestFrame).count())};
}

void MainLoop::Run(Window& window, const App& app) {
    FramePacer pacer(SinceBoot());
    bool minimised = false;
    while (!app.wantsToQuit()) {
        std::this_thread::sleep_for(minimised ? kMinimisedPoll : pacer.UntilNextFrame(SinceBoot()));

        // Before the events, so that a quit on waking up still finds the absence accounted for.
        const FramePacer::Frame frame = pacer.Begin(SinceBoot());
        if (frame.stall > 0 && !minimised) app.stalled(frame.stall);

        const bool wasMinimised = minimised;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            minimised = IsMinimisedAfter(event, minimised);
            FeedInput(event, window);
        }
        if (minimised != wasMinimised) {
            Input::CancelTouches();
            minimised ? app.pause() : app.resume();
            pacer.Restart(SinceBoot());
        }
        if (minimised || wasMinimised) continue;

        window.Settle(frame.seconds);
        Scene::SetScreenSize(window.PixelSize());
        Scene::Step(frame.seconds);
        FollowKeyboardFocus();
        Renderer::DrawScreen();
        window.Present();
        Glyph::PrepareAnother();
        Glyph::PrepareSpare();
        BakedPicture::PrepareSpare();
        AudioDevice::LetGoOfWhatWasHeard();
    }
}
