/*
 * Lists a card's looks as entries to tap. ShowCard keeps the card and UpdateItem fills the
 * entries, giving each a preview in one look together with the real card. A tap dresses the real
 * card or opens the skin's dialog with the preview. A SkinAdded event refills the list, so a newly
 * owned skin loses its lock.
 */
#include "cards/skin/ui/skin_tab_item.h"

#include "cards/skin/skin_mgr.h"
#include "cards/ui/card_head.h"
#include "shell/game.h"
#include "ui/ui.h"

/// One look. A tap puts it on, or offers it if the player does not own it.
class SkinItem : public Component {
public:
    void Init(std::shared_ptr<Card> preview, std::shared_ptr<Card> wearer) {
        card = std::move(preview);
        curCard = std::move(wearer);
        const int skinId = card->GetSkinId();
        const bool isWorn = curCard->GetSkinId() == skinId;
        head->Show(*card);
        // The default look shares the card's id and shows the card's name instead of a skin name.
        nameText->SetText(skinId == card->GetId() ? card->GetName() : card->GetSkinName());
        nameText->SetColor(Theme::GetColor(isWorn ? "ink" : "faded"));
        lockGo->SetActive(!curCard->IsViewInfo() && !Game::skinMgr->IsSkinOwned(skinId));
        maskGo->SetActive(!isWorn);
        wornGo->SetActive(isWorn);
        GetNode()->SetName(fmt::format("skin{}", skinId));
    }

private:
    HANDLER(OnClicked);

    Bound<CardHead> head{this, "head"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Node> wornGo{this, "wornGo"};

    std::shared_ptr<Card> card;
    std::shared_ptr<Card> curCard;
};
REGISTER_COMPONENT(SkinItem);
REGISTER_COMPONENT(SkinTabItem);

void SkinItem::OnClicked() {
    // An entry that Init has not filled has no card.
    if (!card) return TipMgr::Show(Localization::Get("common_comingSoon"));
    if (curCard->IsViewInfo() || !Game::IsNormalStage()) return;
    const int skinId = card->GetSkinId();
    if (!Game::skinMgr->IsSkinOwned(skinId)) {
        UIPage::ShowPage("SkinShowDialog", card);
    } else if (curCard->GetSkinId() != skinId) {
        curCard->SetSkinId(skinId);
    }
}

void SkinTabItem::OnCreate() {
    Game::skinMgr->On(SkinMgr::Event::SkinAdded, this, &SkinTabItem::UpdateItem);
}

void SkinTabItem::ShowCard(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    UpdateItem();
}

void SkinTabItem::UpdateItem() {
    // Listening starts in OnCreate, so a SkinAdded event can arrive before ShowCard has set a
    // card.
    if (!card) return;
    constexpr size_t kEntries = 3;
    std::vector<int> ids = SkinMgr::GetLookIds(card->GetId());
    // Without the min, resize would pad a short list with zero ids: two looks stay two, five
    // become three.
    ids.resize(std::min(ids.size(), kEntries));
    Layout::Fill<SkinItem>(*GetNode(), ids, [this](SkinItem& entry, int skinId) {
        entry.Init(SkinMgr::PreviewLook(*card, skinId), card);
    });
}
