/*
 * Lists the fixed coin offers, one cell each, with a button that buys the offer for diamonds. A
 * purchase plays the coin effect and closes the page, while a refusal redraws it.
 */
#include "cards/talent/talent_coins.h"
#include "cards/talent/ui/talent_random_dialog.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"

/// Sells talent coins for diamonds, by the draw.
class BuyTalentCoinPropDialog : public UIPage {
    using Offer = TalentCoins::Offer;

    void Refresh() override {
        textTitle->SetText(BagProp::Make(PropType::TalentCoin, 0)->GetName());
        Layout::Fill<Node>(*offers, TalentCoins::kOffers,
                           [this](Node& cell, Offer offer) { ShowOffer(cell, offer); });
    }

    void ShowOffer(Node& cell, Offer offer) {
        cell.Find("textBuy")->Get<Text>()->SetText(
            Localization::Format("common_buy_count", offer.rolls));
        // The cell tells rolls, coins and diamonds: the offer of 10 rolls shows 1000 coins for 400
        // diamonds.
        cell.Find("textCoins")
            ->Get<Text>()
            ->SetText(std::to_string(TalentCoins::PriceOfRolls(offer.rolls)));
        auto& button = *cell.GetInChildren<ScaleButton>();
        button.GetNode()->SetName(fmt::format("buy{}Btn", offer.rolls));
        button.SetLabel(std::to_string(offer.diamonds));
        button.SetInteractableWithGray(Game::user->IsDiamondEnough(offer.diamonds));
        button.onClick.Set(this, [this, offer] { Buy(offer); });
    }

    void Buy(Offer offer) {
        // The buttons show the balance as it was at the last refresh, but the purchase counts it
        // again. After a refusal the redraw brings them back in line.
        if (!TalentCoins::Buy(offer)) return Refresh();
        TalentRandomDialog::ShowFlyEffect(TalentCoins::PriceOfRolls(offer.rolls));
        Close();
    }

    Bound<Text> textTitle{this, "titleText"};
    Bound<Node> offers{this, "offers"};
};
REGISTER_COMPONENT(BuyTalentCoinPropDialog);
