#pragma once

#include "cards/talent/card_talent_data.h"
#include "cards/ui/card_dialog.h"

class RandomTalentIconItem;

/// What the two dialogs that draw talents share: the coins held against the price of a draw, and
/// the checks before one. Whatever has been drawn and not kept is paid back when the dialog closes.
class TalentDrawDialog : public CardDialog {
public:
    void Hide() override;

protected:
    static constexpr int kManyDraws = 10;

    /// Follows the coins from now on.
    void WatchCoins();
    void ShowCoins();
    /// If not, tells the player why, or offers more coins.
    bool CanDraw() const;
    /// Trades the pending talents for coins, and answers how many.
    int PayBackPending();
    CardTalentMgr& Talents() const { return *card->GetTalentMgr(); }

    int randomCount = 1;
    /// Drawn and paid for, but not in the bag.
    TalentList pending;

private:
    Bound<Text> textCount{this, "textCount"};
};

/// Draws a card's talents one at a time, and leads to drawing ten or seeking one.
class TalentRandomDialog : public TalentDrawDialog {
public:
    /// Lets coins that another dialog has brought fly into the draw button, if it is on screen.
    static void ShowFlyEffect(int returnCount);

private:
    void OnOpened() override;
    void ReShow();
    void EventOwnCountChange();
    void GiveBackResult();
    void DrawOne();

    HANDLER(OnSwitchChange, int);
    HANDLER(OnClickedStartRandmon);
    HANDLER(OnClickedSave);
    HANDLER(OnClickedAssign);
    HANDLER(OnCloseClicked);

    Bound<RandomTalentIconItem> randomTalentIconItem{this, "resultIcon"};
    Bound<Node> noneItemDescGo{this, "noResultGo"};
    Bound<Text> textResultName{this, "textResultName"};
    Bound<Text> textResultDesc{this, "textResultDesc"};
    Bound<ToggleGroup> countTabs{this, "countTabs"};
    Bound<ScaleButton> randomBtn{this, "drawBtn"};
    Bound<ScaleButton> saveBtn{this, "keepBtn"};
    Bound<ScaleButton> acssignBtn{this, "seekBtn"};
};
