/*
 * Shows a card's link state on a button and opens the link dialog for the SS side.
 */
#include "cards/link/ui/link_btn.h"

#include "ui/ui.h"

REGISTER_COMPONENT(LinkBtn);

void LinkBtn::SetCard(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    // Without this, the card shown before would go on redrawing the button.
    events.Clear();
    events.On(*card, Card::Event::LinkChanged, this, &LinkBtn::UpdateShow);
    UpdateShow();
}

void LinkBtn::UpdateShow() {
    const auto partner = card->GetPartner();
    SetActive(card->IsLinked() || card->CanLinkOther());
    partnerIcon->SetOverrideSprite(partner ? partner->GetHeadSprite() : nullptr);
    label->SetText(
        Localization::Get(card->IsLinked() ? "LinkDialog_unlink_btn" : "LinkDialog_link_btn"));
    GetNode()->Get<ScaleButton>()->SetInteractableWithGray(!card->IsViewInfo());
}

void LinkBtn::OnLinkClicked() {
    // The dialog takes the SS card as its data, so a linked S card passes its partner.
    if (const auto leader = card->CanLinkOther() ? card : card->GetPartner()) {
        UIPage::ShowPage("LinkDialog", leader);
    }
}
