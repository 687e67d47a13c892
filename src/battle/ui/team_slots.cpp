/*
 * Shows one slot of the line-up and lets the player rearrange the slots by touch. A press clears
 * the drag mark, a tap without a drag takes the captain out, and a drag moves a cloned ghost until
 * it is dropped on another slot. No line-up is kept here: `GetCard` reads it from
 * `Game::battleMgr` each time, and a drop asks the manager to swap.
 */
#include "battle/ui/team_slots.h"

#include "battle/battle_mgr.h"
#include "cards/skill/card_skill.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/ui/card_head.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(UnitItem);
REGISTER_COMPONENT(DragUnit);

namespace {

constexpr size_t kShownSkills = 2;
constexpr float kLiftedAlpha = 0.4f;
constexpr float kTargetAlpha = 0.8f;
constexpr int kGhostOrder = 100;

}  // namespace

void UnitItem::SetCard(const std::shared_ptr<Card>& card) {
    cardGo->SetActive(card != nullptr);
    addGo->SetActive(!card);
    if (!card) return;
    head->Show(*card);
    powerText->SetText(Tools::ToDisplayUnit(card->GetBattlePower()));
    CardSkillList skills = card->GetBattleSkills();
    // Cut before the locked skills are dropped, so a locked one among the first two is not
    // replaced: locked, open, open shows one skill.
    skills.resize(std::min(skills.size(), kShownSkills));
    std::erase_if(skills, [](const auto& skill) { return !skill->IsUnlocked(); });
    Layout::Fill<CardSkillItem>(*skillItems, skills);
}

void DragUnit::Configure(LayoutAttributes& attributes) {
    attributes.Read("posIndex", posIndex);
    attributes.Read("look", lookName);
    attributes.Read("among", groupName);
}

std::shared_ptr<Card> DragUnit::GetCard() const {
    return Game::battleMgr->GetMyCards().at(posIndex);
}

Node& DragUnit::Look() const {
    return *GetNode()->Parent()->Find(lookName);
}

std::vector<DragUnit*> DragUnit::DropUnits() const {
    // Climbs to the nearest node with the group's name, or to the root if none has it.
    const Node* group = GetNode();
    while (group->Parent() && group->Name() != groupName) group = group->Parent();
    return group->GetAllInChildren<DragUnit>();
}

DragUnit* DragUnit::DropUnitAt(Vec2 point) const {
    // Searched from the end, so where slots overlap the later one wins. The dragged slot itself is
    // no target.
    for (DragUnit* slot : DropUnits() | std::views::reverse) {
        if (slot != this && slot->GetNode()->ScreenRect().Contains(point)) return slot;
    }
    return nullptr;
}

void DragUnit::OnPointerClick(const Touch&) {
    const auto card = GetCard();
    // A click that arrives after a drag must not empty the slot; the next press clears the mark.
    if (!card || wasDragged) return;
    AudioMgr::PlaySound(SoundDefine::ButtonClicked);
    card->RemovedFromBattle();
}

void DragUnit::OnBeginDrag(const Touch& touch) {
    wasDragged = true;
    DropGhost();
    Node& look = Look();
    ghost = look.CloneLook(look.Parent());
    ghost->SetSortingOrder(kGhostOrder);
    // Keeps the look at the same distance from the finger. With the look at (100, 50) and the
    // press at (110, 45) the grip is (-10, 5), so a finger at (200, 100) puts the ghost at (190,
    // 105).
    grip = look.LocalPosition() - look.Parent()->ScreenToLocal(touch.pressPosition);
    look.SetAlpha(kLiftedAlpha);
}

void DragUnit::OnDrag(const Touch& touch) {
    if (!ghost) return;
    ghost->SetLocalPosition(ghost->Parent()->ScreenToLocal(touch.position) + grip);
    const DragUnit* target = DropUnitAt(touch.position);
    for (DragUnit* slot : DropUnits()) {
        // Sets all slots on each move, so the previous target returns to full alpha as soon as the
        // finger leaves it.
        slot->GetNode()->Parent()->SetAlpha(slot == target ? kTargetAlpha : 1);
    }
}

void DragUnit::OnEndDrag(const Touch& touch) {
    if (!ghost) return;
    DropGhost();
    // A drop outside the other slots changes nothing.
    if (const DragUnit* target = DropUnitAt(touch.position)) {
        Game::battleMgr->SwapSlots(posIndex, target->posIndex);
    }
}

void DragUnit::DropGhost() {
    if (!ghost) return;
    // The handle is emptied before the node is destroyed, so a later call, such as the one from
    // `OnDisable`, returns at once.
    std::exchange(ghost, {})->Destroy();
    Look().SetAlpha(1);
    for (DragUnit* slot : DropUnits()) slot->GetNode()->Parent()->SetAlpha(1);
}
