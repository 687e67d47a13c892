#pragma once

#include <memory>

#include "events/ui/event_ui_page.h"
#include "rewards/recruit/recruit.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class BagProp;
class EevntShopRecruit;
class Image;
class ImagePropertyIntSync;
class Text;

/// The name, words and drop rates of an event's pool, in both of its dialogs.
class EventRecruitCommonInfo : public Component {
public:
    void Init(const Recruit& pool);

private:
    void InitTips(const Recruit& pool);

    HANDLER(OnInfoClicked);
    HANDLER(OnInfoCloseClicked);

    Bound<Text> textName{this, "textName"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<ImagePropertyIntSync> imgIconProp{this, "imgIconProp"};
    Bound<Node> objTips{this, "objTips"};
    Bound<Node> tipTexts{this, "tipTexts"};
};

/// The one-draw and many-draw buttons of a paid pool: by ticket while there are tickets, else at
/// the pool's price.
class EventRecruitCommonBtn : public Component {
public:
    void Init(const Recruit& pool);
    const RecruitInfo& GetLeftRecruitInfo() const { return leftInfo; }
    const RecruitInfo& GetRightRecruitInfo() const { return rightInfo; }

    /// The two orders for so many tickets held.
    static std::pair<RecruitInfo, RecruitInfo> OrdersFor(const Recruit& pool, int tickets);

private:
    void ShowOrder(const RecruitInfo& order, Image& icon, Text& count, Text& open, int draws);

    Bound<Image> imgKeyIconProp{this, "imgKeyIconProp"};
    Bound<Image> imgKeyIcon1Prop{this, "imgKeyIcon1Prop"};
    Bound<Image> imgKeyIcon10Prop{this, "imgKeyIcon10Prop"};
    Bound<Text> textOpen1{this, "textOpen1"};
    Bound<Text> textOpen10{this, "textOpen10"};
    Bound<Text> textCount1{this, "textCount1"};
    Bound<Text> textCount10{this, "textCount10"};
    Bound<Text> textKeyCount{this, "textKeyCount"};
    RecruitInfo leftInfo;
    RecruitInfo rightInfo;
};

/// One pool on the recruit tab: free with its draws left and its wait, or its price.
class EventShopRecruitItem : public Component {
public:
    void InitItem(std::shared_ptr<EevntShopRecruit> pool);
    void UpdateItem(const std::shared_ptr<EevntShopRecruit>& pool) { InitItem(pool); }
    void OnEnable() override;
    void OnDisable() override { UnBind(); }

private:
    void Bind();
    void UnBind();
    void InitTypeShop();
    void EventRefreshCountDown();

    HANDLER(OnItemClicked);

    Bound<ImagePropertyIntSync> bgProp{this, "bgProp"};
    Bound<ImagePropertyIntSync> imgIconProp{this, "imgIconProp"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Image> imgExpendIconProp{this, "imgExpendIconProp"};
    Bound<Text> textExpend{this, "textExpend"};
    Bound<Node> objBuyGo{this, "objBuyGo"};
    Bound<Node> objFreeRoot{this, "objFreeRoot"};
    Bound<Node> objFreeGo{this, "objFreeGo"};
    Bound<Node> objVideoGo{this, "objVideoGo"};
    Bound<Text> textFreeTime{this, "textFreeTime"};
    Bound<Text> textTimeDesc{this, "textTimeDesc"};
    Bound<Text> textFree{this, "textFree"};
    std::shared_ptr<EevntShopRecruit> data;
    std::shared_ptr<BagProp> bagProp;
    Subscriptions events;
};

/// The recruit tab of an event's shop.
class EventShopRecruitItemGroup : public Component {
public:
    void Show();
    void Hide() { GetNode()->SetActive(false); }

private:
    Bound<Node> objContent{this, "objContent"};
};

/// A free pool: a free draw, the wait that an advert ends, and with the VIP card all the day's
/// free draws at once.
class EventRecruitFreeDialog : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void RefreshStatus();
    void EventRefreshCountDown();
    /// Opens that many of the day's free boxes, if one is due.
    void Draw(int count);

    HANDLER(OnFreeClicked);
    HANDLER(OnAllClicked);
    HANDLER(OnVideoClicked);

    Bound<EventRecruitCommonInfo> eventRecruitCommonInfo{this, "eventRecruitCommonInfo"};
    Bound<Node> objFree{this, "objFree"};
    Bound<Node> objVideo{this, "objVideo"};
    Bound<Node> btnAll{this, "btnAll"};
    Bound<Text> textCountDown{this, "textCountDown"};
    Bound<Node> countDownRow{this, "countDownRow"};
    Bound<Text> textOpenCount{this, "textOpenCount"};
    Vec2 objFreeInitPosition;
    std::shared_ptr<EevntShopRecruit> recruit;
    Subscriptions events;
};

/// A paid pool: one draw or many, by ticket or at its price. An order that the balance does not
/// cover is refused and takes nothing.
class EventRecruitNormalDialog : public EventUIPage {
public:
    void Refresh() override;

    /// Whether the order may go ahead: a diamond price is confirmed first, and any other price
    /// must be covered.
    static void CheckDiamondBuy(const RecruitInfo& order, const std::function<void(bool)>& ok);

private:
    HANDLER(OnRecruit1Clicked);
    HANDLER(OnRecruit10Clicked);

    Bound<EventRecruitCommonBtn> eventRecruitCommonBtn{this, "eventRecruitCommonBtn"};
    Bound<EventRecruitCommonInfo> eventRecruitCommonInfo{this, "eventRecruitCommonInfo"};
    std::shared_ptr<EevntShopRecruit> recruit;
};
