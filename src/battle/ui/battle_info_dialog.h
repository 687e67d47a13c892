#pragma once

#include "ui/ui_page.h"

/// Shows whom a battle is against and what it pays. Its data is the `shared_ptr<BattleData>`.
class BattleInfoDialog : public UIPage {
public:
    /// What the start button does, once the screen is covered. Set it before opening the dialog.
    static inline std::function<void()> OnClickBattle;

    void Refresh() override;

private:
    HANDLER(OnBattleClicked);

    Bound<Text> titleText{this, "titleText"};
    Bound<Text> textName{this, "textName"};
    Bound<Node> enermyItems{this, "enermyItems"};
    Bound<Node> rewardGroup{this, "rewardGroup"};
    Bound<Node> rewardItems{this, "rewardItems"};
    Bound<Node> islandVipGo{this, "islandVipGo"};
};
