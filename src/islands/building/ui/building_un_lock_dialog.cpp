#include "islands/building/ui/building_un_lock_dialog.h"

#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "config/island_tables.h"
#include "islands/building/building.h"
#include "islands/island.h"
#include "islands/island_analytics.h"
#include "islands/island_mgr.h"
#include "map/walkers/ai_world_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/effects/fades.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BuildingUnLockDialog);

void BuildingUnLockDialog::UnlockBuilidng(Building& building) {
    building.SetUnLockBuilding(true);
    Game::aIWorldMgr->BuildingIndexUnlocked(building.Index());
    Game::grouthDiamonMgr->CheckActiveStart(Game::user->Stage(), building.Index(), false);
    IslandAnalytics::BuildingUnlocked(building.Index(), building.GetId());
}

void BuildingUnLockDialog::Refresh() {
    dataBuilding = Data<std::shared_ptr<Building>>();
    if (!dataBuilding) return Close();
    const BigDouble cost = dataBuilding->GetUnlockCost();
    textName->SetText(dataBuilding->GetName());
    imgIcon->SetSprite(dataBuilding->GetBuildingIcon());
    textCoin->SetText(Tools::ToDisplayUnit(cost));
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
    btnCoin->SetInteractableWithGray(dataBuilding->GetIsland().IsCoinEnough(dataBuilding->GetUnlockCost()));
}

void BuildingUnLockDialog::OnCoinClicked() {
    const BigDouble cost = dataBuilding->GetUnlockCost();
    Island& island = dataBuilding->GetIsland();
    if (!dataBuilding->IsLocked() || !island.IsCoinEnough(cost)) return;
    island.AddCoin(-cost);
    UnlockBuilidng(*dataBuilding);
    Close();
}

void BuildingUnLockDialog::OnFightClicked() {
    Close();
    TransitionEffectMgr::Instance().ShowEnterEffect([building = dataBuilding] {
        Game::islandMgr->HideIsland();
        Game::ShowBuildingBattleScene(Game::islandMgr->GetIslandId(), building->Index(),
                                      building->GetBuildingType(), [building](bool isWin) {
                                          Game::islandMgr->ShowIsland();
                                          if (isWin) UnlockBuilidng(*building);
                                      });
    });
}
