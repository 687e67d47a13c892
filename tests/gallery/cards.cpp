/*
 * Prepares captains, equipment, links and talents for the gallery's card pages. Many pages start
 * from a helper: CardOf finds a captain the player must have, Veteran fits out the heroine, and
 * Legend adds a captain that may be linked to her. The helpers change the running player's own
 * record, so they run before the dialog opens, and a second call gives everything out again. Some
 * pages open another page through Gallery::Open and tap on from there, so a change to the first
 * page reaches them too.
 */
#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_select_dialog.h"
#include "cards/link/link_mgr.h"
#include "cards/skill/card_skill.h"
#include "cards/skill/skill_levels.h"
#include "cards/skin/skin_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "cards/ui/card_detail_dialog.h"
#include "drive/failure.h"
#include "drive/gallery.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "rewards/bag/bag_mgr.h"

namespace {

// The controls "card55" and "pick55" hold this id in their names and must follow it.
constexpr int kHeroine = 55;
constexpr int kLegend = 101;
constexpr int kLateStage = 52;

// Throws instead of returning null, so callers use the result without a test.
std::shared_ptr<Card> CardOf(int id) {
    auto card = Game::cardsMgr()->GetCardById(id);
    if (!card) throw Failure("the player has no captain {}", id);
    return card;
}

void TapAndWait(const char* control) {
    Player::Tap(control);
    Player::Wait(0.5);
}

/// The heroine late in the game, with stars, equipment and talents, and more of them in the bags.
std::shared_ptr<Card> Veteran() {
    // Set before anything is given out, so that what follows happens to a player of that stage.
    Game::user->Data().stage = kLateStage;
    const auto card = CardOf(kHeroine);
    card->AddStar(4);
    card->AddLevel(70);
    for (int id : {101, 102, 103, 104, 201, 201, 202, 204, 301, 302, 401, 404, 502, 601}) {
        // The count runs from 1 to 7: 101 % 7 is 3, so four are added. 201 stands in the list
        // twice and is added twice, six each time.
        Game::bagMgr->AddBagProp(PropType::Equip, 1 + id % 7, id);
    }
    EquipWorkshop::EquipBest(*card);
    // Taken off again after the best is put on, so one place stands empty beside the filled ones.
    card->ReturnEquipToBag(EquipType::Ring);

    CardTalentMgr& talents = *card->GetTalentMgr();
    TalentCoins::Add(2400);
    for (int roll = 0; roll < 40; ++roll) talents.AddNewCardTalentData();
    for (int group : {0, CardTalentMgr::kFirstBattleGroup}) {
        // A copy, cut down afresh for each group while the captain's own list stays whole.
        TalentList chosen = talents.GetCardTalentDatas();
        // Group 0 keeps the talents that are not for battle and the other group those that are; a
        // talent goes if its kind does not match.
        std::erase_if(chosen,
                      [group](auto& talent) { return talent->IsBattleType() != (group > 0); });
        // At most two are kept. A plain resize to 2 would pad a shorter list with empty entries.
        chosen.resize(std::min<size_t>(chosen.size(), 2));
        talents.SetCardTalentGroupData(group, 0, chosen, true);
    }
    return card;
}

// The legend is added first, since CardOf throws for a captain that the player lacks. Only a
// linked legend gets the 12 levels, and after the link is made.
std::shared_ptr<Card> Legend(bool isLinked) {
    Game::cardsMgr()->AddCard(kLegend, 1);
    if (isLinked) {
        Game::linkMgr->LinkCard(*CardOf(kLegend), *CardOf(kHeroine));
        CardOf(kLegend)->AddLevel(12);
    }
    return CardOf(kLegend);
}

void OpenTab(const char* tab) {
    UIPage::ShowPage("CardDetailDialog", Veteran());
    TapAndWait(tab);
}

void ChooseSwapPair() {
    UIPage::ShowPage("SwapDialog");
    // A slot is tapped before the captain who goes into it, so the order of the names matters.
    for (const char* control : {"leftSlot", "pick55", "rightSlot", "pick47"}) TapAndWait(control);
}

}  // namespace

