#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class Card;
class Image;
class CardShowItem;
class ImagePropertyIntSync;
class PropItem;
class RecyclingList;
class ScaleButton;
class StarLevelItem;
class Trade;

/// What an order asks of its crew: countries, kinds of manager and least stars, each ticked once
/// the crew chosen so far meets it.
class TradePassword : public Component {
public:
    void Refresh(Trade& trade);
    bool IsPasswordCorrect() const { return totalCount >= needCount; }

private:
    struct Requirement {
        Node* node;
        Node* tick;
        /// The flag or the type's mark, drawn over the place's own panel; none for stars.
        Image* icon;
    };
    std::vector<Requirement> Requirements(const std::string& prefix) const;

    int totalCount = 0;
    int needCount = 0;
};

/// A seat of the crew: a captain, or an empty place that opens the choice of captains.
class TradeCardItem : public Component {
public:
    void Init(std::shared_ptr<Card> shown, std::function<void(TradeCardItem&)> callBack);
    bool IsHasManager() const { return card != nullptr; }
    int GetCardId() const;

private:
    HANDLER(OnClicked);

    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> imgBg{this, "imgBg"};
    std::shared_ptr<Card> card;
    std::function<void(TradeCardItem&)> callBack;
};

/// A captain among those to choose from, marked when chosen, and locked while busy on another
/// order.
class TradeSelectCardItem : public Component {
public:
    void UpdateItem(const std::shared_ptr<Card>& shown);
    void ResetSelectStatus();
    const std::shared_ptr<Card>& GetCard() const { return card; }
    void OnDisable() override { events.Clear(); }

    static inline std::function<void(TradeSelectCardItem&)> clickCallBack;
    static inline std::shared_ptr<Trade> trade;

private:
    HANDLER(OnClickSelectCardItem);
    void SetLock();

    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Node> imgLockPro{this, "imgLockPro"};
    Bound<ScaleButton> button{this, "selectButton"};
    std::shared_ptr<Card> card;
    bool isLocked = false;
    Subscriptions events;
};

/// Fills one order with a crew and sends it. Dispatch waits until every requirement is ticked.
class TradeDispatchDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnGoWorkClicked);
    HANDLER(OnAutoSelectClicked);
    void EventCardChange();
    void TradeCardItemCallBack(TradeCardItem& slot);
    void SelectCardItemCallBack(TradeSelectCardItem& cell);
    TradeSelectCardItem* GetTradeSelectCardItem(int cardId) const;

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textDes{this, "textDes"};
    Bound<ScaleButton> btnGoWork{this, "btnGoWork"};
    Bound<TradePassword> tradePassword{this, "tradePassword"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textReward{this, "textReward"};
    Bound<Node> objTradeCardItems{this, "objTradeCardItems"};
    Bound<Node> objBtnAutoSelect{this, "objBtnAutoSelect"};
    Bound<RecyclingList> gridAdapter{this, "gridAdapter"};
    std::shared_ptr<Trade> trade;
    Subscriptions events;
};
