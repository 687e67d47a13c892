#pragma once

#include "events/ui/event_ui_page.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class EventCoinShopData;
class Image;
class Price;
class Text;

/// One good of an event's coin shop: its prize, and its price, or its free openings and wait.
class EventCoinShopItem : public Component {
public:
    void InitItem(EventCoinShopData& good);
    void UpdateItem(EventCoinShopData* good) { InitItem(*good); }
    void ResetShow();
    void OnEnable() override;
    void OnDisable() override { ticks.Clear(); }

private:
    void TickPerSecond();

    HANDLER(OnItemClicked);

    Bound<Image> bgProp{this, "bgProp"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> objBuyGo{this, "objBuyGo"};
    Bound<Node> objFreeRoot{this, "objFreeRoot"};
    Bound<Node> objFreeGo{this, "objFreeGo"};
    Bound<Node> objVideoGo{this, "objVideoGo"};
    Bound<Text> textFreeTime{this, "textFreeTime"};
    Bound<Text> textTimeDesc{this, "textTimeDesc"};
    Bound<Text> textFree{this, "textFree"};
    EventCoinShopData* data = nullptr;
    Subscriptions ticks;
};

/// The coin tab of an event's shop.
class EventCoinShopView : public Component {
public:
    void Show();
    void Hide() { GetNode()->SetActive(false); }

private:
    Bound<Node> objContent{this, "objContent"};
};

/// Opens one good of the coin shop: for free, for diamonds, all the day's free ones at once with
/// the VIP card, or after an advert that ends the wait.
class EventBuyCoinDialog : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void ReShow();
    void ResetFreeBtnShow();
    EventCoinShopData* Good() const;

    HANDLER(OnClickedFree);
    HANDLER(OnClickedDiamond);
    HANDLER(OnClickedOpenAll);
    HANDLER(OnClickedVideo);

    Bound<Text> textTitle{this, "textTitle"};
    Bound<Image> imgItemIcon{this, "imgItemIcon"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> btnDiamondGo{this, "btnDiamondGo"};
    Bound<Price> textDiamond{this, "textDiamond"};
    Bound<Node> freeGroupGo{this, "freeGroupGo"};
    Bound<Node> btnFree{this, "btnFree"};
    Bound<Node> btnAll{this, "btnAll"};
    Bound<Text> textOpenCount{this, "textOpenCount"};
    Bound<Node> btnVideo{this, "btnVideo"};
    Bound<Text> textCountDown{this, "textCountDown"};
    Bound<Node> countDownRow{this, "countDownRow"};
    /// Which good of the running event's shop: goods live as long as their event.
    int goodIndex = -1;
    Vec2 initBtnFreePos;
    Subscriptions ticks;
};