// The one name serves as the gallery page and, as a string, as the dialog to open, so the two must
// be called the same.
#define CARD_DIALOG(name)                   \
    GALLERY_PAGE(name) {                    \
        UIPage::ShowPage(#name, Veteran()); \
    }

CARD_DIALOG(CardInfoDescDialog)
CARD_DIALOG(CardPropertyInfoDialog)
CARD_DIALOG(ResetLevelDialog)
CARD_DIALOG(TalentEditGroupDialog)
CARD_DIALOG(TalentSetupDialog)
CARD_DIALOG(TalentBagDialog)
CARD_DIALOG(TalentBuyBagCapacityDialog)
CARD_DIALOG(TalentAssignDialog)

GALLERY_PAGE(CardsListPage) {
    Legend(true);
    // The link is saved in a frame of its own, as it is in play, before the list is opened.
    Player::Wait(Scene::kFrameSeconds);
    UIPage::ShowPage("CardsListPage");
}

GALLERY_PAGE(CardsListPage_Filtered) {
    UIPage::ShowPage("CardsListPage");
    TapAndWait("btnType3");
}

GALLERY_PAGE(CardDetailDialog) {
    UIPage::ShowPage("CardsListPage");
    TapAndWait("card55");
    TapAndWait("maxSwitchBtn");
}

GALLERY_PAGE(CardDetailDialog_SkillTip) {
    UIPage::ShowPage("CardDetailDialog", Legend(true));
    TapAndWait("skillItem#2");
}

GALLERY_PAGE(CardDetailDialog_Manager) {
    const auto card = CardOf(kHeroine);
    // The unlocked buildings are all tried, since which of them would take this captain as manager
    // depends on the record.
    for (const auto& building : Game::buildingMgr->GetUnlockBuildings()) {
        if (building->CheckCardIsCanManagerBuild(*card))
            Game::buildingMgr->PutToWork(*card, *building);
    }
    UIPage::ShowPage("CardDetailDialog", card);
    TapAndWait("upgradeBtn");
}

GALLERY_PAGE(TalentEditGroupDialog_Kinds) {
    UIPage::ShowPage("TalentEditGroupDialog", Veteran());
    for (const char* control : {"editedGroupChooser", "text:@Talent_group_name3", "kindFilter"}) {
        TapAndWait(control);
    }
}

GALLERY_PAGE(CardDetailDialog_NotAboard) {
    UIPage::ShowPage("CardDetailDialog", Game::cardsMgr()->LockedCards().front());
}

GALLERY_PAGE(CardDetailDialog_Preview) {
    CardDetailDialog::ShowFullLevelCardDetailById(103);
}
GALLERY_PAGE(CardDetailDialog_Gear) {
    OpenTab("equipTab");
}
GALLERY_PAGE(CardDetailDialog_Outfits) {
    OpenTab("skinTab");
}
GALLERY_PAGE(CardDetailDialog_Talents) {
    OpenTab("talentTab");
}

GALLERY_PAGE(CardSkillLevelUpPromptDialog) {
    const auto skill = Veteran()->GetSkills().front();
    // No skill is raised here. The old level is given as one below the present one, so the dialog
    // shows a rise that ends where the skill stands.
    UIPage::ShowPage("CardSkillLevelUpPromptDialog",
                     SkillLevelUpInfo{skill, skill->GetLevel() - 1});
}

GALLERY_PAGE(CardUpgradeStarDialog) {
    // Adds every second id from 13 to 53, stopping short of the heroine, in counts from 1 to 5: 13
    // gives 1 + 3, so four.
    for (int id = 13; id < 55; id += 2) Game::cardsMgr()->AddCard(id, 1 + id % 5);
    UIPage::ShowPage("CardUpgradeStarDialog", Veteran());
    TapAndWait("nextStarBtn");
}

GALLERY_PAGE(EquipSelectDialog) {
    EquipSelectDialog::Show(Veteran(), EquipType::Weapon);
}
GALLERY_PAGE(EquipInfoDialog) {
    UIPage::ShowPage("EquipInfoDialog", Veteran()->WeaponEquip());
}

GALLERY_PAGE(SaltEquipDialog) {
    // Called for the equipment it leaves in the bags; the captain it returns is not needed.
    Veteran();
    UIPage::ShowPage("SaltEquipDialog",
                     Game::bagMgr->GetEquips(EquipType::None, ManagerType::None));
    TapAndWait("piece1");
}

GALLERY_PAGE(EquipAutoSelectDialog) {
    Gallery::Open("SaltEquipDialog");
    TapAndWait("quickPickBtn");
}

GALLERY_PAGE(LinkDialog) {
    UIPage::ShowPage("LinkDialog", Legend(false));
}
GALLERY_PAGE(LinkDialog_Linked) {
    UIPage::ShowPage("LinkDialog", Legend(true));
}
GALLERY_PAGE(UnLinkDialog) {
    UIPage::ShowPage("UnLinkDialog", Legend(true));
}

GALLERY_PAGE(LinkSelectDialog) {
    Gallery::Open("LinkDialog");
    TapAndWait("rightSlot");
}

GALLERY_PAGE(SkinShowDialog) {
    UIPage::ShowPage("SkinShowDialog", Game::skinMgr->GetCardById(152));
}
GALLERY_PAGE(SwapDialog_Chosen) {
    ChooseSwapPair();
}

GALLERY_PAGE(SwapSuccessDialog) {
    UIPage::ShowPage("SwapSuccessDialog", CardList{CardOf(kHeroine), CardOf(47)});
}

GALLERY_PAGE(ExchangeDialog) {
    // Eight of each, so that the automatic pick has spare captains to choose from.
    for (int id : {5, 13, 26, 30}) Game::cardsMgr()->AddCard(id, 8);
    UIPage::ShowPage("ExchangeDialog");
    TapAndWait("autoPickBtn");
}

GALLERY_PAGE(ExchangeConfirmDialog) {
    Gallery::Open("ExchangeDialog");
    TapAndWait("tradeBtn");
}

GALLERY_PAGE(ExchangeSuccessDialog) {
    // The confirm page opens ExchangeDialog in its turn, so the taps run autoPickBtn, tradeBtn,
    // confirmTradeBtn, and the trade is really made.
    Gallery::Open("ExchangeConfirmDialog");
    TapAndWait("confirmTradeBtn");
}

GALLERY_PAGE(TalentDetailDialog) {
    OpenTab("talentTab");
    TapAndWait("talentEffectsBtn");
}

GALLERY_PAGE(TalentRandomDialog) {
    UIPage::ShowPage("TalentRandomDialog", Veteran());
    Player::Tap("drawBtn");
    Player::Wait(2);
}

GALLERY_PAGE(TalentTenTimesResultDialog) {
    UIPage::ShowPage("TalentTenTimesResultDialog", Veteran());
    Player::Wait(2);
    TapAndWait("result2");
}

GALLERY_PAGE(TalentAssignResultDialog) {
    // The first talent of the full list, so the one being sought is sure to exist.
    const auto wanted = CardTalentMgr::GetAllTalentDatas().front();
    UIPage::ShowPage("TalentAssignResultDialog", Veteran()->GetTalentMgr()->Seek(*wanted));
}
