#pragma once

#include <string_view>

#include "engine/layout/layout_element.h"

/// The layout at `path` with its styles applied and its templates unfolded, or null when there is
/// no such file. Each layout is expanded once; the result lives for the whole run.
const LayoutElement* ExpandLayout(std::string_view path);
