#pragma once

#include <map>
#include <string>
#include <vector>

#include "drive/player.h"

/// One way to drive the game: a subcommand of the program. Each file in modes/ registers its own.
struct Mode {
    /// "SCRIPT" is required and positional; "--steps" is an option with a value.
    struct Parameter {
        std::string name;
        std::string help;
        std::string fallback;
    };
    using Arguments = std::map<std::string, std::string>;

    static std::vector<Mode>& All() {
        static std::vector<Mode> modes;
        return modes;
    }
    static bool Register(Mode mode) {
        All().push_back(std::move(mode));
        return true;
    }

    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    /// Answers whether everything held. It may also throw a `Failure`.
    bool (*run)(const PlayerSetup&, const Arguments&);
};
