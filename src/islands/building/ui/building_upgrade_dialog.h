/*
 * Declares the panel that shows one selected building and offers its next upgrade, changes to its
 * manager and steps to the left or right. The building arrives as a shared pointer and stays in
 * `dataBuilding`, which the panel's display methods and click handlers have in common. `upgrade`
 * keeps the purchase as it was last shown, and the answer to whether the button can be clicked
 * comes from that copy. The widgets are `Bound` members, each tied to a name in the page's layout.
 */
#pragma once

#include "islands/building/building.h"
#include "ui/ui_page.h"

class BuildingEmbedItem;
class GuideArrow;
class Particles;
class PressButton;

/// The panel beside a selected building, given as `std::shared_ptr<Building>`: what it earns, what
/// the next upgrade brings, and who manages it. The map stays in view, and a tap on it closes this.
class BuildingUpgradeDialog : public UIPage {
public:
    // Returns a reference to the panel's own member, so it follows whichever building the panel
    // holds. Copy the pointer to keep hold of one particular building.
    const std::shared_ptr<Building>& GetBuilding() const { return dataBuilding; }
    // Read from the stored offer, so the answer is only as fresh as the last time `upgrade` was
    // filled. An offer of 0 levels gives false.
    bool IsCanClickUngradeBtn() const { return upgrade.levelUp > 0; }
    /// On the first island, points at the red button when a finished task is waiting outside.
    void CheckGuideClose();

    void OnCreate() override;
    void Active() override;
    void Hide() override;

private:
    void ChangeBuildingData(std::shared_ptr<Building> building);
    void Subscribe();
    void UpdateBuidingInfo();
    void ShowLevel();
    void ShowStepProgress();
    void ShowOffer();
    void ShowManager();
    void ShowSideControls();
    void OnManagerChanged();
    void CompareWith(int previousId);
    void OnKeyPointChanged();
    void SetAutoTipsVisibel(bool isShow, bool isAction);
    void ShowFlyLabel(const BigDouble& gain);
    void ShowBuildingEmbedDialog();

    HANDLER(OnUpgradeClicked);
    HANDLER(OnUpgradePressed);
    HANDLER(OnChangeMaxClicked, bool);
    HANDLER(OnLeftClicked);
    HANDLER(OnRightClicked);
    HANDLER(OnDetailClicked);
    HANDLER(OnChangeManagerClicked);
    HANDLER(OnReCallClicked);
    HANDLER(OnAutoClicked);
    HANDLER(OnAutoTipClicked);
    HANDLER(OnClickedChangeTalentGroup);

    // The quoted string is what `Bound` receives, and it can differ from the member: `textName`
    // uses "titleText", `managerItem` "objCardInfoGo" and `textAuto` "textAutoState". Renaming a
    // member leaves its string as it is.
    Bound<Node> objContens{this, "objContens"};
    Bound<Text> textName{this, "titleText"};
    Bound<Node> objLeafing{this, "objLeafing"};
    Bound<GuideArrow> guideArrowUp{this, "guideArrowUp"};

    Bound<Image> keyPointFrame{this, "keyPointFrame"};
    Bound<Image> keyPointIcon{this, "keyPointIcon"};
    Bound<Particles> starBombEffect{this, "starBombEffect"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textLevelDesc{this, "textLevelDesc"};
    Bound<Image> imgProgress{this, "imgProgress"};
    Bound<Image> imgProgressVirtual{this, "imgProgressVirtual"};
    Bound<Text> textMultiple{this, "textMultiple"};
    Bound<Text> textIncomeCoinMin{this, "textIncomeCoinMin"};
    Bound<Text> textIncomeCoinMax{this, "textIncomeCoinMax"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> flyLabelCoin{this, "flyLabelCoin"};

    Bound<Node> objUpgrade{this, "objUpgrade"};
    Bound<Node> objTopLevel{this, "objTopLevel"};
    Bound<Toggle> switchMax{this, "switchMax"};
    Bound<PressButton> pressButtonUpgrade{this, "pressButtonUpgrade"};
    Bound<Text> textAddLevel{this, "textAddLevel"};
    Bound<Text> textExpendCoin{this, "textExpendCoin"};

    Bound<Node> objManagerInfo{this, "objManagerInfo"};
    Bound<Image> imgType{this, "imgType"};
    Bound<Node> objNotManager{this, "objNotManager"};
    Bound<BuildingEmbedItem> managerItem{this, "objCardInfoGo"};
    Bound<Node> objRedPoint{this, "objRedPoint"};
    Bound<Node> btnRecallGo{this, "btnRecallGo"};
    Bound<Node> maskTagGo{this, "maskTagGo"};
    Bound<Node> talentGroupGo{this, "talentGroupGo"};
    Bound<Text> textTalentGroupIndex{this, "textTalentGroupIndex"};
    Bound<Image> imgAutoTag{this, "imgAutoTag"};
    Bound<Text> textAuto{this, "textAutoState"};
    Bound<Node> autoTipsGo{this, "autoTipsGo"};
    Bound<Text> textAutoTips{this, "textAutoTips"};
    Bound<Node> objPromptItems{this, "objPromptItems"};

    // Shared ownership: the building stays alive for as long as the panel holds it here.
    std::shared_ptr<Building> dataBuilding;
    /// What the button buys, as last shown.
    BuildingUpgrade upgrade;
    int lastLevel = 0;
    int lastManagerId = 0;
    bool isCanShowAutoTips = false;
    // Members are destroyed in reverse order, so the subscriptions go before `dataBuilding` does.
    Subscriptions events;
    // Plain pointers: clearing the vector destroys no node.
    std::vector<Node*> flyLabels;
};
