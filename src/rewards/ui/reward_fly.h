#pragma once

#include <functional>

#include "engine/layout/layout.h"
#include "rewards/prop_type.h"

class PropItem;

/// One icon that bursts out of the place where a reward was earned and flies to where it is kept.
/// Places are screen pixels. On arrival it hides and calls back.
class RewardFly : public Component {
public:
    using Arrived = std::function<void()>;

    void FlyGroup(PropType propType, int param, Vec2 startPos, Vec2 endPos, Arrived callback);
    void FlyToBuilding(PropType propType, Vec2 startPos, Vec2 endPos, Arrived callback);
    /// The same flight for a node of the caller's; `durationRate` stretches it.
    static void FlyTo(Node* tran, Vec2 startPos, Vec2 endPos, int flyCount, Arrived callback,
                      float durationRate = 1);
    /// A whole swarm sounds once.
    static void PlayFlySound();

    /// The size of the group that it flies in.
    int FlyGroupCount = 1;

private:
    void ShowIcon(PropType propType, int param);
    void FlyToHomeTop(Vec2 startPos, Vec2 endPos, Arrived callback);
    void FlyToHomeButtom(Vec2 startPos, Vec2 endPos, Arrived callback);

    Bound<PropItem> propItem{this, "propItem"};

    static inline bool isCanPlaySoundTag = true;
};
