/*
 * Declares the card page: its entry points, one Show method for each part of the page, the click
 * handlers and the bound nodes. The Show methods read the inherited card and write to the nodes,
 * and keep little state besides the current offer and the treasure flag. ShowCard() is the way to
 * change the card, since it also moves the subscriptions and hands the card to the tabs.
 */
#pragma once

#include "cards/ui/card_dialog.h"
#include "cards/ui/info_tip.h"
#include "cards/ui/pager.h"

// Declarations are enough here, as these types are used only as Bound<> arguments and behind a
// pointer; the .cpp includes their headers.
class CardFigure;
class CardPropItemAnimation;
class CardUpgradeInfoTips;
class EquipTabItem;
class LinkBtn;
class Price;
class SkinTabItem;
class StarLevelItem;
class TalentTabItem;

/// One card in full, and the place where it is raised: levels here, and the ways to its stars,
/// equipment, outfits, talents and link. A preview card is shown read-only.
class CardDetailDialog : public CardDialog {
public:
    /// Shows what a card can become: its highest star and level.
    static void ShowFullLevelCardDetailById(int cardId);

    /// Nothing to do: being a preview is what makes a card read-only.
    void OnlyShowInfo() {}
    // Lasts until the next ShowCard(), which sets the grey state from IsUnlocked() again.
    void SetCardIconGrayState(bool isGray);
    /// For island battles: read-only, with the run's treasures counted in.
    void ShowInfoWithTreasure();
    // The page's own component, whose card follows the one shown and is set to null when the page
    // hides.
    TalentTabItem* GetTalentTabItem() const;

    void OnCreate() override;
    void Hide() override;

private:
    // The order matters: OnOpened() casts a value to int to select a toggle in tagGroup, so Card
    // must stay 0.
    enum class Tab { Card, Equip, Skin, Talent };

    void OnOpened() override;
    void ShowCard(std::shared_ptr<Card> shown);
    void ShowIdentity();
    void ShowWorkplace();
    void ShowValues();
    void ShowCopies();
    // Also sets lvscount, so it has to run whenever the rum, the level or the switch changes.
    void ShowLevelOffer();
    void ShowControls();
    void OfferSkinTab();
    void OnLevelChanged();
    void OnStarChanged();
    // A full redraw, since a skin affects the name, the figure and the tabs alike.
    void OnSkinChanged() { ShowCard(card); }
    // Takes differences, not totals.
    void ShowBattleGains(double power, double hp);
    /// Whether levels and stars can be bought here and now.
    bool CanGrow() const;

    HANDLER(OnTabChanged, Tab);
    HANDLER(OnTabLockClicked, Tab);
    HANDLER(OnUpgradeLevelClicked);
    HANDLER(OnMaxTroggleChanged);
    HANDLER(OnUpgradeStarClicked);
    HANDLER(OnResetLevelClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnLockedValueChanged, bool);
    HANDLER(OnContryClicked);
    HANDLER(OnTypeClicked);
    HANDLER(OnPageClicked, int);
    HANDLER(OnClickTestAddCard);
    HANDLER(OnClickResetTestAddCard);

    // The part that the pager turns; the handling of a turn is stopped on opening and on hiding.
    Bound<Node> contentTf{this, "dialogBody"};
    Bound<Text> nameText{this, "titleText"};
    Bound<Text> skinNameText{this, "skinNameText"};
    Bound<CardFigure> figure{this, "figure"};
    Bound<Image> contryImg{this, "contryImg"};
    Bound<Image> typeImg{this, "typeImg"};
    Bound<StarLevelItem> starLevelItem{this, "starLevelItem"};
    Bound<Node> copyCountGo{this, "copyCountGo"};
    Bound<Image> cardCountIcon{this, "cardCountIcon"};
    Bound<Text> cardCountText{this, "cardCountText"};
    Bound<Node> buildingGo{this, "buildingGo"};
    Bound<Image> imgBuildingIcon{this, "imgBuildingIcon"};
    Bound<Text> textBuildingName{this, "textBuildingName"};

    Bound<Node> valuesGo{this, "valuesGo"};
    Bound<CardPropItemAnimation> levelLine{this, "levelLine"};
    Bound<CardPropItemAnimation> produceLine{this, "produceLine"};
    Bound<CardPropItemAnimation> powerLine{this, "powerLine"};
    Bound<CardPropItemAnimation> hpLine{this, "hpLine"};
    Bound<Image> coinIncomeIcon{this, "coinIncomeIcon"};

    // Follows the open tab, while rumGo below follows CanGrow(); the two are switched separately.
    Bound<Node> rumBar{this, "rumBar"};
    Bound<Node> rumGo{this, "rumGo"};
    Bound<Text> rumText{this, "rumText"};
    // Never shown together with upgradeMaxLevelFlagGo: one needs a level below the maximum, the
    // other a level at it.
    Bound<Node> upgradeGroupGo{this, "upgradeGroupGo"};
    Bound<ScaleButton> upgradeBtn{this, "upgradeBtn"};
    Bound<Image> rumIcon{this, "rumIcon"};
    Bound<Price> upgradeCostText{this, "upgradeCostText"};
    Bound<Node> lvCountGo{this, "lvCountGo"};
    Bound<Text> lvCountText{this, "lvCountText"};
    // Its state is read afresh by ShowLevelOffer(), so it applies to the next card too when the
    // player turns the page.
    Bound<Toggle> maxSwitchBtn{this, "maxSwitchBtn"};
    Bound<Node> upgradeMaxLevelFlagGo{this, "upgradeMaxLevelFlagGo"};
    Bound<Node> notOwnedGo{this, "notOwnedGo"};
    Bound<CardUpgradeInfoTips> cardUpgradeInfoTips{this, "cardUpgradeInfoTips"};
    Bound<Node> upgradeStarBtnGo{this, "upgradeStarBtn"};
    Bound<Node> upgradeStarFlagGo{this, "upgradeStarFlagGo"};

    Bound<Node> resetLevelBtnGo{this, "resetLevelBtn"};
    Bound<Toggle> lockedToggle{this, "lockedToggle"};
    Bound<LinkBtn> linkBtn{this, "linkBtn"};
    Bound<Node> leftRightGo{this, "leftRightGo"};
    Bound<Node> developerGo{this, "developerGo"};

    Bound<ToggleGroup> tagGroup{this, "tagGroup"};
    Bound<Node> tabSkinGo{this, "skinTab"};
    Bound<Node> euipLockGo{this, "equipLock"};
    Bound<Node> skinLockGo{this, "skinLock"};
    Bound<Node> talentLockGo{this, "talentLock"};
    Bound<Node> equipDot{this, "equipDot"};
    Bound<Node> skillGroupGo{this, "skillGroupGo"};
    Bound<Node> growthGo{this, "growthGo"};
    Bound<EquipTabItem> equipTabItem{this, "equipTabItem"};
    Bound<SkinTabItem> skinTabItem{this, "skinTabItem"};
    Bound<TalentTabItem> talentTabItem{this, "talentTabItem"};

    /// What the arrows page through.
    CardList cards;
    Pager pager;
    InfoTip contryTip;
    InfoTip typeTip;
    /// The levels that the button buys.
    int lvscount = 0;
    // Cleared at each opening. While set, it scales the shown power and health and makes CanGrow()
    // false.
    bool isWithTreasure = false;
    // Kept so that a further level-up can cancel the waiting report and start a new one.
    Tween delayTween;
};
