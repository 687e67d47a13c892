/*
 * Shows the arena's opponents and leads from a tapped row into a fight and back to the arena page.
 * A row fetches the opponent's current profile, the transition closes the dialogs and starts the
 * battle, and OnFightEnded passes the score change to the page if it still exists. The fight's
 * steps are static because the row that began it may be gone by then. The placement dialog shares
 * all of this code, and a list of exactly one opponent switches it to the placement look.
 */
#include "modes/arena/ui/pvp_challenge_dialog.h"

#include "battle/battle_data.h"
#include "engine/widgets/scroll_view.h"
#include "islands/building/building_type.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/ui/pvp_page.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/coming_soon.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PvpChallengeItem);
REGISTER_COMPONENT(PvpChallengeDialog);
REGISTER_COMPONENT(PvpFirstChallengeDialog);

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 1620;
constexpr float kSlideStagger = 0.06f;
constexpr float kCountGrowth = 1.2f;
constexpr float kCountSeconds = 0.2f;
constexpr float kRewardsAfterWin = 2;
// Either dialog may be the open one, so closing and updating go through both names.
constexpr const char* kDialogs[] = {"PvpFirstChallengeDialog", "PvpChallengeDialog"};

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

}  // namespace

void PvpChallengeItem::Configure(LayoutAttributes& attributes) {
    attributes.ReadChoice("teamType", teamType, {"PvP", "Normal"});
}

void PvpChallengeItem::Init(const PlayerProfileVo& vo) {
    dataVo = vo;
    nameText->SetText(vo.name);
    bangText->SetText(vo.bangName.empty() ? Localization::Get("common_gang_none") : vo.bangName);
    powerText->SetText(Tools::ToDisplayUnit(vo.power));
    scoreText->SetText(std::to_string(vo.areanScore));
    avatarItem->Show(vo.playerAvatarPack);
}

void PvpChallengeItem::WithCurrentProfile(std::function<void(PlayerProfileVo)> then) {
    // Ids below 1 belong to robots, which have no profile to fetch, so the callback runs at once
    // with the row's own data.
    if (dataVo.playerId < 1) return then(dataVo);
    PlayerDetailInfoDialog::FetchProfile(this, dataVo.playerId, teamType, std::move(then));
}

void PvpChallengeItem::OnClicked() {
    // The player's own row shows them; there is nobody to fight in it.
    if (dataVo.IsSelf()) return;
    // With no challenge left, the tap offers a purchase instead of a fight. The profile is fetched
    // only after this check.
    if (Arena().GetLeftChallengeCount() == 0) return PvpChallengeDialog::OnAddCountClicked();
    WithCurrentProfile(EnterBattle);
}

void PvpChallengeItem::OnInfoClicked() {
    WithCurrentProfile([](PlayerProfileVo profile) {
        UIPage::ShowPage<PlayerDetailInfoDialog>(std::move(profile));
    });
}

void PvpChallengeItem::EnterBattle(const PlayerProfileVo& vo) {
    // The profile is captured by copy, since the callback closes the dialog whose row supplied it
    // before the battle data is built.
    TransitionEffectMgr::Instance().ShowEnterEffect([vo] {
        for (const char* dialog : kDialogs)
            if (UIPage::IsOpen(dialog)) UIPage::ClosePage(dialog);
        // Both are reset before the battle data is built, so that nothing of an earlier fight
        // carries over into this one.
        Arena().RevegeReportId.clear();
        Arena().IsPvpUploaded = false;
        Game::ShowBattleScene(Arena().GetBattleData(vo), OnFightEnded, BuildingType::None);
    });
}

void PvpChallengeItem::OnFightEnded(bool isWin) {
    // The result is taken even when the page is gone. An empty result leaves the page untouched.
    const std::optional<int> change = Arena().TakeFightResult(isWin);
    PvPPage* page = UIPage::FindPage<PvPPage>();
    if (!change || !page) return;
    page->ShowTip(*change);
    // After a win the rewards wait two seconds, so that they don't cover the score tip; after a
    // loss there is no wait.
    Tools::DelayTime(page, isWin ? kRewardsAfterWin : 0,
                     [page] { page->CheckScoreAndShowRewards(); });
}

void PvpChallengeDialog::OnCreate() {
    UIPage::OnCreate();
    Arena().On(PvPMgr::Event::ChanllengeCountChanged, this,
               &PvpChallengeDialog::OnChallengeCountChanged);
}

void PvpChallengeDialog::Active() {
    UIPage::Active();
    // The data holds the opponents that the page passed when it opened this dialog; a later
    // refresh bypasses it and calls UpdateList directly.
    UpdateList(Data<std::vector<PlayerProfileVo>>());
    addBtnGo->SetActive(Arena().NextChallengesPrice() > 0);
    OnChallengeCountChanged();
    myItem->Init(Arena().GetMyProfileVo());
}

