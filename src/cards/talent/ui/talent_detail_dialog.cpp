#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_icon_item.h"
#include "ui/ui.h"

/// One kind of talent in its three qualities, and the group's result for it.
class TalentDetailItem : public Component {
public:
    void Show(const TalentList& rarities, const CardTalentAttribute& sums) {
        const CardTalentData& kind = *rarities.front();
        const double neutral = kind.AsShown(0);
        const double sum = sums.GetResutlValue(kind.GetId(), neutral);
        Layout::Fill<TalentIconItem>(*iconItems, rarities);
        textTitle->SetText(kind.GetName());
        textValue->SetText(kind.GetBaseValueDescByValue(sum, false));
        textValue->SetColor(Theme::GetColor(sum != neutral ? "good" : "faded"));
    }

private:
    Bound<Node> iconItems{this, "icons"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textValue{this, "textValue"};
};
REGISTER_COMPONENT(TalentDetailItem);

/// Every kind of talent, with what one group gives of it. Its data is a `CardTalentAttribute`.
class TalentDetailDialog : public UIPage {
    void Refresh() override {
        const auto kinds = GroupTalentsByKind(CardTalentMgr::GetAllTalentDatas()).Values();
        const auto sums = Data<CardTalentAttribute>();
        list->Fill<TalentDetailItem>(kinds,
                                     [sums](auto& row, auto& kind) { row.Show(kind, sums); });
        list->ScrollToStart();
    }

    Bound<RecyclingList> list{this, "list"};
};
REGISTER_COMPONENT(TalentDetailDialog);
