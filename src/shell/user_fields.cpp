// The plain doors into the save record. They are out of line so that user.h need not include
// every feature's records.

#include "shell/user.h"
#include "shell/user_vo.h"

// Reads and writes single fields of the save record behind data. Scalars come back by value,
// strings as const references, and the feature records as mutable references into the record
// itself, so an edit made through one is at once an edit of the saved state. The setters store
// what they are given, without checking a range or raising an event. data is dereferenced
// untested, so it must be in place before any call, and a returned reference is good only while
// that record lives.
const std::string& User::Name() const {
    return data->name;
}
const std::string& User::Avatar() const {
    return data->avatar;
}
const std::string& User::AvatarFrame() const {
    return data->avatarFrame;
}
void User::SetUid(int64_t value) {
    data->uid = value;
}
int64_t User::InviteId() const {
    return data->inviteId;
}
void User::SetInviteId(int64_t value) {
    data->inviteId = value;
}
int User::NewVersion() const {
    return data->newVersion;
}
void User::SetNewVersion(int value) {
    data->newVersion = value;
}
int User::PurchaseTimes() const {
    return data->purchaseTimes;
}
float User::PurchaseAmount() const {
    return data->totalPurchaseAmmount;
}
// Overwrites the total and does not add to it, so a caller that books a purchase reads
// PurchaseAmount, adds and writes back: with 4.99 stored and 99.99 paid it passes 104.98. The
// value travels as a float, whose neighbours from 131072 upward lie 1/64 apart, too coarse for
// hundredths.
void User::SetPurchaseAmount(float value) {
    data->totalPurchaseAmmount = value;
}
int User::PurchaseCountNoSub() const {
    return data->purchaseCountNoSub;
}
void User::SetPurchaseCountNoSub(int value) {
    data->purchaseCountNoSub = value;
}
int User::AdCount() const {
    return data->adCount;
}
// Stores the count as given; a caller that wants one more passes AdCount() + 1.
void User::SetAdCount(int value) {
    data->adCount = value;
}
int User::DrawCount() const {
    return data->drawCount;
}
void User::SetDrawCount(int value) {
    data->drawCount = value;
}
int User::DayOfYear() const {
    return data->dayOfYear;
}
int User::ContinuousLoginDay() const {
    return data->continuousLoginDay;
}
int User::TotalLoginDay() const {
    return data->totalLoginDay;
}
int User::LoginCount() const {
    return data->loginCount;
}
int User::TodayLoginCount() const {
    return data->todayLoginCount;
}
void User::SetTodayLoginCount(int value) {
    data->todayLoginCount = value;
}
// Refers to the stored string, so a later SetLoginDateKey changes what a held reference shows.
// Take a copy first to compare the old key with the new one.
const std::string& User::LoginDateKey() const {
    return data->loginDateKey;
}
void User::SetLoginDateKey(const std::string& value) {
    data->loginDateKey = value;
}
int User::LoginAccumDay() const {
    return data->loginAccumDay;
}
int User::BattleSpeed() const {
    return data->battleSpeed;
}
void User::SetBattleSpeed(int value) {
    data->battleSpeed = value;
}
float User::SoundVolume() const {
    return data->soundVolume;
}
void User::SetSoundVolume(float value) {
    data->soundVolume = value;
}
float User::MusicVolume() const {
    return data->musicVolume;
}
void User::SetMusicVolume(float value) {
    data->musicVolume = value;
}
double User::GameTime() const {
    return data->gameTime;
}
void User::SetGameTime(double value) {
    data->gameTime = value;
}
double User::KnifeGameTime() const {
    return data->knifeGameTime;
}
void User::SetKnifeGameTime(double value) {
    data->knifeGameTime = value;
}
int64_t User::RegisterDataTime() const {
    return data->registerDataTime;
}
int64_t User::LastSavedTime() const {
    return data->lastSavedTime;
}
// Reads the same field as LastSavedTime, so the two getters return the same number.
int64_t User::LastLoginDateTime() const {
    return data->lastSavedTime;
}
// Moves LastSavedTime along with LastLoginDateTime: after a call with 500, both return 500.
void User::SetLastLoginDateTime(int64_t value) {
    data->lastSavedTime = value;
}
int64_t User::EnterBackgroundTime() const {
    return data->enterBackgroundTime;
}
void User::SetEnterBackgroundTime(int64_t value) {
    data->enterBackgroundTime = value;
}
int64_t User::LastSwapTime() const {
    return data->lastSwapTime;
}
void User::SetLastSwapTime(int64_t value) {
    data->lastSwapTime = value;
}
int64_t User::PvpWorshipTime() const {
    return data->pvpWorshipTime;
}
void User::SetPvpWorshipTime(int64_t value) {
    data->pvpWorshipTime = value;
}