void PvpChallengeDialog::UpdateList(const std::vector<PlayerProfileVo>& datas) {
    refreshBtnGo->SetActive(datas.size() > 1);
    titleText->SetText(
        Localization::Get(datas.size() == 1 ? "PvpChallengeDialog_title" : "PvpPage_btnChallenge"));
    const std::vector<PvpChallengeItem*> rows =
        challengeItems->GetAllInChildren<PvpChallengeItem>();
    // The rows are fixed in the layout and reused: those without an opponent are hidden, and
    // opponents beyond the last row are not shown.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->GetNode()->SetActive(i < datas.size());
        if (i < datas.size()) rows[i]->Init(datas[i]);
    }
}

void PvpChallengeDialog::OnChallengeCountChanged() {
    leftCountText->SetText(Localization::Format(
        "PvpPage_leftCount",
        fmt::format("{}/{}", Arena().GetLeftChallengeCount(), PvPVo::DailyFreeChallengeCount)));
    extraCountText->SetText(Arena().IsTokenActive()
                                ? fmt::format("{}/{}", Arena().LeftTokenChallengeCount(),
                                              PvPMgr::DailyTokenChallengeCount)
                                : Localization::Get("PvPTokenDialog_tip4"));
}

// Asks for a new list and swaps the rows with a slide. If the request fails, only the loading sign
// is removed and the old opponents stay.
void PvpChallengeDialog::OnRefreshClicked() {
    TipMgr::ShowLoading();
    Arena().GetChallengeList(
        [this](std::vector<PlayerProfileVo> opponents) {
            TipMgr::HideLoading();
            scollList->ScrollToStart();
            int i = 0;
            for (PvpChallengeItem* row : challengeItems->GetAllInChildren<PvpChallengeItem>()) {
                Node* body = row->GetNode()->Find("body");
                if (!body) continue;
                // Stops a slide still running from an earlier refresh, which would otherwise pull
                // the row against the new one.
                Tweens::Kill(body);
                const float delay = kSlideStagger * i++;
                // All rows leave to the right together, jump to the left side and come back to 0.
                // Only the return is staggered: the first three rows wait 0, 0.06 and 0.12
                // seconds.
                Tweens::MoveX(body, kSlideDistance, kSlideSeconds).OnComplete([body, delay] {
                    body->SetLocalPosition({-kSlideDistance, body->LocalPosition().y});
                    Tweens::MoveX(body, 0, kSlideSeconds).SetDelay(delay);
                });
            }
            UpdateList(opponents);
        },
        TipMgr::HideLoading);
}

void PvpChallengeDialog::OnExtraClicked() {
    if (HasPage("PvPTokenDialog")) ShowPage("PvPTokenDialog");
}

void PvpChallengeDialog::OnAddClicked() {
    OnAddCountClicked();
}

// Static, so that a row can call it without knowing its dialog. A price of 0 means that no more
// can be bought, so the limit is shown instead of a question.
void PvpChallengeDialog::OnAddCountClicked() {
    const int price = Arena().NextChallengesPrice();
    if (price == 0) return TipMgr::Show(Localization::Get("PvpChallengeDialog_limit_tip"));
    const std::string question =
        Localization::Format("PvpChallengeDialog_cost_tip", price, PvPMgr::ChallengesPerPurchase);
    ConfirmDialog::Show(question, [](bool isYes) {
        if (!isYes) return;
        if (Arena().BuyChallenges() == PvPMgr::Purchase::TooFewDiamonds)
            return TipMgr::Show(Localization::Get("diamond_not_enougth"));
        for (const char* name : kDialogs) {
            // The player answers later, when the dialog may have closed. The cast gives null for a
            // page that isn't there, and the check skips it.
            auto* dialog = dynamic_cast<PvpChallengeDialog*>(FindPage(name));
            if (dialog && dialog->isActive()) dialog->ShowBought();
        }
    });
}

void PvpChallengeDialog::ShowBought() {
    // The purchase may have been the last one allowed, so the price is asked again and the button
    // goes away at 0.
    addBtnGo->SetActive(Arena().NextChallengesPrice() > 0);
    Node* count = leftCountText->GetNode();
    // A pulse cut short leaves the text at an in-between size; the new one still ends at exactly
    // 1.
    Tweens::Kill(count);
    Tweens::Scale(count, kCountGrowth, kCountSeconds).OnComplete([count] {
        Tweens::Scale(count, 1, kCountSeconds);
    });
}
