#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

class CardShowItem;
class Image;

/// A card of the collection with live marks: can level up, can gain a star, is at work, wears an
/// outfit, is linked. A card not yet owned is grey. A tap opens the card.
class CardItem : public Component {
public:
    void InitCard(std::shared_ptr<Card> shown);
    void UpdateItem(std::shared_ptr<Card> shown) { InitCard(std::move(shown)); }
    void Clear();
    const std::shared_ptr<Card>& GetCard() const { return card; }

    bool LevelUpdageFlagEnabled() const;
    void SetLevelUpdageFlagEnabled(bool enabled);
    /// The link tag points at the card beside it, so it only shows in the unfiltered list (0).
    void SetFilter(int type);

    void OnEnable() override;
    void OnDisable() override { gameEvents.Clear(); }
    HANDLER(OnClicked);

private:
    void ShowFace();
    void UpdateLevelFlag();
    void UpdateStarFlag();
    void UpdateWorking();
    void UpdateMarks();
    bool CanGrowHere() const;

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Node> workingGo{this, "workingMark"};
    Bound<Image> levelUpdageFlag{this, "levelUpMark"};
    Bound<Node> starUpdageFlagGo{this, "starUpMark"};
    Bound<Node> skinTagGo{this, "skinMark"};
    Bound<Image> linkTagImg{this, "linkMark"};

    std::shared_ptr<Card> card;
    Subscriptions cardEvents;
    Subscriptions gameEvents;
};
