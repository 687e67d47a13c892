#pragma once

#include "shop/packs/ui/pack_tabs.h"
#include "ui/ui_page.h"

class ScrollView;

/// A button of the pack shop's side bar, for one registered tab.
class PackTabButton : public Component {
public:
    void Show(const PackTab& tab);
    /// Shows it only while its offer has something, and counts its time down.
    void Refresh();
    void SetSelected(bool isSelected);
    const PackTab* Tab() const { return tab; }

private:
    Bound<Node> off{this, "off"};
    Bound<Node> on{this, "on"};
    Bound<Image> tabIcon{this, "tabIcon"};
    Bound<Text> tabText{this, "tabText"};
    Bound<Node> tabTime{this, "tabTime"};
    Bound<Text> tabTimeText{this, "tabTimeText"};
    Bound<Node> tabBadge{this, "tabBadge"};
    const PackTab* tab = nullptr;
};

/// The pack shop: a bar of tabs, one for each offer that has something, and the chosen offer's
/// page beside it. The page lies under this one, which is a frame that lets it show through.
class PackBottomPage : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;
    void TickPerSecond() override;

    /// Goes to the tab of that offer. The first-purchase reward goes to the VIP cards; an offer
    /// without a tab, or the new-player tab with nothing left, to the first tab shown. `None`
    /// changes nothing.
    void OnChangeSelect(PackFuncType funcType);
    /// The first tab that shows, in the order of the bar; the VIP cards when none does.
    PackFuncType GetFirstShowEntryFuncType() const;
    PackFuncType Selected() const;
    /// Shows each tab that has something to offer now, and leaves a tab that has just run out.
    void RefreshTabs();

private:
    HANDLER(OnTabClicked, PackTabButton*);

    void Select(PackTabButton& button);
    void CloseOther();
    PackTabButton* ButtonOf(PackFuncType type) const;

    Bound<Node> btnGos{this, "btnGos"};
    Bound<ScrollView> scrollRect{this, "scrollRect"};
    std::vector<PackTabButton*> buttons;
    PackTabButton* curSelectedGo = nullptr;
    UIPage* curPage = nullptr;
};