// Adding or erasing through this reference can move the vector's slots, so iterators and
// references to them must not be kept across such a change. A copied shared_ptr still keeps its
// CardVo alive after the slot is gone.
std::vector<std::shared_ptr<CardVo>>& User::OwnedCardVos() {
    return data->ownedCardVos;
}
std::vector<int>& User::OwnedSkins() {
    return data->ownedSkins;
}
// Method and return type share one name, as in many getters below. The return type stands before
// User:: and is therefore looked up outside the class; inside a member body the bare name finds
// the method, and the type has to be written as ::LinkVo.
LinkVo& User::LinkVo() {
    return data->linkVo;
}
SerializationDict<int, int>& User::CardCombinationVo() {
    return data->cardCombinationVo;
}
DailyTimeCounterVo& User::CardResetTimeCounter() {
    return data->cardResetTimeCounter;
}
SerializationDict<int, std::shared_ptr<IslandVo>>& User::islandVos() {
    return data->islandVos;
}
// Hands out the pointer itself, not the object: assigning to the result replaces what the save
// record holds. A shared_ptr can be empty, so test it before use.
std::shared_ptr<MidasVo>& User::MidasVo() {
    return data->midasVo;
}
std::vector<std::shared_ptr<BagPropVo>>& User::BagPropVos() {
    return data->bagPropVos;
}
// Reaches into the shop record: this is the same vector as ShopOv().recruitVos, and a change made
// by either way shows in both.
std::vector<std::shared_ptr<RecruitVo>>& User::GetRecruitVos() {
    return data->shopOv.recruitVos;
}
RecruitAccumVo& User::RecruitAccumVo() {
    return data->recruitAccumVo;
}
BattleStageVo& User::BattleStageVo() {
    return data->battleStageVo;
}
BattleIslandVo& User::BattleIslandVo() {
    return data->battleIslandVo;
}
// The field behind this getter is newPvpVo, which is the name to search for in the record.
PvPVo& User::PvPVo() {
    return data->newPvpVo;
}
std::vector<std::shared_ptr<PvPTokenRewardVo>>& User::PvpTokenRewards() {
    return data->pvpTokenRewards;
}
DungeonVo& User::DungeonVo() {
    return data->dungeonVo;
}
OccupyBattleVo& User::OccupyBattleVo() {
    return data->occupyBattleVo;
}
FriendVo& User::FriendVo() {
    return data->friendVo;
}
MailVo& User::MailVo() {
    return data->mailVo;
}
TradeVo& User::TradeVo() {
    return data->tradeVo;
}
NewWorldVo& User::NewWorldVo() {
    return data->newWorldVo;
}
SupriseRewardVo& User::SupriseRewardVo() {
    return data->supriseRewardVo;
}
EventMgrVo& User::EventMgrVo() {
    return data->eventMgrVo;
}
SerializationDict<std::string, std::shared_ptr<ActivityVo>>& User::activityVos() {
    return data->activityVos;
}
ActivityTreasureVo& User::ActivityTreasureVo() {
    return data->activityTreasureVo;
}
ActivityJigsawVo& User::ActivityJigsawVo() {
    return data->activityJigsawVo;
}
ActivityPrizeWheelVo& User::ActivityPrizeWheelVo() {
    return data->activityPrizeWheelVo;
}
ActivityExchangeVo& User::ActivityExchangeVo() {
    return data->activityExchangeVo;
}
ActivitySevenLoginVo& User::ActivitySevenLoginVo() {
    return data->activitySevenLoginVo;
}
ActivityCardMasterVo& User::ActivityCardMasterVo() {
    return data->activityCardMasterVo;
}
ActivityEndlessTreasureVo& User::ActivityEndlessTreasureVo() {
    return data->activityEndlessTreasureVo;
}
StageCompetitionVo& User::StageCompetitionVo() {
    return data->stageCompetitionVo;
}
GrouthDiamonVo& User::GrouthDiamonVo() {
    return data->grouthDiamonVo;
}
// DailyShopMgr::Init keeps the address of the dailyShopVo inside this record. Assigning a whole
// new ShopOv here leaves that address valid, but the manager's DailyShop objects stay on the old
// cells until its shelves are cleared.
ShopOv& User::ShopOv() {
    return data->shopOv;
}
// ShopDailyDiamondMgr::Init keeps this address and updates the counts and the reset time through
// it.
ShopDailyDiamondVo& User::ShopDailyDiamondVo() {
    return data->shopDailyDiamondVo;
}
SignInVo& User::SignInVo() {
    return data->signInVo;
}
// Vip and SVip are two separate objects of one type, so a change to one leaves the other as it
// was.
VipVo& User::Vip() {
    return data->vip;
}
VipVo& User::SVip() {
    return data->sVip;
}
FreeTrialVo& User::FreeTrialVo() {
    return data->freeTrialVo;
}
PackNewPlayerVo& User::PackNewPlayerVo() {
    return data->packNewPlayerVo;
}
PackDiyVo& User::PackDiyVo() {
    return data->packDiyVo;
}
PackGrowUpVo& User::PackGrowUpVo() {
    return data->packGrowUpVo;
}
PackLoginVo& User::PackLoginVo() {
    return data->packLoginVo;
}
PackPeriodVo& User::PackPeriodVo() {
    return data->packPeriodVo;
}
PackDiamondVoucherVo& User::PackDiamondVoucherVo() {
    return data->packDiamondVoucherVo;
}
SerializationDict<std::string, std::shared_ptr<PackLimitTimeVo>>& User::PackLimitTimeVos() {
    return data->packLimitTimeVos;
}
// The AvatarVo values are held directly, not through a shared_ptr as in activityVos, so an edit to
// a copied value never reaches the record; take a reference.
SerializationDict<std::string, AvatarVo>& User::AvatarVos() {
    return data->avatarVos;
}
SerializationDict<std::string, AvatarVo>& User::AvatarFrameVos() {
    return data->avatarFrameVos;
}
ArtSetingVo& User::ArtSetingVo() {
    return data->artSetingVo;
}
RatingVo& User::RatingVo() {
    return data->ratingVo;
}
