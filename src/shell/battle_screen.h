#pragma once

#include <functional>

/// Clears the screen for the field of battle: pages, camera and music. Answers what puts them back
/// and then reports the result.
std::function<void(bool isWin)> TakeScreenForBattle(std::function<void(bool isWin)> result);
