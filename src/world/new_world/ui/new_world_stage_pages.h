#pragma once

#include "world/new_world/new_world_stage.h"
#include "world/new_world/ui/new_world_ui_page.h"

class GuideArrow;
class Image;
class ProgressBar;
class Price;
class PropItem;
class RecyclingList;
class Text;

/// A reward in any of the new world's lists: its amount, whether it was paid, the super-VIP's mark.
class NewWorldRewardItem : public Component {
public:
    void UpdateItem(const NewWorldRewardData& data);
    void FlyRewardEffect() const;

private:
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> objOk{this, "objOk"};
    Bound<Node> svipTag{this, "svipTag"};
    NewWorldRewardData rewardData;
};

/// A stage in the new world's list: its captain, how far its key points are, and its state.
class NewWorldStageItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<NewWorldStage>& stage);
    void Clear();
    const std::shared_ptr<NewWorldStage>& GetData() const { return newWorldStage; }
    void ShowGuideArrow();
    /// For a cell that stands alone in a dialog: it does not beckon.
    void PauseScalePingPong();
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

private:
    void EventStateChange();
    HANDLER(OnItemClicked);

    Bound<Node> rewardRootGo{this, "rewardRootGo"};
    Bound<Image> bgQualityProp{this, "bgQualityProp"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Node> objLocked{this, "objLocked"};
    Bound<Node> objOpen{this, "objOpen"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Node> objFinished{this, "objFinished"};
    Bound<Text> textName{this, "textName"};
    Bound<Node> objRewardPrompt{this, "objRewardPrompt"};
    Bound<Node> fadePingPong{this, "fadePingPong"};
    Bound<GuideArrow> guideArrow{this, "guideArrow"};
    std::shared_ptr<NewWorldStage> newWorldStage;
    Subscriptions events;
    bool isPaused = false;
};

/// The new world's stages, from the captain room.
class NewWorldDialog : public NewWorldUIPage {
public:
    void Refresh() override;

private:
    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
};

/// What a locked stage asks for.
class NewWorldStagePropmtDialog : public NewWorldUIPage {
public:
    void Refresh() override;

private:
    static void SetItemInfo(Node& line, const std::string& text, bool isMet);

    Bound<Node> objItem1{this, "objItem1"};
    Bound<Node> objItem2{this, "objItem2"};
};

/// The door of a stage: its favoured flags, its key points, and the way in.
class NewWorldStageEnterDialog : public NewWorldUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void ResetBtns();
    void EventRefreshLeftTime();
    void EventClaimImmediateRewards();

    HANDLER(OnEnterClicked);
    HANDLER(OnDiamondClicked);

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Image> imgLeftContryProp{this, "imgLeftContryProp"};
    Bound<Text> textLeftDesc{this, "textLeftDesc"};
    Bound<Image> imgRightContryProp{this, "imgRightContryProp"};
    Bound<Text> textRightDesc{this, "textRightDesc"};
    Bound<NewWorldStageItem> newWorldStageItem{this, "newWorldStageItem"};
    Bound<Node> objBtnDiamond{this, "objBtnDiamond"};
    Bound<Node> objBtnDiamondSVip{this, "objBtnDiamondSVip"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<Price> textDiamond1{this, "textDiamond1"};
    Bound<Node> objBtnEnter{this, "objBtnEnter"};
    Bound<Node> objLeftTime{this, "objLeftTime"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Bound<Text> textBtnLeftTime{this, "textBtnLeftTime"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    std::shared_ptr<NewWorldStage> newWorldStage;
    Subscriptions events;
};

/// A day's task rewards of an older stage, at once, for diamonds.
class NewWorldImmediateRewardDialog : public NewWorldUIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnDiamondClicked);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Node> btnDiamond{this, "btnDiamond"};
    Bound<Node> btnDiamond1{this, "btnDiamond1"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<Price> textDiamond1{this, "textDiamond1"};
    std::shared_ptr<NewWorldStage> newWorldStage;
};

namespace NewWorldLook {
/// A flag's buff as "2x", in the general number form.
std::string BuffText(float value);
void ShowBuffs(const NewWorldStage& stage, Image& leftFlag, Text& leftText, Image& rightFlag,
               Text& rightText);
}  // namespace NewWorldLook
