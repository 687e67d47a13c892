#pragma once

#include <map>
#include <string>

/// The readers of outside input, each behind a function that takes any bytes. A fault is a crash
/// or an exception. Inputs that are worth keeping lie in tests/fuzz/inputs/<target>/.
struct FuzzTargets {
    using Target = void (*)(const std::string& input);

    /// Boots the game that the targets work on. Once per process, before the first input.
    static void Prepare();
    static void Finish();
    static const std::map<std::string, Target>& All();
};
