#pragma once

#include "shell/model_base.h"

/// The once-a-second beat that countdowns on screen listen to.
class TimerMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey TickPerSecond = "TickPerSecond";
    };

    void TickPerSecond() { Emit(Event::TickPerSecond); }
};
