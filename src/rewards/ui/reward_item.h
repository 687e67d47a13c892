#pragma once

#include <functional>

#include "engine/layout/layout.h"
#include "rewards/reward_data.h"

class CardShowItem;
class PropItem;
class Text;

/// One reward in a list or a row: its picture, with the amount in the corner.
class RewardItem : public Component {
public:
    void UpdateItem(const RewardData& reward);
    const RewardData& GetReward() const { return rewardData; }
    PropItem& GetPropItem() const;
    void ShowFlyEffect() const;
    void ShowInfoDialog() const;

    void Configure(LayoutAttributes& attributes) override;

    /// Stands before the amount.
    std::string preFix;

private:
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};

    RewardData rewardData;
};

/// A reward whose tap shows a card with its amount, instead of the card's full page.
class RewardItem1 : public RewardItem {
    HANDLER(OnRewardItemClicked);
};

/// The cell of a reveal: it pops in under a flash of light.
class RevealCell {
public:
    explicit RevealCell(Component* cell)
        : root(cell, "revealRoot"), imgLight(cell, "revealLight") {}

    /// Hides the cell at once; `call` runs when it has appeared.
    void ShowLightEffect(float delay, std::function<void()> call = {});

private:
    Bound<Node> root;
    Bound<Node> imgLight;
};

class ShowRewardItem : public RewardItem, public RevealCell {
public:
    ShowRewardItem() : RevealCell(this) {}
};

/// The same for a card, shown by its face.
class ShowRewardCardItem : public Component, public RevealCell {
public:
    ShowRewardCardItem() : RevealCell(this) {}

    void Init(const RewardData& reward);

private:
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> textCount{this, "textCount"};
};

/// A reward that is to be earned: grey while out of reach, ticked once it is claimed.
class CollectRewardItem : public Component {
public:
    void UpdateItem(const RewardData& reward) { InitReward(reward, reward.state); }
    void InitReward(const RewardData& reward, RewardState state);
    /// Flies the reward, which its feature has granted already, and ticks it.
    void FlyCollected();

private:
    Bound<RewardItem> rewardShowItem{this, "rewardShowItem"};
    Bound<Node> okGo{this, "okGo"};
};
