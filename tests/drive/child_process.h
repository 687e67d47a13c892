#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

/// A process holds one game, so every run of a game is a child of the driver.
class ChildProcess {
public:
    /// `work` answers the child's exit status. An exception is printed, and makes that 1.
    explicit ChildProcess(const std::function<int()>& work);

    /// The exit status; 1 after a crash, which is reported under `name`.
    int Wait(const std::string& name) const;

private:
    pid_t id;
};
