/*
 * Fills the exchange screen's two kinds of tile from an entry and, for a card's tile, its offer;
 * the tiles do not follow the trade, so a changed offer needs another `Init`.
 */
#include "cards/exchange/ui/exchange_items.h"

#include "cards/global.h"
#include "cards/ui/card_head.h"
#include "config/card_tables.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ExchangeItem);
REGISTER_COMPONENT(ExchangeCardIcon);

void ExchangeItem::Init(const ExchangeCardCfg& entry, bool isChosen) {
    const auto contry = Contry(entry.contry);
    const auto type = ManagerType(entry.type);
    // A mark that the entry leaves open adds no line, so a quality with just a type gives two
    // lines.
    std::string name = Localization::Get(fmt::format("cardQuality{}", entry.quality));
    if (contry != Contry::None) name += "\n" + Tools::GetContryName(contry);
    if (type != ManagerType::None) name += "\n" + Global::ToLocalString(type);

    head->Show(nullptr, Quality(entry.quality), contry, type);
    nameText->SetText(std::move(name));
    chosenGo->SetActive(isChosen);
}

void ExchangeCardIcon::Init(const ExchangeCardCfg& entry, const CardExchange::CopyOffer& offer) {
    const Card& card = *offer.card;
    // The card's own mark appears where the entry asks for one, whether or not it matches.
    head->Show(&card, card.GetQulity(), entry.contry != 0 ? card.GetContry() : Contry::None,
               entry.type != 0 ? card.GetManagerType() : ManagerType::None);
    head->SetCountText(fmt::format("{}/{}", offer.count, card.Count()));
    removeBtn->SetActive(offer.count > 0);
}
