#pragma once

#include <optional>
#include <vector>

#include "base/big_double.h"
#include "engine/input/input.h"
#include "engine/layout/handler.h"
#include "engine/math/rect.h"
#include "engine/scene/bound.h"
#include "shell/model_base.h"

class Building;
class Card;
class EventShowSwicher;
class Image;
class ImagePropertyIntSync;
class Text;
struct Sprite;

/// The fountain of coins with which a batch is collected.
class BuildingCoinEffect : public Component {
public:
    /// Scaled by the camera's zoom, it is always the same size on screen.
    void Play(float scale);
};

/// What floats over a building: its name, manager, progress and waiting coins, or its lock and
/// price. Of the locked buildings only the next in line shows one. Overlays are pooled.
/// It takes up drags, so that panning the map from one of its buttons does not press that button.
class BuildingInfoView : public Component, public DragHandler {
public:
    static BuildingInfoView* CreateViewInfo(Node* root);

    void InitBuildingInfoView(std::shared_ptr<Building> shown);
    void Tick();
    /// Lets go of the building, and returns to the pool.
    void Clear();

    bool IsCanShow() const { return isCanShow; }
    int GetBuildingIndex() const;
    void SetRootInfoActive(bool active) { objInfoRoot->SetActive(active); }
    /// What the camera keeps in sight when it frames the building: the name plate with its income
    /// bar, or the button that builds it.
    Node* Sign() const;
    /// Whether the sign stands on the map now: not while the building goes up, nor for a locked
    /// building that is not the next in line.
    bool IsSignShown() const;
    /// The sign's place in the world where it belongs over the building, and where it is drawn on
    /// the screen, with the coin bubble that stands out of its box while coins wait.
    Rect SignInWorld() const;
    Rect SignOnScreen() const;
    /// Slides the sign out from under the fixed panels over the map while part of it is seen, so
    /// that its buttons stay in reach; fades it out while any of them covers what is drawn of it
    /// otherwise, even in part, and back in once it is clear. The guide's arrow, where it points at
    /// a button of the pages, is kept clear of as a panel is.
    void FadeUnder(const std::vector<Rect>& panels, const Rect& arrow = {});
    /// Fades the level label in or out.
    void SetIsShowLevelInfo(bool isShow);
    /// Replaces the coin on the button; null brings it back.
    void SetSpecailBuilingIconSp(const Sprite* sprite);

private:
    HANDLER(OnClickCoin);
    HANDLER(OnClickPirateIcon);
    HANDLER(OnClickUnLock);

    void Subscribe();
    void SetUnlcokStatus();
    void LevelUpArrow();
    void SetProgressShowStatus();
    void SetUnlockRedPointShow();
    void ShowManagerBadge();
    void ShowPortrait();
    void SlideSign(Vec2 onScreen);
    static float WorldPerPixel();

    void ManagerChange(int managerId);
    void ManagerStatusChange();
    void CardLevelChange();
    void CardEquipChange(int cardId);
    void CoinChange();
    void IncomeCoinChange(const BigDouble& incomeCoin);
    void Updrade();

    void CoinsCollected(float delay);
    void CollectCoinEffect();
    void CollectRumEffect();
    void FlyOfflineReward();

    Bound<Node> objInfoRoot{this, "objInfoRoot"};
    Bound<Node> objInfo{this, "objInfo"};
    Bound<Text> textName{this, "textName"};
    Bound<Node> arrow{this, "arrow"};
    Bound<Node> arrowFullStep{this, "arrowFullStep"};
    Bound<Node> specailIconGo{this, "specailIconGo"};
    Bound<Node> canvasGroupLevelInfo{this, "canvasGroupLevelInfo"};
    Bound<Text> textLevel{this, "textLevel"};

    Bound<Node> objCoinRoot{this, "objCoinRoot"};
    Bound<Node> objCoinBg1{this, "objCoinBg1"};
    Bound<Node> objCoinBg2{this, "objCoinBg2"};
    Bound<Image> imgProgress1{this, "imgProgress1"};
    Bound<Image> imgProgress2{this, "imgProgress2"};
    Bound<Image> imgProgress3{this, "imgProgress3"};
    Bound<Text> textIncomeCoin1{this, "textIncomeCoin1"};
    Bound<Text> textIncomeCoin2{this, "textIncomeCoin2"};
    Bound<Node> objBtnIncomeCoin{this, "objBtnIncomeCoin"};
    Bound<EventShowSwicher> coinSwicher{this, "coinBubble"};
    Bound<Image> unlockCoinIcon{this, "unlockCoinIcon"};
    Bound<BuildingCoinEffect> coinEffect{this, "coinEffect"};

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<ImagePropertyIntSync> imgTypePro{this, "imgTypePro"};
    Bound<Node> objRedPoint{this, "objRedPoint"};

    Bound<Node> objLock{this, "objLock"};
    Bound<Node> objUnlockGo{this, "objUnlockGo"};
    Bound<Text> textName1{this, "textName1"};
    Bound<Node> unlockBtn{this, "unlock"};
    Bound<Node> unlockCost{this, "unlockCost"};
    Bound<Text> textUnlockCost{this, "unlockCost"};
    Bound<Node> unlockByBattle{this, "unlockByBattle"};
    Bound<Node> unLockRedPoint{this, "unLockRedPoint"};

    std::shared_ptr<Building> building;
    std::shared_ptr<Card> card;
    Subscriptions subscriptions;
    Subscriptions cardSubscriptions;
    bool isCanShow = false;
    bool showLevelInfoTag = false;
    bool isUnderPanel = false;
    /// Where the overlay stands over its building, and how far it has been slid in the world.
    std::optional<Vec2> rootHome;
    Vec2 slidInWorld;
    Vec2 slidLocally;
};
