#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_icon_item.h"
#include "ui/ui.h"

/// Every kind of talent, with what one group gives of it. Its data is a `CardTalentAttribute`.
class TalentDetailDialog : public UIPage {
    void Refresh() override {
        const auto kinds = GroupTalentsByKind(CardTalentMgr::GetAllTalentDatas()).Values();
        list->Fill<Node>(kinds,
                         [sums = Data<CardTalentAttribute>()](Node& row, const auto& rarities) {
                             const CardTalentData& kind = *rarities.front();
                             const double sum = sums.GetResutlValue(kind.GetId(), 0);
                             Layout::Fill<TalentIconItem>(*row.Find("icons"), rarities);
                             row.Find("textTitle")->Get<Text>()->SetText(kind.GetName());
                             Text& value = *row.Find("textValue")->Get<Text>();
                             value.SetText(kind.GetBaseValueDescByValue(sum, false));
                             value.SetColor(Theme::GetColor(sum > 0 ? "good" : "faded"));
                         });
        list->ScrollToStart();
    }

    Bound<RecyclingList> list{this, "list"};
};
REGISTER_COMPONENT(TalentDetailDialog);
