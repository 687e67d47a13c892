/*
 * Keeps a player's captains in two maps by id, owned and locked, on top of the saved list of
 * records. Init fills both maps and has to run before anything else. AddCard moves a locked
 * captain to the owned side through UnlockCard, and ReturnCard moves it back; each also adds the
 * record to the saved list or takes it out. While a captain is owned, its level, star and
 * equipment events are passed on with its id, so listeners need only subscribe to the manager.
 */
#include "cards/cards_mgr.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "cards/global.h"
#include "cards/reset/level_reset.h"
#include "config/card_tables.h"
#include "modes/arena/pvp_mgr.h"
#include "profile/avatar/avatar_mgr.h"
#include "profile/avatar/avatar_vo.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

// Gives the login time to finish before the newly computed powers are published.
constexpr float kPowerPublishDelay = 10;

}  // namespace

void CardsMgr::Init(CardVoList& list, bool mainLand) {
    // The address is kept, not a copy, so the caller's list must outlive this manager. UnlockCard
    // and ReturnCard change that same list.
    ownerCardVos = &list;
    isMainLand = mainLand;

    bool hadNoPower = false;
    for (const auto& vo : list) {
        if (!vo) continue;
        // Read before a card is built on the record. One record without a cached power is enough
        // to have the profile published, once for the whole list.
        hadNoPower |= vo->power == 0;
        // Nobody loses a captain because an outfit has left the tables.
        if (!CardCfgMgr::Instance().GetDataByID(vo->skinId)) vo->skinId = vo->id;
        const auto card = std::make_shared<Card>(vo, true);
        // The captain is left out of the map, but its record stays in the saved list.
        if (!card->IsValid()) continue;
        // IsEventCard and GetPartner both refuse a card marked as view info, so an owned one must
        // have the mark cleared.
        card->SetIsViewInfo(false);
        ownedCards[vo->id] = card;
        InitCardEvents(*card);
    }
    if (hadNoPower) {
        Tools::DelayTime(this, kPowerPublishDelay, [] { Game::user->TrySyncPlayerProfile(1); });
    }

    // Without locked cards, AddCard can only add copies of captains that are already owned.
    if (!isMainLand) return;
    for (int id : Global::GetAllCardIds()) {
        if (IsCardUnlocked(id) || !CardCfgMgr::Instance().GetDataByID(id)) continue;
        // This record is not in the saved list, so a locked captain is not saved until UnlockCard
        // adds it.
        const auto vo = CardVo::Make(id, Global::GetCardMinStarById(id), 1);
        lockedCards[id] = std::make_shared<Card>(vo, false);
    }
}

std::shared_ptr<Card> CardsMgr::GetCardById(int id) const {
    if (const auto* owned = ownedCards.Find(id)) return *owned;
    if (const auto* locked = lockedCards.Find(id)) return *locked;
    return nullptr;
}

CardList CardsMgr::OwnedCards() const {
    return ownedCards.Values();
}
CardList CardsMgr::LockedCards() const {
    return lockedCards.Values();
}
bool CardsMgr::IsCardUnlocked(int id) const {
    return ownedCards.ContainsKey(id);
}
int CardsMgr::GetOwnedCount() const {
    return ownedCards.Count();
}
int CardsMgr::GetAllCount() const {
    return GetOwnedCount() + lockedCards.Count();
}

bool CardsMgr::IsNewCard(int id) const {
    const auto card = GetCardById(id);
    return card && card->Count() < 1;
}

int CardsMgr::GetOwnedCountFilter(const Filter& filter) const {
    int count = 0;
    // The filter's answer counts as 0 or 1.
    for (const auto& [id, card] : ownedCards) count += filter(*card);
    return count;
}

CardList CardsMgr::GetOwnedCards(const Filter& filter) const {
    CardList cards = OwnedCards();
    // Works on a copy of the values, so the map itself keeps every captain.
    std::erase_if(cards, [&](const auto& card) { return !filter(*card); });
    return cards;
}

CardList CardsMgr::GetAllCard(Quality quanlity, Contry contry, ManagerType managerType,
                              bool isOnlyOwned) const {
    const auto wanted = [&](const Card& card) {
        return card.Matches(quanlity, contry, managerType);
    };
    CardList cards = GetOwnedCards(wanted);
    for (const auto& [id, card] : lockedCards) {
        if (!isOnlyOwned && wanted(*card)) cards.push_back(card);
    }
    return cards;
}

int CardsMgr::GetRedpointCount() const {
    return GetOwnedCountFilter(&Card::CanUpgradeLevel);
}

std::shared_ptr<Card> CardsMgr::GetFullLevelCardById(int cardId) const {
    // Built on a record of its own that joins neither the maps nor the saved list, so changing
    // this card leaves the player's captain alone.
    return std::make_shared<Card>(CardVo::Make(cardId, Global::GetCardMaxStarById(cardId),
                                               Global::GetCardMaxLevelById(cardId)),
                                  false);
}

bool CardsMgr::AddCard(int id, int count) {
    const auto card = GetCardById(id);
    if (!card) return false;
    Log::Info("Adding {} of {}", count, card->ToString());
    if (IsCardUnlocked(id)) {
        // A gift of more copies than a record holds fills it, rather than wrapping round.
        constexpr int kMostCopies = std::numeric_limits<int>::max();
        // Compares with the room that is left, because adding first could overflow. With room for
        // 5, a gift of 10 fills the record and a gift of 3 is added as it is.
        card->SetCount(count > kMostCopies - card->Count() ? kMostCopies : card->Count() + count);
        Game::user->MarkDataDirty();
        Emit(Event::CardCountChanged);
    } else {
        UnlockCard(card, count);
    }
    return false;
}

