#include "shell/user.h"

#include <limits>

#include "app/user_vo.h"
#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "engine/scene/scene.h"
#include "events/event_mgr.h"
#include "islands/island_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "net/client/server_api.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/stored_keys.h"
#include "ui/coming_soon.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/tip_mgr.h"

namespace {

/// The diamond counter follows a moment after the balance.
constexpr float kDiamondEventDelay = 0.1f;

bool IsActive(const VipVo& card) {
    return card.isGmOpen || Tools::GetSystemTimeInSeconds() < card.vipEndTime;
}

void OfferDiamonds() {
    ShowPageOrComingSoon("BuyDiamondPropDialog");
}

/// The end of each frame saves what asked for it (see `User::SaveByFrameEnd`), once in
/// the process for whichever game is being played. The engine's end of the frame, not the
/// managers' frame beat, which comes before the frame's routines, tweens and late updates: an
/// operation that ends in any of them is saved whole all the same.
void HookFrameEnds() {
    static bool isHooked = false;
    if (std::exchange(isHooked, true)) return;
    Scene::AddHook(FramePhase::EndOfFrame, [] {
        if (Game::user) Game::user->SaveIfDueByFrameEnd();
    });
}

}  // namespace

User::User() : data(std::make_unique<UserVo>()) {
    HookFrameEnds();
}

User::~User() = default;

int64_t User::Uid() const {
    return data->uid != 0 ? data->uid : Game::serverAPI->Uid();
}

BigDouble User::Coin() const {
    return Game::IsEventStage() ? Game::eventMgr->GetCurEvent()->GetCoin() : data->coin;
}

void User::AddCoin(const BigDouble& coin) {
    if (Game::IsEventStage()) {
        Game::eventMgr->GetCurEvent()->AddCoin(coin);
    } else {
        data->coin += coin;
    }
    Emit(Event::CoinChange, data->coin);
    Emit(Event::AddCoin, coin);
}

bool User::IsCoinEnough(const BigDouble& coin) const {
    return data->coin >= coin;
}

double User::Rum() const {
    return Game::IsEventStage() ? Game::eventMgr->GetCurEvent()->GetRum() : data->rum;
}

void User::AddRum(double rum) {
    if (Game::IsEventStage()) {
        Game::eventMgr->GetCurEvent()->AddRum(rum);
    } else {
        data->rum += rum;
    }
    Emit(Event::RumChange, data->rum);
    Emit(Event::AddRum, rum);
}

bool User::IsRumEnough(double rum) const {
    return data->rum >= rum;
}

int User::AdCounter() const {
    return data->diamond;
}

void User::SetAdCounter(int value) {
    const double spent = static_cast<double>(data->diamond) - value;
    if (spent > 0) Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::UseDiamond, spent);
    // Every change of diamonds, spent or earned, is saved within its frame, whoever makes it: left
    // to a mark, a kill within seconds would give back what was paid and undo what it bought, so
    // that a re-roll of the daily shop could be looked at for nothing. Not saved here, though: an
    // operation takes the price before it grants the goods, and a save between the two would keep
    // the payment without what it paid for, which the operation may only mark. At the frame's end
    // the whole operation goes to disk together.
    if (value != data->diamond) SaveByFrameEnd();
    data->diamond = value;
    Tools::DelayTime(this, kDiamondEventDelay, [this, value] { Emit(Event::DiamonChange, value); });
}

void User::SaveIfDueByFrameEnd() {
    if (isSaveDueByFrameEnd) Save();
}

void User::AddDiamond(int diamond, const std::string& from) {
    SetAdCounter(ToInt(static_cast<double>(data->diamond) + diamond));
    EventAnalyticsMgr::LogEvent(diamond < 0 ? "diamon_cost" : "diamon_add",
                                {{"from", from}, {"amount", std::abs(int64_t{diamond})}});
}

bool User::IsDiamondEnough(int diamond, bool isShowTips, bool isShowDialogTag) const {
    if (data->diamond >= diamond) return true;
    if (isShowTips) TipMgr::Show(Localization::Get("diamond_not_enougth"));
    if (isShowDialogTag) OfferDiamonds();
    return false;
}

bool User::IsDiamondEnoughAutoShowEnoughtTip(int diamond) const {
    if (data->diamond >= diamond) return true;
    PromptDialog::ShowTip(Localization::Get("common_diamonds_notEnough_tip"), OfferDiamonds);
    return false;
}

int User::Stage() const {
    return data->stage;
}

void User::SetStage(int value) {
    data->stage = value;
    Emit(Event::StageChange, value);
}

void User::GotoNextStage() {
    const int passed = data->stage;
    data->islandVos.Remove(passed);
    data->coin = 0;
    AddCoin(ConstDefine::InitCoin);
    AnalyticsMgr::LogEvent("level_end", "level_name", passed);
    EventAnalyticsMgr::LogEvent("stage_passed");
    SocialEventsMgr::PassStage(passed);

    SetStage(passed + 1);
    Game::StageChange();
    TrySyncPlayerProfile(1);
    EventAnalyticsMgr::UserSet({{"stage", data->stage}, {"building_index", 0}});
    ReportPlayTime();
    Platform::PlainStore().SetInt(StoredKeys::PlayerStage, data->stage);
}

