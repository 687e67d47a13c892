#pragma once

#include <deque>

#include "ui/ui_page.h"

class CaptainSummary;
class Card;

/// Welcomes captains who have just joined: after a white flash each drops onto the deck, and a tap
/// brings up their details. It is an interlude: the pages below, and the guide, never hear of it.
class RecruitShowAnimationPage : public UIPage {
public:
    using Finished = std::function<void()>;

    static void ShowNewCard(int cardId, Finished onFinish = {});
    /// One after another; with none, `onFinish` runs at once. It replaces a welcome under way.
    static void ShowNewCards(const std::vector<int>& ids, Finished onFinish = {});

private:
    HANDLER(OnTabContinue);
    HANDLER(OnOkClicked);

    void PresentNext();
    void InitNewCard(const Card& card);
    void Land();

    Bound<Node> whiteMaskImg{this, "whiteMask"};
    Bound<Node> stage{this, "stage"};
    Bound<Image> newCardBgImg{this, "newCardBgImg"};
    Bound<Node> spotlight{this, "spotlight"};
    Bound<Node> shadowDiTf{this, "groundShadow"};
    Bound<Node> figureTf{this, "figure"};
    Bound<Skeleton> cardSp{this, "cardSp"};
    Bound<Node> continueGo{this, "continueGo"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<CaptainSummary> summary{this, "summary"};
    Bound<Node> skillItems{this, "skillItems"};

    std::deque<int> cardIds;
    Finished onFinishCb;
};
