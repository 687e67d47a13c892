#pragma once

#include "engine/scene/bound.h"
#include "map/building_show.h"
#include "shell/model_base.h"

class AIAgentBase;
class AIPath;
class Building;
struct BuildingCfg;
class BuildingAnimation;
class BuildingInfoView;
class Islet;
class PlatformClick;
struct Sprite;

enum class BuildingAnimationPlayStatus { None, Pause, Resume };

/// One building on its islet. It lets the building's production run, stands still while a batch
/// waits to be collected, and opens the building's dialog when tapped. Views are pooled by kind.
class BuildingView : public Component {
public:
    using Callback = std::function<void()>;

    /// Null if the kind has no template.
    static BuildingView* CreateBuildingView(const std::shared_ptr<Building>& building, Vec2 pos);
    /// Makes a released view of a kind ahead, unless one is kept already; the caller knows that
    /// no view of the kind is in use.
    static void PrepareBuildingView(const BuildingCfg& kind);
    static void PlayBuildingUpgradeEffect(Vec2 pos);
    /// Opens the dialog of an unlocked building, with the other pages put away meanwhile.
    static void ShowUpgradeDialog(const std::shared_ptr<Building>& building);

    void Tick(float dt);
    /// Lets go of the building, and returns to the pool.
    void Clear();

    void SetShowBuildingInfo(bool isShow);
    void SetIsShowBuidingLevelInfo(bool isShow);
    void SetSpecailBuilingIconSp(const Sprite* sprite);
    void ShowLookAtEffect();
    void OnClickBuilding();

    /// The way to the building so many places on in the island's order, if that is unlocked.
    std::optional<BridgeDir> BridgeTo(int indexStep) const;
    /// Whether a finished bridge leads from here to that building.
    bool IsBridgedTo(const BuildingView& other) const;
    bool IsNewBuilding() const { return isNewBuilding; }
    BuildingAnimationPlayStatus PlayStatus() const { return playStatus; }

    Vec2 Position() const { return GetNode()->WorldPosition(); }
    /// Leaves room for the dialog on the right.
    Vec2 GetCameraPoint() const;
    Vec2 GetCameraLookAtPoint() const { return Position() + Vec2{0, 2}; }
    float GetLookatOrthoSize() const { return 4; }

    const std::shared_ptr<Building>& GetdataBuilding() const { return dataBuilding; }
    BuildingShow* GetBuildingShow() const { return GetNode()->Get<BuildingShow>(); }
    /// Null for a building that has none.
    BuildingAnimation* GetAnimation() const;
    AIPath* GetAIPath() const;
    std::vector<AIAgentBase*> Agents() const;
    BuildingInfoView* InfoView() const { return infoView.Get(); }
    /// Moves the camera to look at the building, its sign clear of the panels over the map.
    void FrameWithCamera(Vec2 cameraPoint, float seconds) const;

    /// The slot of the island's layout.
    int PosIndex = 0;

private:
    void InitBuildingView(const std::shared_ptr<Building>& building);
    void LockAnima();
    void NormalAnima();
    void UnLockAnima();
    void FinishUnlock();
    void SetIsNewBuiding(bool isNew);
    void SwitchPlayStatus(BuildingAnimationPlayStatus status);

    void ShowBridges(bool isWithAction, Callback onFinish);
    void ShowGates();

    void EventUnLockBuilding();
    void EventKeyPointChange();

    Bound<PlatformClick> platformClick{this, "platformClick"};
    Bound<Islet> islet{this, "islet"};

    std::shared_ptr<Building> dataBuilding;
    Handle<BuildingInfoView> infoView;
    Subscriptions subscriptions;
    /// From the unlock until the building stands.
    bool isNewBuilding = false;
    BuildingAnimationPlayStatus playStatus = BuildingAnimationPlayStatus::None;
};
