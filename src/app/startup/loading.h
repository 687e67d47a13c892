#pragma once

#include <optional>
#include <string>

#include "app/launch.h"
#include "app/startup/config_update.h"
#include "engine/animation/routine.h"
#include "engine/scene/component.h"

class LoadingScreen;

/// The start-up, spread over frames so that its screen keeps moving: settings, services, tables,
/// the player's record, the managers, the first pages, and at last the home screen.
class Loading : public Component {
public:
    /// `Asking` waits on the player's answer to a question before it can go on.
    enum class State { Running, Asking, Halted, Finished };

    explicit Loading(LaunchOptions options) : options(std::move(options)) {}

    void OnStart() override;
    State GetState() const { return state; }
    /// The words with which the start was halted, which the player reads before the game ends:
    /// none while it goes on.
    const std::optional<std::string>& GetRefusal() const { return refusal; }

private:
    Routine Start();
    void ChooseIdentity();
    void StartServices();
    Routine LoadPlayer();
    Routine PreloadPages();
    void FinishLoading();
    void EnterGame();
    /// Until the loading screen has stood this long; no wait once it has.
    Wait UntilShownFor(float seconds) const;

    bool IsCodeOutdated() const;
    /// Stops behind a message that comes back however often it is answered.
    void Halt(const char* textKey, void (*onAnswer)());
    void Halt(const std::string& text, void (*onAnswer)());
    /// Where the save's key is missing or wrong: offers the server's copy, of that time, if it
    /// holds one, and otherwise, or when the player declines it, refuses the start.
    Routine GoOnWithoutTheKey(std::optional<int64_t> serverCopySavedAt);
    void RefuseForTheKey();

    LaunchOptions options;
    ConfigUpdate config;
    Handle<LoadingScreen> screen;
    State state = State::Running;
    std::optional<std::string> refusal;
    /// The game time at which the loading screen first showed.
    double shownAt = 0;
    bool IsGm = false;
};
