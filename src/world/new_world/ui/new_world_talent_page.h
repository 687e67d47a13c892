/*
 * Lays out the talent screen as three nested components: a page keeps a list of rows, a row binds
 * a left and a right cell, and a cell stands for one boost. A row and its cells take the same
 * shared NewWorldTalent through Init. A cell also takes a callback there, whose signature matches
 * the row's CellItemCallBack, so that a choice can travel from cell to row.
 */
#pragma once

#include <functional>

#include "world/new_world/ui/new_world_ui_page.h"

class Image;
class Text;
class NewWorldTalentCellItem;
struct NewWorldTalent;

/// One of a talent row's two boosts: what it does, and whether it can be chosen, was, or was not.
class NewWorldTalentCellItem : public Component {
public:
    using Chosen = std::function<void(int boostId, NewWorldTalentCellItem* cell)>;

    void Init(std::shared_ptr<NewWorldTalent> talent, int boostId, bool isCanUpgrade,
              Chosen itemCall);
    void ResetShow();
    bool IsUpgraded() const;
    void SetShowDefualtState();
    // Changes the flag alone and redraws nothing.
    void SetCanUpgrade(bool isCan) { isCanUpgrade = isCan; }
    bool IsCanUpgrade() const { return isCanUpgrade; }

private:
    void SetTextColor(Color color);
    HANDLER(OnTalentCellItemClicked);

    Bound<Node> objSelected{this, "objSelected"};
    Bound<Node> objOpend{this, "objOpend"};
    Bound<Image> imgCountryProp{this, "imgCountryProp"};
    Bound<Image> imgCardTypeProp{this, "imgCardTypeProp"};
    Bound<Node> imgEveryBuilding{this, "imgEveryBuilding"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textValue{this, "textValue"};
    // Whatever this callback captures must live as long as the cell can call it.
    Chosen itemCall;
    int talentBoostId = 0;
    bool isCanUpgrade = false;
    // Shared ownership keeps the talent alive for as long as the cell points to it.
    std::shared_ptr<NewWorldTalent> newWorldTalent;
};

/// A row of the stage's talent tree: its level, its two boosts and the lines that join them.
class NewWorldTalentItem : public Component {
public:
    void Init(std::shared_ptr<NewWorldTalent> talent);
    void DelayShowState();
    void ShowUpgradeEffect();
    void SetShowDefualtState();
    void DelayResetShow();
    // Returns a reference to the row's own pointer; copy it to hold the talent beyond the row's
    // life.
    const std::shared_ptr<NewWorldTalent>& GetNewWorldTalent() const { return newWorldTalent; }
    void ShowGuideLight();
    void HideGuideLight();
    bool IsReached() const;

private:
    void CellItemCallBack(int boostId, NewWorldTalentCellItem* cell);

    Bound<NewWorldTalentCellItem> leftCellItem{this, "leftCellItem"};
    Bound<NewWorldTalentCellItem> rightCellItem{this, "rightCellItem"};
    Bound<Text> textId{this, "textId"};
    Bound<Image> imgLine{this, "imgLine"};
    Bound<Image> imgUpLine{this, "imgUpLine"};
    Bound<Image> imgDownLine{this, "imgDownLine"};
    Bound<Node> imgBg1{this, "imgBg1"};
    Bound<Node> imgBg2{this, "imgBg2"};
    Bound<Node> levelRootGo{this, "levelRootGo"};
    Bound<Node> guideLightGo{this, "guideLightGo"};
    std::shared_ptr<NewWorldTalent> newWorldTalent;
    bool isCanRunAction = false;
};

/// The talent tree of the stage being played: one row a talent point, from the bottom up.
class NewWorldTalentPage : public NewWorldUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;
    void RefreshItems();
    NewWorldTalentItem* GetNewWorldTalentItem(int level) const;

private:
    void EventTalentPointChange();
    void EventRefreshLeftTime();
    void EventHideGuideDialogShow();
    void CheckShowGuide();

    HANDLER(OnCloseClicked);

    Bound<Node> objItems{this, "objItems"};
    Bound<Text> textTalentPoint{this, "textTalentPoint"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Bound<Node> talentPointIcon{this, "talentPointIcon"};
    // Plain pointers: clearing this list destroys no row.
    std::vector<NewWorldTalentItem*> talentItems;
    // Separate from the base's private quitEvents, so dropping these leaves the page still
    // listening for the player quitting the new world.
    Subscriptions events;
};
