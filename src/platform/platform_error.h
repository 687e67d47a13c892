#pragma once

#include <stdexcept>

/// A reason why the game cannot start on this machine, in words meant for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
