#pragma once

#include <optional>

#include "drive/script/condition.h"

/// The conditions on how things look: the camera, a node's place, size and colour, a bar's fill,
/// and whether something moves. None if `kind` is not one of them.
std::optional<Condition> ReadLookCondition(const std::string& kind, Words& words);
