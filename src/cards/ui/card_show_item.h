#pragma once

#include <functional>

#include "cards/card.h"
#include "engine/layout/layout.h"

class Image;
class StarLevelItem;
class Text;

/// The face of a card, wherever one is shown. It is drawn at 240 x 300 and scales to its node.
class CardShowItem : public Component {
public:
    using Clicked = std::function<void(CardShowItem&)>;

    /// Leaves level and stars hidden; see `SetInfoVisible`. Without a callback, taps pass through.
    void Init(std::shared_ptr<Card> shown, Clicked callback = {}, bool ignoreStarAndLevel = false);
    /// A preview of the card as it is when first won.
    void Init(int id, Clicked callback = {});
    /// `Init` with level and stars shown.
    void InitWithInfo(std::shared_ptr<Card> shown, Clicked callback = {});
    /// Keeps level and stars up to date until `UnBindEvents` or the next `BindEvents`.
    void BindEvents();
    void UnBindEvents() { cardEvents.Clear(); }

    int GetId() const { return card ? card->GetId() : 0; }
    const std::shared_ptr<Card>& GetCard() const { return card; }

    void SetGrayState(bool isGray);
    void SetInfoVisible(bool visible);
    void SetContryCardTypeVisible(bool visible);
    /// The name takes the place of level and stars, and the count stands above it.
    void SetNameCountVisible(bool visible);
    void SetCountText(std::string text);
    void SetSelected(bool selected) { selectGo->SetActive(selected); }
    bool IsSelected() const { return selectGo->IsActiveSelf(); }

    void LateUpdate() override;

private:
    HANDLER(OnClicked);
    void ShowStarAndLevel();

    Bound<Node> contentTf{this, "cardContent"};
    Bound<Node> face{this, "cardFace"};
    Bound<Image> frameImg{this, "cardFrame"};
    Bound<Image> iconImg{this, "cardPortrait"};
    Bound<Image> qualityImg{this, "cardQuality"};
    Bound<Node> marksGo{this, "cardMarks"};
    Bound<Image> contryImg{this, "cardFlag"};
    Bound<Image> typeImg{this, "cardType"};
    Bound<Node> infoGo{this, "cardInfo"};
    Bound<Text> lvText{this, "cardLevel"};
    Bound<StarLevelItem> starLevelItem{this, "cardStars"};
    Bound<Node> infoNameCountGo{this, "cardNameCount"};
    Bound<Text> nameText{this, "cardName"};
    Bound<Text> countText{this, "cardCount"};
    Bound<Node> selectGo{this, "cardSelected"};

    std::shared_ptr<Card> card;
    Clicked OnClickedCb;
    Subscriptions cardEvents;
};
