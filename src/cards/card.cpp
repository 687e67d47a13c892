/*
 * Keeps a captain's live state in step with its shared `CardVo`. The constructor fills gaps in the
 * record, finds the table row by skin and builds skills, equipment and talents from there. Later
 * changes are stored before the event that tells of them, so listeners read the new state.
 * Unlinking, a new skin and a swap can also lead to `CheckAndSendToServer`, which waits a moment
 * and then asks for a profile sync if others can see the card in a team.
 */
#include "cards/card.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "cards/global.h"
#include "cards/row_or_blank.h"
#include "cards/skill/card_skill.h"
#include "cards/skin/skin_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "modes/arena/pvp_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

// The wait lets a burst of changes finish before the teams are looked at.
constexpr float kProfileCheckDelay = 0.1f;
constexpr int kProfileSyncDelay = 10;

}  // namespace

Card::Card(std::shared_ptr<CardVo> vo, bool isUnlocked)
    : data(std::move(vo)), isUnlocked(isUnlocked), talentMgr(std::make_shared<CardTalentMgr>()) {
    // Zero means that no skin was chosen. The card's own id then serves as its skin id, because
    // the row below is looked up by skin.
    if (data->skinId == 0) data->skinId = data->id;
    if (!data->talentMgrVo) data->talentMgrVo = std::make_shared<CardTalentMgrVo>();

    cfg = CardCfgMgr::Instance().GetDataByID(data->skinId);
    // An unknown skin id ends the setup here: `isValid` stays false, and no skills, equipment or
    // talents are set up.
    if (!cfg) {
        Log::Warn("卡牌配置缺失id:{}", data->skinId);
        cfg = BlankRow<CardCfg>();
        starCfg = BlankRow<CardStarCfg>();
        levelCfg = BlankRow<CardLevelCfg>();
        return;
    }
    // Must be set before `ReadRows`, which does nothing for an invalid card.
    isValid = true;
    type = static_cast<ManagerType>(cfg->type);
    contry = static_cast<Contry>(cfg->contry);
    quality = static_cast<Quality>(cfg->quality);
    ReadRows();
    UpdateValue();
    BuildSkills();
    for (EquipType slot : kEquipSlots) {
        const auto& worn = data->Slot(slot);
        // A slot that is empty or holds a prop of another type is passed over.
        if (worn && worn->type == PropType::Equip) {
            EquipUp(slot, std::make_shared<BagProp>(worn), true);
        }
    }
    // Only a record without a figure is counted here; one that already carries its battle power
    // keeps it.
    if (GetBattlePower() == 0) UpdateBattlePower();
    talentMgr->Init(*this, *data);
}

// Counts as unlocked, yet `isViewInfo` keeps its default of true, so `CheckAndSendToServer`
// ignores the card until someone clears that flag.
Card::Card(int id) : Card(CardVo::Make(id, Global::GetCardMinStarById(id), 1), true) {}

Card::~Card() = default;

void Card::ReadRows() {
    if (!isValid) return;
    starCfg = RowOrBlank(Global::GetCardStarCfg(cfg->starGroup, data->star, cfg->quality),
                         "star row for", ToString());
    // Looked up by the effective level, so a link can select a higher row than the card's own
    // level would.
    levelCfg = RowOrBlank(Global::GetCardLevelCfg(cfg->levelGroup, GetLevel()), "level row for",
                          ToString());
}

void Card::BuildSkills() {
    // Cleared first because a change of skin builds the list again from the new row.
    skills.clear();
    for (const std::string& entry : cfg->skill) {
        if (entry.empty()) continue;
        std::vector<int> numbers;
        // Turns an entry into exactly three numbers, with 0 for a part that is missing or does not
        // parse: "12,3" gives 12, 3, 0 and "12,x,4" gives 12, 0, 4.
        for (std::string_view part : SplitViews(entry, ','))
            numbers.push_back(ParseInt(part).value_or(0));
        numbers.resize(3);  // The favoured building or manager type may be left out.
        skills.push_back(std::make_shared<CardSkill>(*this, numbers[0], numbers[1], numbers[2]));
    }
}

std::string Card::ToString() const {
    return fmt::format("card {} {} (country {}, quality {}, type {}) star {} level {}", data->id,
                       cfg->name, cfg->contry, cfg->quality, cfg->type, data->star, GetLevel());
}

// All three tests must pass, so `S` with `None` for country and type accepts any card of quality
// S.
bool Card::Matches(Quality wantedQuality, Contry wantedContry, ManagerType wantedType) const {
    return (wantedQuality == Quality::None || wantedQuality == quality) &&
           (wantedContry == Contry::None || wantedContry == contry) &&
           (wantedType == ManagerType::None || wantedType == type);
}

