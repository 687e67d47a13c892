#pragma once

#include "shell/closed_feature.h"

/// The recruitment pools from which cards are drawn.
class RecruitMgr : public ClosedFeature {
public:
    struct Event {
        static constexpr EventKey FreeRecruitStatusChange = "FreeRecruitStatusChange";
    };

    bool IsCanFreeRecruit() const { return false; }
    int GetAllRecruitTicketCount() const { return 0; }
};
