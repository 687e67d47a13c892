#pragma once

#include "ui/ui_page.h"

class StageMapItem;

/// The chart of the present sea, opened rolled up with the stage just reached (an `int`). It is the
/// first of three pages that celebrate a new island, each opened by the closing of the one before.
class StageMapDialog : public UIPage {
public:
    /// Unrolls the chart and plays the passage to the new island.
    void MoveAction();

    void Refresh() override;
    void Hide() override;

private:
    void RollTo(float width, std::function<void()> onRolled);
    HANDLER(OnCloseClicked);

    Bound<Text> textTitle{this, "titleText"};
    Bound<Node> scroll{this, "scroll"};
    Bound<Node> content{this, "chart"};
    Bound<StageMapItem> stageMapItem{this, "stageMapItem"};

    int stage = 0;
    bool isCloseOpenStageProduceTag = false;
    bool isCanClickCloseTag = false;
};
