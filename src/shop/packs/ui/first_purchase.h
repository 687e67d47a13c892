#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class CardShowItem;

/// The gift for a player's first purchase: three cards, one of which they keep.
class FirstPurchaseItem : public Component {
public:
    void Init(int index);

private:
    HANDLER(OnChooseClicked);

    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> chooseGo{this, "chooseGo"};
    Bound<Text> textValue{this, "textValue"};
    int cardId = 0;
};

class FirstPurchaseItemGroup : public Component {
public:
    void Show();
    void Hide();

private:
    void Refresh();

    Subscriptions events;
};

/// Shows the three gift cards; after the first purchase the player picks one here.
class FirstPurchaseDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnGotoPackClicked);

    Bound<Node> contentGo{this, "dialogBody"};
    Bound<FirstPurchaseItemGroup> firstPurchaseItemGroup{this, "firstPurchaseItemGroup"};
    Bound<Node> btnGotoGo{this, "btnGotoGo"};
};

/// The home screen's way to the gift. It shows from the seventh task of the second island until
/// the gift is claimed, and the dialog opens by itself at that task, after the guide's words.
class FirstPurchaseEntry : public Component {
public:
    static constexpr int UnlockStage = 2;
    static constexpr int UnlockTask = 7;

    /// Whether the entry may show now.
    static bool IsCanShowEntry();

    void OnCreate() override;

private:
    HANDLER(OnEntryClicked);
    void CheckShow(bool isCanAutoShow);
    void OnStageOrTask() { CheckShow(true); }
    void OnPurchase() { CheckShow(false); }
    void OnClaimed();
    /// Opens the dialog once the guide has finished speaking.
    void AutoShow();

    Bound<Node> redPoint{this, "redPoint"};
};
