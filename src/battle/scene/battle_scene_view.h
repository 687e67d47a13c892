#pragma once

#include "battle/battle_function_type.h"
#include "battle/fight/battle_log.h"
#include "engine/layout/layout.h"

class BattleUnitView;
class Image;
enum class BuildingType;

/// The field of battle: two shores that face each other, each in the look that its side has
/// chosen, with five places on either. While it is shown, the camera sees nothing else.
class BattleSceneView : public Component {
public:
    using Views = std::vector<BattleUnitView*>;

    void OnCreate() override;
    void Update() override;

    void Show(BattleFunctionType battleFunctionType, BuildingType buildingType);
    void Hide();
    /// Moves the field to this many pixels right of the middle of the screen.
    void SlideTo(float x, float seconds);

    void InitUnits(const BattleSide& myUnits, const BattleSide& oppositeUnits);
    void InitBattleUnitDieEffect(int myDieEffectId, int oppositeDieEffectId);
    void SetBattleUnit(int posIndex, std::shared_ptr<BattleUnit> unit);
    void RemoveBattleUnit(int posIndex);
    void StartBattle();

    /// By slot, as the playback has them now.
    const Views& ViewsOf(bool isLeft) const { return isLeft ? left.views : right.views; }
    Views AllViews() const;
    BattleUnitView& ViewOf(const BattleUnit& unit) const;

    /// Has two units of a side change places.
    void OnCardSwap(bool isLeft, int index1, int index2);
    void FireBullet(const Sprite* bulletSp, Vec2 from, Vec2 to, float time);
    /// Drops whatever a stopped playback has left half done.
    void ClearPassingEffects();

private:
    struct Side {
        Node* root = nullptr;
        Views views;
        std::vector<Vec2> places;
    };

    static void InitSide(Side& side, const BattleSide& units);

    Bound<Node> fieldTf{this, "fieldTf"};
    Bound<Node> mapTf{this, "mapTf"};
    Bound<Image> leftRenderer{this, "leftRenderer"};
    Bound<Image> rightRenderer{this, "rightRenderer"};
    Bound<Node> myUnitViews{this, "myUnitViews"};
    Bound<Node> oppositeUnitViews{this, "oppositeUnitViews"};
    Bound<Node> bulletRoot{this, "bulletRoot"};
    Side left;
    Side right;
};
