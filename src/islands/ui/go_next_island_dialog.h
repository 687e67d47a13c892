#pragma once

#include "ui/ui_page.h"

class RewardSlot;

/// Shows what the next island brings, and sets sail for it once all tasks are done.
class GoNextIslandDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnNextIslandClicked);

    Bound<Text> textIsland{this, "textIsland"};
    Bound<Text> textIslandName{this, "textIslandName"};
    Bound<Node> objIncome{this, "objIncome"};
    Bound<Text> textIncomeMultiple{this, "textIncomeMultiple"};
    Bound<RewardSlot> reward{this, "reward"};
    Bound<Node> objBtnNextIsland{this, "objBtnNextIsland"};
    Bound<Node> objNotYet{this, "objNotYet"};
};
