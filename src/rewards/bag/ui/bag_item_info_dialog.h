#pragma once

#include "rewards/bag/ui/prop_dialog.h"

class CountSelector;

/// Tells what a prop is and, if it can be used from the bag, uses any number of it.
class BagItemInfoDialog : public PropDialog {
public:
    /// For a prop that is only on show.
    void HideUseGroup();

private:
    HANDLER(OnUseClicked);
    HANDLER(OnSaltClicked);

    void OnOpened() override;
    void CalcMaxCount();

    Bound<Node> useGroupGo{this, "useGroup"};
    Bound<CountSelector> selector{this, "selector"};
    Bound<Node> saltBtnGo{this, "saltBtn"};
    Bound<Node> confirmBtnGo{this, "confirmBtn"};
};
