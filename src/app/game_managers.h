#pragma once

#include <string>
#include <vector>

/// The game's managers as one ordered list (in game_managers.cpp): each is made, started and called
/// on the main loop's beats from there, and the list's order is the order of all of it.
namespace GameManagers {

/// Makes every manager, all empty, before any is started.
void Create();
/// Starts the managers from the loaded save record, with the steps between them.
void Start();
void Frame(float dt);
void Second();
void StageChange();
void Pause();

/// The list as text, one line an entry in its order: a manager's field and the beats it takes, or
/// a step of the start-up. It shows a manager or a beat that went missing.
std::vector<std::string> Describe();

}  // namespace GameManagers
