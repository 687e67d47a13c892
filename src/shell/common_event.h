#pragma once

#include "shell/model_base.h"

/// Event keys that the managers of timed offers and activities have in common.
struct CommonEvent {
    static constexpr EventKey Countdonw = "Countdonw";
    static constexpr EventKey Start = "Start";
    static constexpr EventKey End = "End";
    static constexpr EventKey EntryShow = "EntryShow";
};
