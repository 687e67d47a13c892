#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class NewWorldStage;

/// The base of every page of the new world: it closes when the player leaves the new world.
/// Subclasses that override `Refresh` or `Hide` call these first.
class NewWorldUIPage : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

protected:
    /// The stage being viewed or played.
    static NewWorldStage* CurStage();

private:
    void EventQuitNewWorld();

    Subscriptions quitEvents;
};