std::string Card::GetContryName() const {
    return Tools::GetContryName(contry);
}
std::string Card::GetManagerTypeName() const {
    return Global::ToLocalString(type);
}
std::string Card::GetName() const {
    return Localization::Get(cfg->name);
}
std::string Card::GetSkinName() const {
    return Localization::Get(cfg->skinName);
}
const std::string& Card::GetRes() const {
    return cfg->res;
}
std::string Card::GetResPath() const {
    return "pirate_" + cfg->res;
}
std::string Card::GetBattleResPath() const {
    return "pirate_" + cfg->battleRes;
}
// Handed out as the table has it, without the "pirate_" prefix that the two paths above add.
const std::string& Card::GetBattleUnitPath() const {
    return cfg->soldierRes;
}
const Sprite* Card::GetBigIconSprite() const {
    return ResMgr::GetCardIcon(GetResPath());
}
const Sprite* Card::GetIconSprite() const {
    return ResMgr::GetCardIcon("pirate_port_" + cfg->res);
}
const Sprite* Card::GetHeadSprite() const {
    return ResMgr::GetCardIcon("pirate_head_" + cfg->res);
}

const Sprite* Card::GetBattleHeadSprite() const {
    return ResMgr::GetCardIcon("pirate_head_" + cfg->battleRes);
}

const Sprite* Card::GetBulletSprite() const {
    // Null when the row names no bullet, so callers have to check.
    return cfg->bulletRes.empty() ? nullptr : ResMgr::GetBulletSprite(cfg->bulletRes);
}

void Card::Unlock() {
    isUnlocked = true;
    Emit(Event::Unlocked);
}

void Card::SetCount(int count) {
    data->count = count;
    Emit(Event::CountChanged, count);
}

// Only announces the wish. The card does not store its slot; the listeners have to change the
// line-up.
void Card::AddToBattle(int posIndex) {
    Emit(Event::AddToBattle, posIndex);
}
void Card::RemovedFromBattle() {
    Emit(Event::RemovedFromBattle);
}

void Card::LinkCard(int otherId, int level, int maxLevel, int star) {
    data->linkedId = otherId;
    data->linkedLevel = level;
    data->linkedMaxLevel = maxLevel;
    data->linkedStar = star;
    // Adds no level but refreshes the card, so the shared level and star have to be in the record
    // by now.
    AddLevel(0);
    Emit(Event::LinkChanged);
}

void Card::UnLinkCard() {
    data->linkedId = 0;
    // The higher of the own and the shared level counts, so a shared level of 1 no longer lifts
    // the card: with 40 of its own and 60 shared it drops from 60 to 40.
    data->linkedLevel = data->linkedMaxLevel = data->linkedStar = 1;
    UpdateBattlePower();
    Emit(Event::LevelChange, GetLevel());
    Emit(Event::LinkChanged);
    CheckAndSendToServer();
}

void Card::SetSkinId(int id) {
    const CardCfg* look = CardCfgMgr::Instance().GetDataByID(id);
    // Checked before anything is written, so an unknown id leaves the old skin in place.
    if (!look) {
        Log::Error("The tables have no skin {} for {}", id, ToString());
        return;
    }
    data->skinId = id;
    // From here on names, pictures and skills come from the new row, while quality, country and
    // type stay as the constructor read them.
    cfg = look;
    BuildSkills();
    Emit(Event::SkinChanged);
    if (Game::user->IsCardInTeam(data->id)) CheckAndSendToServer();
}

bool Card::HasUnlockedSkin() const {
    return Game::skinMgr->HasUnlockedSkinForCardId(data->id);
}

void Card::SwapCard(Card& other) {
    const int ownCount = Count();
    SetCount(other.Count());
    other.SetCount(ownCount);

    // This card's figures are taken down before the first `UpdateSwap` overwrites them. The copied
    // pointers also keep its talents alive until the other card receives them.
    const int ownLevel = GetLevel();
    const int ownStar = GetStar();
    const auto ownTalentVo = data->talentMgrVo;
    const auto ownTalents = talentMgr;
    UpdateSwap(other.GetLevel(), other.GetStar(), other.data->talentMgrVo, other.talentMgr);
    other.UpdateSwap(ownLevel, ownStar, ownTalentVo, ownTalents);
}

void Card::UpdateSwap(int level, int star, std::shared_ptr<CardTalentMgrVo> talentMgrVo,
                      std::shared_ptr<CardTalentMgr> mgr) {
    data->talentMgrVo = std::move(talentMgrVo);
    data->star = star;
    data->level = level;
    talentMgr = std::move(mgr);
    // Binds the received manager to this card and its record, which is why both talent pointers
    // are replaced first.
    talentMgr->Init(*this, *data);
    // The rows depend on the new level and star, and the power is recounted after the values. The
    // events come last, so listeners never see a half-swapped card.
    ReadRows();
    UpdateValue();
    UpdateBattlePower();
    Emit(Event::LevelChange, GetLevel());
    Emit(Event::StarChange, star);
    CheckAndSendToServer();
}

void Card::CheckAndSendToServer() {
    if (isViewInfo) return;
    Tools::DelayTime(this, kProfileCheckDelay, [this] {
        // Asked after the wait and not at the call, so a card that has left the teams by then
        // causes no sync.
        if (IsInPublicTeam()) Game::user->TrySyncPlayerProfile(kProfileSyncDelay);
    });
}

bool Card::IsInPublicTeam() const {
    return Game::user->IsCardInTeam(data->id) || Game::pvpMgr->IsCardInDefendTeam(data->id);
}
