#pragma once

#include <string>
#include <vector>

#include "drive/player.h"
#include "drive/script/words.h"

/// Carries out the lines of a script on one run of the game; docs/driver.md lists the commands.
/// The game is entered at the first line that is no `given`.
class Script {
public:
    /// `savedRecord` is what an earlier run left in the data folder, for `given` to build on.
    Script(PlayerSetup setup, std::string savedRecord);

    /// Answers what the command prints, if anything.
    std::string Run(std::string_view line);
    /// Set by `restart`: how long the game stays closed.
    std::optional<double> RestartAfter() const { return restartAfter; }

    /// Quits the game, and answers the record as it was saved.
    std::string Finish();
    /// The errors that were logged and that no line has expected.
    const std::vector<std::string>& UnexpectedErrors();

    const PlayerSetup& Setup() const { return setup; }
    const Json& Noted() const { return noted; }
    void Note(Json record) { noted = std::move(record); }

private:
    void Enter();
    void Given(Words& words);
    void PatchRecord(const std::string& path, Words& words);
    void Act(const std::string& command, Words& words);
    void Repeat(Words& words);
    void Expect(Words& words, double patience);
    void ExpectError(const std::string& part);
    void ExpectWarning(const std::string& part);

    PlayerSetup setup;
    std::string savedRecord;
    Json noted;
    std::vector<std::string> errors;
    std::optional<double> restartAfter;
    bool entered = false;
};
