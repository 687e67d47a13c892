#pragma once

#include "shell/closed_feature.h"

/// The daily sign-in calendar.
class SignInMgr : public ClosedFeature {
public:
    bool IsUnLockSignIn() const { return false; }
    int GetCanClaimDayNum() const { return 0; }
    void CalcSignIn() {}

    /// The calendar opens by itself once in a run.
    bool IsCanAutoPopupSignIn = true;
};
