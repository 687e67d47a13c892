#pragma once

#include <optional>

#include "engine/math/vec2.h"

struct SDL_Window;

/// The window's size as the display has it, asked of the display itself rather than of SDL's
/// bookkeeping; none where the system cannot be asked. Kept apart because the system's headers
/// define words such as `None` and `Status` for everything that follows them.
std::optional<Vec2> ShownSizeOf(SDL_Window* window);