void CardsMgr::UnlockCard(const std::shared_ptr<Card>& card, int count) {
    const int id = card->GetId();
    if (!Game::IsEventStage()) Game::avatarMgr->AddAvatar(std::to_string(id), true);
    // The list takes the card's own record, and ReturnCard later finds it again by pointer.
    ownerCardVos->push_back(card->GetSaveData());
    // The first copy is the captain itself, so a gift of 3 leaves 2 spare.
    card->SetCount(count - 1);
    card->ResetHp();
    // A combination may have been raised since the preview cached its power.
    card->UpdateBattlePower();
    Game::user->MarkDataDirty();

    card->SetIsViewInfo(false);
    // Both maps are settled before the events go out, so a listener that looks the id up finds an
    // owned captain. AddCard holds its own pointer, so the card survives its removal from the
    // locked map.
    ownedCards[id] = card;
    lockedCards.Remove(id);
    card->Unlock();
    Emit(Event::NewCardUnlocked, id);
    InitCardEvents(*card);
    Emit(Event::OwnedCardChanged, GetOwnedCount());
    if (card->Count() > 0) Emit(Event::CardCountChanged);
    ReportUnlock(id);
}

void CardsMgr::ReportUnlock(int id) const {
    AnalyticsMgr::LogEvent("card_unlocked", "id", id);
    EventAnalyticsMgr::LogEvent("card_unlocked", "id", id);
    // The two log entries above are written in every stage, but the totals below only in the
    // normal one.
    if (!Game::IsNormalStage()) return;
    EventAnalyticsMgr::UserSet("card_count", ownerCardVos->size());
    ReportCollection();
}

void CardsMgr::ReportCollection() {
    Json::Array cards;
    for (const auto& info : Game::user->GetCardsInfo()) {
        cards.emplace_back(Json::Object(info.begin(), info.end()));
    }
    EventAnalyticsMgr::UserSet("cards", std::move(cards));
    EventAnalyticsMgr::UserSet("cardcopy_count", Game::user->GetAllCardCopyCount());
}

void CardsMgr::SubCardCount(int id, int count) {
    const auto card = GetCardById(id);
    if (!card) return;
    card->SetCount(card->Count() - count);
    Emit(Event::CardCountChanged);
}

void CardsMgr::ReturnCard(int id) {
    if (!IsCardUnlocked(id)) return;
    const auto card = GetCardById(id);
    // The refund is worked out while the captain still has its levels, since ResetLevel below
    // takes them away.
    Game::user->AddRum(LevelReset::Refund(*card));
    const std::string ownAvatar = AvatarMgr::GetCardAvatarId(std::to_string(id));
    // The last entry points into ownAvatar, so that string must live as long as the loop.
    for (const char* avatar : {"101", "102", "103", ownAvatar.c_str()}) {
        Game::user->AvatarVos().Remove(avatar);
    }
    // The card is still subscribed and still in the owned map, so this change is reported like any
    // other.
    card->ResetLevel();
    std::erase(*ownerCardVos, card->GetSaveData());
    RemoveCardEvents(*card);
    ownedCards.Remove(id);
    // The same object goes over to the locked side; the local pointer kept it alive when the owned
    // map let go of it.
    lockedCards[id] = card;
    // Test battles leave enemies in the teams.
    constexpr int kLastOwnableId = 1000;
    for (auto* team : {&Game::user->BattleTeam(), &Game::pvpMgr->DefendeTeam()}) {
        // Members are set to 0 and not erased, so the others keep their places: 7, 1203, 9 becomes
        // 7, 0, 9.
        std::ranges::replace_if(
            *team, [](int member) { return member > kLastOwnableId; }, 0);
    }
    Game::user->Save();
}

void CardsMgr::InitCardEvents(Card& card) {
    card.On(Card::Event::LevelChange, this, &CardsMgr::OnCardLevelChanged);
    card.On(Card::Event::StarChange, this, &CardsMgr::OnCardStarChanged);
    card.On(Card::Event::EquipChanged, this, &CardsMgr::OnCardEquipChanged);
}

// Must mirror InitCardEvents line by line. A handler missing here would go on reporting a captain
// that has been returned.
void CardsMgr::RemoveCardEvents(Card& card) {
    card.Off(Card::Event::LevelChange, this, &CardsMgr::OnCardLevelChanged);
    card.Off(Card::Event::StarChange, this, &CardsMgr::OnCardStarChanged);
    card.Off(Card::Event::EquipChanged, this, &CardsMgr::OnCardEquipChanged);
}

void CardsMgr::OnCardLevelChanged(ModelBase& sender, const IEventParam*) {
    // The cast holds because InitCardEvents subscribes this handler to cards only.
    Emit(Event::CardLevelChanged, static_cast<Card&>(sender).GetId());
}

void CardsMgr::OnCardStarChanged(ModelBase& sender, const IEventParam*) {
    Emit(Event::CardStarChanged, static_cast<Card&>(sender).GetId());
}

void CardsMgr::OnCardEquipChanged(ModelBase& sender, const IEventParam*) {
    Emit(Event::CardEquipChanged, static_cast<Card&>(sender).GetId());
}
