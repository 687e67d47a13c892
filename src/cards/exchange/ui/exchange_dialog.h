#pragma once

#include <optional>

#include "cards/exchange/card_exchange.h"
#include "ui/ui_page.h"

class Stepper;

/// The card exchange: the player picks an entry and how many cards, and offers copies or stars.
class ExchangeDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    /// Closes the trade that is shown, and shows what it has brought.
    void ExchangeCard();

private:
    enum class Mode { Copies, Stars };

    void SetSelectedItem(int index);
    void UpdateInfo();
    void ShowCopies();
    void ShowStars();
    /// Shows a changed offer, or tells why it was refused.
    void AfterOffer(bool wasTaken);

    HANDLER(OnToggleChanged);
    HANDLER(AutoSelectClicked);
    HANDLER(OnExchangeClicked);

    Bound<Node> entries{this, "entries"};
    Bound<ToggleGroup> modeTabs{this, "modeTabs"};
    Bound<Text> descText{this, "descText"};
    Bound<Text> worthText{this, "worthText"};
    Bound<RecyclingList> cardCopyItems{this, "copies"};
    Bound<RecyclingList> cardStarItems{this, "starCards"};
    Bound<ProgressBar> progress{this, "progress"};
    Bound<Stepper> countStepper{this, "countStepper"};
    Bound<Node> autoSelectBtn{this, "autoPickBtn"};
    Bound<ScaleButton> exchangeBtn{this, "tradeBtn"};

    int curSelectIndex = 0;
    std::optional<CardExchange> trade;
};
