/*
 * Fills the parts shared by the purchase dialogs, and leads a player short of diamonds to the
 * diamond page.
 */
#include "shop/ui/buy_goods_dialog.h"

#include "rewards/bag/bag_prop.h"
#include "rewards/ui/prop_item.h"
#include "shell/tools.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

void BuyGoodsDialog::ShowGoods(const RewardData& goods, PropType currency, int price) {
    propItem->InitPropItem(goods.propType, goods.param)->SetPropNum(goods.propNum);
    propItem1->InitPropItem(goods.propType, goods.param);
    // The name is read from the prop item, so this has to follow its `InitPropItem`.
    textTitle->SetText(propItem->GetName());
    textDesc->SetText(BagProp::Make(goods.propType, goods.propNum, goods.param)->GetDescription());
    textCount->SetText(Tools::ToDisplayUnit(goods.propNum));
    if (currency == PropType::None) {
        textPrice->ShowText(Tools::ToDisplayUnit(price));
    } else {
        textPrice->Show(currency, price);
    }
}

void BuyGoodsDialog::OfferMoreDiamonds() {
    // The coin dialog would lie on top of the prompt.
    ClosePage(FindPage("BuyCoinPropDialog"));
    // The diamond page is opened from the prompt's callback, not together with the prompt.
    PromptDialog::ShowTip(Localization::Get("common_diamon_notenouph"),
                          [] { ShowPage("BuyDiamondPropDialog"); });
}
