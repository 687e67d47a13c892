/*
 * Offers a building for its price or through a battle. Refresh binds the building and subscribes
 * to coin changes, which only recheck whether the price can be paid; Hide ends the subscription.
 */
#include "islands/building/ui/building_un_lock_dialog.h"

#include "config/island_tables.h"
#include "islands/building/building.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BuildingUnLockDialog);

void BuildingUnLockDialog::Refresh() {
    dataBuilding = Data<std::shared_ptr<Building>>();
    if (!dataBuilding) return Close();
    const BigDouble cost = dataBuilding->GetUnlockCost();
    textName->SetText(dataBuilding->GetName());
    imgIcon->SetSprite(dataBuilding->GetBuildingIcon());
    textCoin->SetText(Tools::ToDisplayUnit(cost));
    // A price of zero removes the coin button altogether, whereas a price out of reach only greys
    // it.
    btnCoin->SetActive(cost != 0);
    objFight->SetActive(dataBuilding->DataInfoCfg()->isBattle == 1);
    ShowAffordability();
    events.Clear();
    events.On(*Game::user, User::Event::CoinChange, this, &BuildingUnLockDialog::ShowAffordability);
}

void BuildingUnLockDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void BuildingUnLockDialog::ShowAffordability() {
    btnCoin->SetInteractableWithGray(
        dataBuilding->GetIsland().IsCoinEnough(dataBuilding->GetUnlockCost()));
}

void BuildingUnLockDialog::OnCoinClicked() {
    // A refused purchase leaves the page open.
    if (dataBuilding->Buy()) Close();
}

void BuildingUnLockDialog::OnFightClicked() {
    Close();
    // The page is closed by now, so both callbacks hold the building themselves. The island comes
    // back after a defeat too, but only a win hands the building over.
    TransitionEffectMgr::Instance().ShowEnterEffect([building = dataBuilding] {
        Game::islandMgr->HideIsland();
        Game::ShowBuildingBattleScene(Game::islandMgr->GetIslandId(), building->Index(),
                                      building->GetBuildingType(), [building](bool isWin) {
                                          Game::islandMgr->ShowIsland();
                                          if (isWin) building->TakeOver();
                                      });
    });
}
