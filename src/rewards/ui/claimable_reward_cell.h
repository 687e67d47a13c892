#pragma once

#include "engine/layout/layout.h"
#include "rewards/reward_data.h"

class BhvScalePingPong;
class Node;
class PropItem;
class Text;

/// A reward that the player takes with a tap, in a track of such rewards: a lock while it cannot
/// be had, a pulse and a turning glow while it can, a tick once taken. A tap takes it when it can
/// be taken, and otherwise tells what it is.
class ClaimableRewardCell : public Component {
protected:
    /// Shows `state`, and remembers it for the next tap: `Locked`, `CanCollect`, and any other as
    /// taken. Only a reward that can be taken now shines: a track of glowing locks says nothing.
    void ShowState(RewardState state);
    /// Takes the reward from its model; false when the model refused it.
    virtual bool Claim() = 0;
    /// Shows the model's state again after a claim.
    virtual void RefreshStatus() = 0;
    /// What a tap on a reward that cannot be taken now shows.
    virtual void ShowInfo();

    RewardState State() const { return state; }

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<BhvScalePingPong> scalePingPong{this, "scalePingPong"};

private:
    HANDLER(OnClaimClicked);

    RewardState state = RewardState::Locked;
};
