/*
 * Presents the skin worn by the preview card that the page was opened with. OnOpened fills the
 * page and decides between the buy button and the tip, and a tap on the button buys through the
 * skin manager.
 */
#include "cards/skill/ui/card_skill_item.h"
#include "cards/skin/skin_mgr.h"
#include "cards/ui/card_dialog.h"
#include "cards/ui/card_figure.h"
#include "config/card_tables.h"
#include "rewards/prop_type.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

/// Shows a skin, and sells it if it is for sale. Its data is a preview card that wears it.
class SkinShowDialog : public CardDialog {
    void OnOpened() override;
    HANDLER(OnBuyClicked);

    Bound<Text> topText{this, "titleText"};
    Bound<Text> nameText{this, "nameText"};
    Bound<CardFigure> figure{this, "figure"};
    Bound<Node> skills{this, "skills"};
    Bound<Node> buyBtn{this, "buySkinBtn"};
    Bound<Price> priceText{this, "priceText"};
    Bound<Node> tipGo{this, "tipGo"};
};
REGISTER_COMPONENT(SkinShowDialog);

void SkinShowDialog::OnOpened() {
    topText->SetText(card->GetName());
    nameText->SetText(card->GetSkinName());
    figure->ShowCard(*card);
    Layout::Fill<CardSkillItem>(*skills, card->GetSkills());
    priceText->Show(PropType::Diamond, SkinMgr::kPrice);

    const CardSkinCfg* skin = CardSkinCfgMgr::Instance().GetDataByID(card->GetSkinId());
    // All four must hold: a known skin, one for sale, an unlocked card, and a skin not yet owned.
    buyBtn->SetActive(skin && skin->isBuy && card->IsUnlocked() &&
                      !Game::skinMgr->IsSkinOwned(skin->ID));
    tipGo->SetActive(skin && !skin->isBuy);
}

void SkinShowDialog::OnBuyClicked() {
    // BuySkin also refuses owned skins, but the button is hidden for those, which leaves the price
    // as the reason.
    if (!Game::skinMgr->BuySkin(card->GetSkinId())) {
        return TipMgr::Show(Localization::Get("diamond_not_enougth"));
    }
    // OnOpened does not run again after a purchase, so the button is hidden here.
    buyBtn->SetActive(false);
    figure->Cheer();
}
