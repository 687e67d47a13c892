#pragma once

#include "islands/building/manager_candidates.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class BuildingEmbedItem;

/// The list from which a building, given as `std::shared_ptr<Building>`, gets its manager. It
/// slides out from under the upgrade panel.
class BuildingEmbedDialog : public UIPage {
public:
    /// Scrolls to that card's row and points at it.
    void ShowGuideArrow(int id);
    bool IsInShowCards(int id) const { return ItemIndexById(id).has_value(); }

    void Active() override;
    void Hide() override;

    /// Runs once, when the opening slide has ended.
    std::function<void()> ShowActionFinishedCallBack;

private:
    void InitTypes();
    void Subscribe();
    void InitItems();
    std::optional<int> ItemIndexById(int id) const;

    HANDLER(OnToggleClicked, int);
    HANDLER(OnJumpToShopClicked);
    HANDLER(OnCloseClicked);

    Bound<Node> objInfo{this, "objInfo"};
    Bound<Text> textName{this, "textName"};
    Bound<ToggleGroup> tabs{this, "tabs"};
    Bound<Image> suitedType{this, "suitedType"};
    Bound<Node> otherTypes{this, "otherTypes"};
    Bound<BuildingEmbedItem> upItem{this, "upItem"};
    Bound<Node> objNoneManager{this, "objNoneManager"};
    Bound<RecyclingList> list{this, "candidates"};
    Bound<Text> textNone{this, "textNone"};
    Bound<ScaleButton> shopBtn{this, "shopBtn"};

    std::shared_ptr<Building> curBuilding;
    std::vector<ManagerCandidate> showCards;
    bool isShowCanUse = true;
    bool isCanClickCloseTag = true;
    Subscriptions events;
};
