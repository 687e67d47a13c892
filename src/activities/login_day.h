#pragma once

/// The days on which the player plays, for the activities' login tasks: the first second of play
/// on each UTC day reports one on the task bus, once for the day however often the game restarts.
namespace ActivityLoginDay {
void Count();
}  // namespace ActivityLoginDay
