#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class Card;
class CardShowItem;
class Image;
class Price;
class ProgressBar;
class Skeleton;

/// One captain in the island battle: power with the run's treasures, the hit points kept from
/// fight to fight, whether it is in the team, and the skull once it has fallen.
class IslandCardItem : public Component {
public:
    void InitCard(std::shared_ptr<Card> shown);
    void UpdateItem(const std::shared_ptr<Card>& shown) { InitCard(shown); }
    const std::shared_ptr<Card>& GetCard() const { return card; }
    void OnEnable() override;
    void Update() override;
    /// The revival holds the bar where it sets it.
    bool isUpdating = true;

private:
    HANDLER(OnClicked);
    void ShowKeptHp();
    void OnSkinChanged(ModelBase& sender, const IEventParam* param);

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> powerProp{this, "powerProp"};
    Bound<Node> inBattleProp{this, "inBattleProp"};
    Bound<Node> deathGo{this, "deathGo"};
    Bound<ProgressBar> hpImg{this, "hpImg"};
    Bound<Text> percentText{this, "percentText"};
    Bound<Node> skillItems{this, "skillItems"};
    std::shared_ptr<Card> card;
    Subscriptions cardEvents;
};

/// Every captain with what the run has left of them, strongest first.
class IslandBattleCardDialog : public UIPage {
public:
    void Refresh() override;
    void SortCardItems();

private:
    Bound<RecyclingList> root{this, "root"};
};

/// Brings a fallen captain back for diamonds. Its data is the card.
class CardReviveDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnReviveClicked);

    Bound<IslandCardItem> cardItem{this, "cardItem"};
    Bound<ScaleButton> reviveBtn{this, "reviveBtn"};
    Bound<Price> costText{this, "costText"};
    std::shared_ptr<Card> card;
};

/// The captain rising again, with the bar filling up. Its data is the card.
class CardReviveShowDialog : public UIPage {
public:
    /// Runs once when the show ends. Set it before the dialog opens.
    static inline std::function<void()> OnFinished;

    void Refresh() override;

private:
    Bound<IslandCardItem> cardShowItem{this, "cardShowItem"};
    Bound<Image> hpBarImg{this, "hpBarImg"};
    Bound<Skeleton> anim{this, "anim"};
};
