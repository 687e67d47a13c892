#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "events/slot/slot_machine.h"
#include "ui/ui_page.h"

class AudioSourceExp;
class Image;
class Particles;
class ScaleButton;
class Text;

/// One face cell of a reel: the face's picture, sharp or blurred, and what it pays.
class SlotItem : public Component {
public:
    void Init(ISlot& slot) { slotInfo = &slot; }
    void SetIndex(int face);
    void SetShowBlur(bool blurred);
    void SetPosY(float y);
    float GetPosY() const;
    float GetItemHeight() const;
    int Index() const { return index; }
    void UpdateShow();

private:
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> countText{this, "countText"};
    ISlot* slotInfo = nullptr;
    int index = 0;
    bool isBlur = false;
};

/// One reel: a strip of faces that runs down through its window, the faces rising by one a cell,
/// and cells that leave at the bottom coming back on top. It stops on the face it is told.
class SlotGroup : public Component {
public:
    void Init(ISlot& slot);
    /// Every face is drawn again.
    void OnRefresh();
    /// Turns `round` full times and on to `index`, in `time` seconds, slowing to a stop.
    void RollToIndex(int index, float time, int round, std::function<void()> onFinish);
    /// The face on the pay line.
    int CurIndex() const { return curIndex; }
    void Update() override;

private:
    void SetBlur(bool blurred);
    void WrapCells();

    Bound<Node> contentTf{this, "content"};
    std::vector<SlotItem*> items;
    ISlot* slotInfo = nullptr;
    int faces = 1;
    float itemHeight = 0;
    float singleCycleHeight = 0;
    int curIndex = 1;
    int lastIndex = 0;
    float lastY = 0;
};

/// The machine: its lever, three reels and spin button, the coins that burst from a win, and the
/// tip that names a triple's prize. The rules have paid the spin before the reels start; the reels
/// and the flying prizes only show it.
class Slot : public Component {
public:
    void OnCreate() override;
    void Init(ISlot& slot);
    /// The faces' amounts are read again.
    void Refresh();
    bool IsSpinning() const { return isSpinning; }
    /// What the machine's rules are.
    SlotConfig& Config() { return slotCfg; }
    /// Where the stars that a spin pays fly to. `onShownStarsChange` runs when the stars that the
    /// counter should show change: the stake at the press, the win once it has landed.
    void SetStarCounter(Node& counter, std::function<void()> onShownStarsChange);
    /// Stars that the spin has paid but that have not reached the counter yet. The counter leaves
    /// them out, so that it does not tell the outcome before the reels stop.
    double StarsOnTheWay() const { return starsOnTheWay; }

    /// Spins when the stars cover the stake, and else offers the shop.
    void OnStartSpinClicked();
    void StartSpin(const SlotSpin& spin, std::function<void()> onFinish);
    void ShowTip(int face);

private:
    void ReelStopped(int reel, const SlotSpin& spin, const std::function<void()>& onFinish);
    void FlyPayouts(const SlotSpin& spin);
    void FlyStarsToCounter(const RewardData& stars, Vec2 from, std::shared_ptr<int> flying);
    void BurstCoins(const SlotSpin& spin);
    void SetLever(bool isDown);
    static const char* ResultSound(const SlotSpin& spin);

    Bound<Node> reels{this, "reels"};
    Bound<ScaleButton> startBtn{this, "startBtn"};
    Bound<Node> upGo{this, "upGo"};
    Bound<Node> downGo{this, "downGo"};
    Bound<Node> guideGo{this, "guideGo"};
    Bound<Particles> leftPar{this, "leftPar"};
    Bound<Particles> rightPar{this, "rightPar"};
    Bound<Particles> midPar{this, "midPar"};
    Bound<Node> tipCanvasGroup{this, "tipCanvasGroup"};
    Bound<Image> iconImg{this, "tipIcon"};
    Bound<Text> countText{this, "tipCount"};
    Bound<Node> lights{this, "lights"};

    SlotConfig slotCfg;
    std::vector<SlotGroup*> slotGroups;
    std::vector<AudioSourceExp*> spinSounds;
    bool isSpinning = false;
    Handle<Node> starCounter;
    std::function<void()> onShownStarsChange;
    double starsOnTheWay = 0;
};
