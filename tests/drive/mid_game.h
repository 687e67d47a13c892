#pragma once

#include "app/user_vo.h"

/// The island, captains and wealth of a player some weeks in. The tables must be loaded.
UserVo PlainMidGame();