void User::ReportPlayTime() const {
    EventAnalyticsMgr::UserSet({{"GameTime", FloorToInt(data->gameTime)},
                                {"LastActivyTime", Tools::GetSystemTimeInSeconds()},
                                {"KnifeGameTime", data->knifeGameTime}});
}

void User::SetName(const std::string& value) {
    data->name = value;
    Emit(Event::NameChange, value);
    TrySyncPlayerProfile(1);
}

void User::SetAvatar(const std::string& value) {
    data->avatar = value;
    Emit(Event::AvatarChange, value);
    TrySyncPlayerProfile(1);
}

void User::SetAvatarFrame(const std::string& value) {
    data->avatarFrame = value;
    Emit(Event::AvatarFrameChange, value);
    TrySyncPlayerProfile(1);
}

void User::SetLoginAccumDay(int value) {
    data->loginAccumDay = value;
    Emit(Event::LoginAccumDayChange);
}

void User::PurchaseSuccess() {
    ++data->purchaseTimes;
    Emit(Event::PurchaseTimesChange);
}

bool User::IsVip() const {
    return IsActive(data->vip);
}

bool User::IsSVip() const {
    return IsActive(data->sVip);
}

int User::GetUserGroup() const {
    return IsVip() || data->purchaseCountNoSub > 0 ? 1 : 0;
}

int User::GetBornDay() const {
    const int64_t firstDay = Tools::GetDayBeginTimeInSeconds(data->registerDataTime);
    return Tools::GetDaySpanInSeconds(firstDay, Tools::GetSystemTimeInSeconds()) + 1;
}

int User::GetRecordStatus(const std::string& key) const {
    return data->recordStatus.Get(key);
}

void User::RecordStatus(const std::string& key, int value) {
    data->recordStatus[key] = value;
}

int User::GetRecordAccum(const std::string& key) const {
    return data->recordAccum.Get(key);
}

void User::AddRecordAccum(const std::string& key, int num) {
    data->recordAccum[key] += num;
}

std::vector<int>& User::BattleTeam() {
    return data->battleTeam;
}

void User::SetBattleTeam(std::vector<int> team) {
    data->battleTeam = std::move(team);
}

std::shared_ptr<TeamVo> User::GetTeam(int index) {
    auto& teams = data->battleTeams;
    while (std::ssize(teams) <= index) teams.push_back(std::make_shared<TeamVo>());
    return teams.at(index);
}

bool User::IsCardInTeam(int id) const {
    return std::ranges::count(data->battleTeam, id) > 0;
}

void User::TryRemoveCardFromTeam(int id) {
    const bool isPublished = IsCardInTeam(id) || Game::pvpMgr->IsCardInDefendTeam(id);
    std::ranges::replace(data->battleTeam, id, 0);
    std::ranges::replace(Game::battleIsland->GetTeam(), id, 0);
    std::ranges::replace(Game::pvpMgr->DefendeTeam(), id, 0);
    if (isPublished) TrySyncPlayerProfile(1);
}

std::vector<OrderedMap<std::string, int>> User::GetCardsInfo() const {
    std::vector<OrderedMap<std::string, int>> info;
    for (const auto& card : data->ownedCardVos) {
        info.push_back({{"id", card->id}, {"lv", card->level}, {"star", card->star}});
    }
    return info;
}

int User::GetAllCardCopyCount() const {
    // Each count may be as large as an int holds, so the sum is made wider and then bounded.
    int64_t copies = 0;
    for (const auto& card : data->ownedCardVos) copies += card->count;
    return int(std::min<int64_t>(copies, std::numeric_limits<int>::max()));
}

PlayerProfileVo User::GetProfile(const std::vector<int>& team) const {
    const auto look = [](const std::string& id) { return ParseInt(id).value_or(1); };
    PlayerProfileVo profile;
    profile.playerId = Uid();
    profile.name = data->name;
    profile.stage = data->stage;
    profile.playerAvatarPack = {.avatarId = look(data->avatar),
                                .avatarFrameId = look(data->avatarFrame),
                                .dieId = look(data->artSetingVo.dieId),
                                .battleScreenId = look(data->artSetingVo.battleScreenId)};
    for (int id : team) {
        const auto card = id > 0 ? Game::cardsMgr()->GetCardById(id) : nullptr;
        profile.cards.push_back(card ? card->GetSaveData() : nullptr);
        if (card) profile.power += card->GetBattlePower();
    }
    return profile;
}

void User::TrySyncPlayerProfile(int delayTime) {
    if (!Game::serverAPI->IsOnline() || Game::IsEventStage()) return;

    const PlayerProfileVo profile = GetProfile(data->battleTeam);
    ProfileUpload upload{.name = profile.name,
                         .avatar = profile.playerAvatarPack.GetPacked(),
                         .stage = profile.stage,
                         .power = ToLong(profile.power),
                         .cards = profile.cards,
                         .pvpCards = {}};
    if (data->stage >= ConstDefine::UnlockPvP) {
        const PlayerProfileVo defence = GetProfile(Game::pvpMgr->DefendeTeam());
        upload.powerPvp = ToLong(defence.power);
        upload.pvpCards = defence.cards;
    }
    Tools::DelayTime(this, delayTime, [this, upload, serial = ++profileUploadSerial] {
        if (serial == profileUploadSerial) Game::serverAPI->SetProfile(this, upload);
    });
}
