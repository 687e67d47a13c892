/*
 * Fills a hub of entries from one table, kFuncs, which gives a function its unlocking stage, page
 * and guide. Refresh labels the items, then offers prompts for entries that have a page; a
 * prompt's callback bounces the item and shows the guide arrow. A click first passes IsLock, which
 * may stop it with a toast, and then leads to the page or the coming-soon toast.
 */
#include "ui/captain_room/captain_room_page.h"

#include "profile/rating/rating_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/coming_soon.h"
#include "ui/guide/guide_arrow.h"
#include "ui/home/new_func_prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(CaptainRoomItem);
REGISTER_COMPONENT(CaptainRoomPage);

struct CaptainRoomData {
    FuncType funcType;
    int unLockStage;
    const char* page;
    const char* guideType = "";

    // Counts the unlocking stage itself: with unLockStage 5, stage 5 is reached and stage 4 is
    // not.
    bool IsReached() const { return Game::user->Stage() >= unLockStage; }
};

namespace {

using Stage = CaptainRoomFuncUnLockLevel;

/// In the order of `CaptainRoomFuncType`.
constexpr CaptainRoomData kFuncs[] = {
    {FuncType::Trade, Stage::Trade, "TradeDialog", "Dailylist"},
    {FuncType::CardLinks, Stage::CardLinks, "CardCombinationPage", "CardsLinks"},
    {FuncType::NewWorld, Stage::NewWorld, "NewWorldDialog", "StartNewWorld"},
    {FuncType::SignIn, Stage::SignIn, "SignInDialog"},
    {FuncType::Midas, Stage::Midas, "MidasDialog"},
    {FuncType::Friends, Stage::Friend, "FriendsPage"},
    {FuncType::Bag, Stage::Bag, "BagDialog"},
};

constexpr Color kLockedTint{0.7f, 0.7f, 0.7f, 1};

// The enumerator's value is the row: Midas is 4 and finds the fifth. A new enumerator needs its
// row at the same place.
const CaptainRoomData& DataOf(CaptainRoomFuncType funcType) {
    return kFuncs[static_cast<int>(funcType)];
}

}  // namespace

void CaptainRoomItem::InitItem(const CaptainRoomData& data) {
    const bool isReached = data.IsReached();
    textName->SetText(Tools::GetFuncName(data.funcType));
    textStage->SetText(fmt::format("{} {}", Localization::Get("title_stage"), data.unLockStage));
    imgFuncIcon->SetSprite(ResMgr::GetFuncIcon(EnumName(data.funcType)));
    imgFuncIcon->SetGrey(!isReached);
    imgFuncIcon->SetColor(isReached ? Color::White() : kLockedTint);
    objLock->SetActive(!isReached);
    objUnLock->SetActive(isReached);
    // Marks an entry whose stage is reached but whose page does not exist; a locked one shows its
    // lock instead.
    objComingSoon->SetActive(isReached && !HasPage(data.page));
}

void CaptainRoomItem::Bounce() {
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(GetNode(), 1.3f, 0.2f))
        .Append(Tweens::Scale(GetNode(), 1.0f, 0.2f));
}

void CaptainRoomPage::Refresh() {
    const auto items = btnList->GetAllInChildren<CaptainRoomItem>();
    // Items pair with the rows by position, so the list must hold them in table order, and no more
    // of them than there are rows.
    for (size_t i = 0; i < items.size(); ++i) items[i]->InitItem(kFuncs[i]);
    Layout::Rebuild(*GetNode());

    // One announcement a visit; the next entry keeps its own for the next time.
    for (size_t i = 0; i < items.size() && !IsOpen("NewFuncPromptDialog"); ++i) {
        // A reference into the static table, so the callback may still use it after Refresh has
        // returned.
        const CaptainRoomData& data = kFuncs[i];
        if (!HasPage(data.page)) continue;
        NewFuncPromptDialog::CheckShowNewFuncPrompt(data.funcType, data.unLockStage,
                                                    items[i]->GetNode()->WorldPosition(),
                                                    [this, &data, item = items[i]] {
                                                        item->Bounce();
                                                        ShowGuideArrow(data.guideType);
                                                    });
    }
}

bool CaptainRoomPage::IsLock(CaptainRoomFuncType funcType) {
    const CaptainRoomData& data = DataOf(funcType);
    if (data.IsReached()) return false;
    TipMgr::Show(Localization::Format("common_unlockTip", data.unLockStage));
    return true;
}

void CaptainRoomPage::ShowGuideArrow(const std::string& guideType) {
    guideArrow->ShowGuide(guideType);
}

void CaptainRoomPage::OnFuncClicked(CaptainRoomFuncType funcType) {
    if (!IsLock(funcType)) ShowPageOrComingSoon(DataOf(funcType).page);
}

void CaptainRoomPage::OnCloseClicked() {
    Close();
    Game::ratingMgr->CheckShowRatingDialog();
}
