/*
 * Draws the arena's leaderboard a page at a time. Opening it builds the player's own row from what
 * the client already holds, then GoToPage asks the server for a range of places. The answer fills
 * the list, updates the player's rank here and in PvPMgr, and redraws the pinned row. The loading
 * sign is taken down on failure too.
 */
#include "modes/arena/ui/pvp_rank_page.h"

#include "engine/widgets/recycling_list.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/ui/pvp_rank_rock.h"
#include "net/client/server_api.h"
#include "net/friends/ui/player_detail_info_dialog.h"
#include "profile/avatar/ui/player_avatar_item.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

REGISTER_COMPONENT(PvpRankItem);
REGISTER_COMPONENT(PvpRankPage);

namespace {

constexpr int kMedals = 3;
// The order matters: entries 0 to 2 belong to ranks 1 to 3, and the constants below index the
// rest.
constexpr const char* kRowBackgrounds[] = {"panel_gold",  "panel_sand",  "panel_paper",
                                           "panel_white", "panel_paper", "panel_aqua"};
constexpr int kEvenRow = 3;
constexpr int kOddRow = 4;
constexpr int kOwnRow = 5;

}  // namespace

void PvpRankItem::UpdateItem(const PvpRankVo& row) {
    vo = row;
    const bool hasMedal = row.rank >= 1 && row.rank <= kMedals;
    // Rank 2 gives entry 1, rank 6 the even look and rank 7 the odd one. The player's own row
    // takes kOwnRow instead, unless it has a medal.
    const int look = hasMedal ? row.rank - 1 : row.rank % 2 == 0 ? kEvenRow : kOddRow;
    bgImg->SetSprite(
        Theme::FindSprite(kRowBackgrounds[row.IsSelf() && !hasMedal ? kOwnRow : look]));
    rankImg->GetNode()->SetActive(hasMedal);
    if (hasMedal) rankImg->SetSprite(Theme::FindSprite(fmt::format("medal_{}", row.rank)));
    rankText->GetNode()->SetActive(!hasMedal);
    rankText->SetText(row.rank < 0 ? "9999+" : std::to_string(row.rank));
    selfGo->SetActive(row.IsSelf());
    avatar->Show(row.playerAvatarPack);
    nameText->SetText(row.name);
    scoreText->SetText(std::to_string(row.score));
    stageText->SetText(fmt::format("{}: {}", Localization::Get("title_stage"), row.stage));
    pvpIconProp->SetSprite(fmt::format("Arena/rank_{}", PvPMgr::GetPvPRankLevelByScore(row.score)));
}

// Covers a medal's background too, which UpdateItem leaves in place, so it has to be called after
// UpdateItem.
void PvpRankItem::ShowSelfBg() {
    bgImg->SetSprite(Theme::FindSprite(kRowBackgrounds[kOwnRow]));
}

void PvpRankItem::OnPlayerDetailClicked() {
    if (vo.playerId > 0) PlayerDetailInfoDialog::ShowPlayer(this, vo.playerId);
}

void PvpRankPage::Active() {
    UIPage::Active();
    const PlayerProfileVo me = Game::pvpMgr->GetMyProfileVo();
    myVo = {.rank = Game::pvpMgr->MyRank(),
            .playerId = Game::user->Uid(),
            .name = Game::user->Name(),
            .score = Game::pvpMgr->Score(),
            .stage = Game::user->Stage(),
            .playerAvatarPack = me.playerAvatarPack};
    GoToPage(1);
}

void PvpRankPage::GoToPage(int index) {
    pageIndex = index;
    pageText->SetText(Localization::Format("PvpRankPage_page", index));
    preBtn->SetInteractableWithGray(index > 1);
    TipMgr::ShowLoading();
    Game::serverAPI->GetRankList(
        this, PerPageCount * (index - 1) + 1, PerPageCount * index,
        [this, index](std::vector<PvpRankVo> rows, int myRank) {
            TipMgr::HideLoading();
            // Only a full page can have another after it. If the places end exactly there, the
            // next page comes back empty and turns the button off.
            nextBtn->SetInteractableWithGray(std::ssize(rows) == PerPageCount);
            list->Fill<PvpRankItem>(rows);
            Game::pvpMgr->SetMyRank(myRank);
            myVo.rank = myRank;
            myItem->UpdateItem(myVo);
            myItem->ShowSelfBg();
            if (!rows.empty()) list->ScrollToIndex(0);
            // The first page is also the hall of fame's.
            if (index == 1 && PvPRankRock::Instance()) {
                // This gives the rows away, so it stays after all other uses of them.
                PvPRankRock::Instance()->SetPvpRankListDatas(std::move(rows));
            }
        },
        TipMgr::HideLoading);
}

void PvpRankPage::OnNextPageClicked() {
    GoToPage(pageIndex + 1);
}

void PvpRankPage::OnPrePageClicked() {
    if (pageIndex > 1) GoToPage(pageIndex - 1);
}
