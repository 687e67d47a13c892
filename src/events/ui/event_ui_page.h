#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

/// The base of the pages of an event's island: they close when the player leaves it.
class EventUIPage : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void EventQuit();

    Subscriptions quitEvents;
};
