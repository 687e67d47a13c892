#pragma once

#include "ui/badges/red_point_base.h"

/// A badge on an event's page. Pages live for the whole run while events come and go, so it
/// watches the event that runs while it is shown, and lets go when it is hidden.
class EventRedPoint : public RedPointBase {
public:
    void OnCreate() override {}
    void OnEnable() override {
        UnBind();
        Bind();
        UpdateShow();
    }
    void OnDisable() override { UnBind(); }
};
