#pragma once

#include "rewards/bag/prop_use.h"
#include "ui/ui_page.h"

class PropHeader;

/// A dialog about one prop, which is its data.
class PropDialog : public UIPage {
public:
    void Refresh() final;
    void Hide() override;

    /// Toasts a refusal and answers false. Otherwise welcomes the new captains, and then flies
    /// the gains from `from`.
    static bool Present(const PropUse::Outcome& outcome, Vec2 from);

protected:
    /// At every opening, with `bagProp` set, the title shown and `events` empty.
    virtual void OnOpened() = 0;

    Bound<PropHeader> header{this, "header"};

    std::shared_ptr<BagProp> bagProp;
    /// They end when the dialog closes.
    Subscriptions events;

private:
    Bound<Text> titleText{this, "titleText"};
};
