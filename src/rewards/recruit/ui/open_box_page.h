#pragma once

#include "rewards/recruit/recruit_type.h"
#include "rewards/reward_data.h"
#include "ui/ui_page.h"

class CaptainSummary;
class OpenBoxCardItem;

/// Shows what a draw has granted: the chest drops in and gives up its cards one tap at a time,
/// and at the end they lie side by side. Its data is the `RewardList`.
class OpenBoxPage : public UIPage {
public:
    /// Puts the open pages away until the chest is done with.
    static void Reveal(RecruitType type, const RewardList& rewards);

    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnClicked);
    HANDLER(OnSkipClicked);

    void PlayBoxInAnim();
    void ShowItem(int index);
    void OpenLid(OpenBoxCardItem& item);
    void Flip(OpenBoxCardItem& item);
    void ShowAll();
    void Leave();
    void SetLidOpen(bool isOpen);
    void SetCanClick(bool canClick);
    void ShowCount(int cardsLeft);
    int ItemCount() const { return static_cast<int>(rewards.size()); }

    Bound<Node> boxSpot{this, "boxSpot"};
    Bound<Node> boxGroupTf{this, "boxGroup"};
    Bound<Node> boxShadowTf{this, "boxShadow"};
    Bound<Image> boxImg{this, "boxImg"};
    Bound<Node> lightUpTf{this, "lightUp"};
    Bound<Node> cardsGroup{this, "cardsGroup"};
    Bound<Node> showTitleGo{this, "showTitle"};
    Bound<Text> keyCountText{this, "keyCountText"};
    Bound<Image> keyIconProp{this, "keyIcon"};
    Bound<Node> skipBtnGo{this, "skipBtn"};
    Bound<Node> continueGo{this, "tapHint"};
    Bound<CaptainSummary> summary{this, "summary"};

    RecruitType recruitType = RecruitType::Free;
    PropType key = PropType::None;
    RewardList rewards;
    std::vector<OpenBoxCardItem*> cardItems;
    int curItemIndex = 0;
    bool isCanClick = false;
    bool isShowAll = false;
};
