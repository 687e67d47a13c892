/*
 * Declares the jigsaw's two pages: the board, where pieces are bought and milestones claimed, and
 * the list of daily tasks. Neither holds jigsaw state of its own; both read it from the manager
 * when they draw. Refresh draws the page and subscribes it to the manager's events, which then
 * drive later redraws, and Hide drops those subscriptions. The board collects its item components
 * once, in OnCreate, and fills them with data again on later redraws.
 */
#pragma once

#include <vector>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class ActivityJigsawPiece;
class ActivityJigsawPieceCollectItem;
class ActivityJigsawPieceItem;
class ActivityJigsawProgressReward;
class ActivityJigsawProgressRewardItem;
class ActivityJigsawTask;
class ActivityJigsawTaskItem;
class Image;
class ProgressBar;
class ScaleButton;

/// The jigsaw's picture board, the price cards of its pieces and the milestones along its bar.
class ActivityJigsawDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

    void ResetShow();
    // Looks for the piece's own index, not the position in the vector, and answers null when no
    // item shows it.
    ActivityJigsawPieceItem* GetPieceItem(int index) const;
    ActivityJigsawPieceCollectItem* GetPieceCollectItem(int index) const;

private:
    void RefreshPieceItems();
    void RefreshCollectItems();
    void RefreshProgressRewardItems();
    void ShowWhole();
    void EventCountDonw();
    void EventPieceCountChange(int index);

    HANDLER(OnInfoClicked);
    HANDLER(OnTaskClicked);
    HANDLER(OnTestTaskClicked);

    Bound<Text> titleText{this, "titleText"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> pieceItemsGo{this, "pieceItemsGo"};
    Bound<Node> collectItemsGo{this, "collectItemsGo"};
    Bound<Node> progressItemsGo{this, "progressItemsGo"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Node> taskRedPointGo{this, "taskRedPointGo"};
    Bound<Image> imgIconFinished{this, "imgIconFinished"};
    Bound<Image> imgTitleName{this, "imgTitleName"};
    Bound<Node> testTaskBtn{this, "testTaskBtn"};

    // Paired with the manager's pieces by position, so the order of the two must match.
    std::vector<ActivityJigsawPieceItem*> pieceItems;
    std::vector<ActivityJigsawPieceCollectItem*> collectItems;
    std::vector<ActivityJigsawProgressRewardItem*> progressRewardItems;
    // Cleared before Refresh subscribes again, so a repeated Refresh does not register a handler
    // twice.
    Subscriptions events;
};

/// The jigsaw's daily tasks, with the time to their next reset.
class ActivityJigsawTaskDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

    void RefreshTasks();
    /// Copies of the icon fly from the claimed row to the dialog's prop counter.
    void ShowFlyEffect(const Image& icon, Vec2 startPos, int num);

private:
    void EventCountDonw();
    void RefreshClaimAll();

    HANDLER(OnInfoClicked);
    HANDLER(OnClaimAllClicked);

    Bound<Text> textTime{this, "textTime"};
    Bound<ScaleButton> btnClaimAll{this, "btnClaimAll"};
    Bound<Node> taskItemsGo{this, "taskItemsGo"};
    Bound<Node> flyTarget{this, "flyTarget"};
    Subscriptions events;
};
