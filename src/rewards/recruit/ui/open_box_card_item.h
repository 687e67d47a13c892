#pragma once

#include "engine/layout/layout.h"
#include "rewards/reward_data.h"

class Card;
class CardShowItem;
class Image;
class RewardItem;
class Text;

/// One thing out of a chest: a card that comes face down, or some other reward.
class OpenBoxCardItem : public Component {
public:
    /// Shows a reward that has been granted already.
    void UpdateItem(const RewardData& reward);
    /// Null when the reward is no card.
    const std::shared_ptr<Card>& GetCard() const { return card; }
    /// Whether it is a new captain who has not been welcomed yet. True only once.
    bool TakeWelcome() { return std::exchange(isWelcomeDue, false); }

    void SetIsShowCardBack(bool isShown);
    /// The glow of its quality, and rays if the card is new.
    void SetEffectShow(bool show);
    void ShowWhileAnim();

private:
    Bound<Node> faceGo{this, "face"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<RewardItem> showRewardItem{this, "showRewardItem"};
    Bound<Text> copiesText{this, "copiesText"};
    Bound<Node> tranBack{this, "cardBack"};
    Bound<Node> whileLightImg{this, "flash"};
    Bound<Node> effectGo{this, "effectGo"};
    Bound<Node> newTagGo{this, "newTag"};
    Bound<Image> bgLightImg{this, "bgLight"};

    std::shared_ptr<Card> card;
    bool isNew = false;
    bool isWelcomeDue = false;
};
