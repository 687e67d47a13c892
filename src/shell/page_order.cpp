/*
 * Turns a page's name into its place in a back-to-front stacking order. The order is simply the
 * position in one table, so stacking is decided in a single place and the entries carry no numbers
 * of their own. `PageOrder` searches that table from its first entry on and keeps no state between
 * calls. Inserting an entry raises the number of each one behind it but leaves their order among
 * themselves as it was.
 */
#include "shell/page_order.h"

namespace {

// clang-format off
constexpr std::string_view kPagesFromBackToFront[] = {
    "HomeTopPage", "HomeBottomPage", "TaskPage", "BuildingEmbedDialog", "BuildingUpgradeDialog",
    "VipPage", "PackNewPlayerPage", "PackDiyPage", "PackGrowUpPage", "PackLoginPage",
    "PackPeriodPage", "PackPeriodBuyDialog", "PackDiamondPage", "ActivityEndlessTreasureDialog",
    "PackLimitTimePage",
    "PackLimitTimeBuyDialog", "BattleListPage", "CaptainRoomPage", "ShopPage", "BagDialog",
    "NewWorldTopPage", "NewWorldTaskPage", "NewWorldBottomPage", "NewWorldTalentPage",
    "EventTaskPage", "EventTopPage", "EventBottomPage", "EventEntryDialog", "EventSlotEntryDialog",
    "EventShopPage", "EventPackBuyDialog", "EventRecruitFreeDialog", "EventRecruitNormalDialog",
    "EventBuyCoinDialog", "EventMilestoneRewardDialog", "EventMilestoneNormalRewardDialog",
    "EventMilestoneBuyDialog", "EventLuklySpinSlotPage", "EventRankPage", "EventRankRewrdsDialog",
    "BoostDialog", "EventTrickDialog", "CardsListPage", "BuildingDetailDialog",
    "PackBottomPage", "PackNewPlayerBuyDialog", "PackDiyChooseDialog", "PackGrowUpChooseCardDialog",
    "FirstPurchaseDialog", "BattlePage", "BuildingUnLockDialog", "BuildingPromptDialog",
    "TaskInfoDialog", "GoNextIslandDialog", "RecruitFreeDialog", "RecruitNormalDialog",
    "RecruitSelectDialog", "RecruitRumDialog", "RecruitStipulateDialog", "RecruitMythDialog",
    "RecruitFinishPage", "BuyDailyShopItemDialog", "BeginnerActivityDialog",
    "ActivityTreasureDialog", "ActivityTreasureBuyDialog", "ActivityTreasureOpenPromptDialog",
    "ActivityJigsawDialog", "ActivityJigsawTaskDialog", "ActivityNotificationDialog",
    "ActivityPrizeWheelPage", "ActivityPrizeWheelChooseDialog", "ActivityPrizeWheelDetailDialog",
    "ActivityExchangeDialog", "ActivityExchangeShopDialog", "ActivityExchangeShopPromptDialog",
    "ActivityExchangeShopAddTicketDialog", "ActivityStageCompetitionDialog",
    "ActivitySevenLoginDialog", "ActivityCardMasterPage", "ActivityCardMasterChooseDialog",
    "ActivityCardMasterResetPrompDialog", "MidasDialog", "SignInDialog", "NewWorldDialog",
    "NewWorldStagePropmtDialog", "NewWorldStageEnterDialog", "NewWorldRewardDialog",
    "NewWorldInformationDialog", "NewWorldKeyPointRewardDialog", "NewWorldImmediateRewardDialog",
    "NewWorldPauseDialog", "TradeDialog", "TradeDispatchDialog", "TradeQuickDispatchDialog",
    "TradeAddExtraDialog", "SupriseRewardCoinsDialog", "SupriseRewardRumDialog",
    "SupriseRewardHighValueDialog", "OfflineRewardDialog", "OfflineRewardMultipleDialog",
    "DungeonChallengePage", "DungeonChallengeSuccessDialog", "DungeonChallengeFailDialog",
    "DungeonTokenBuyDialog", "OccupyLevelPage", "OccupyTokenBuyDialog", "MissionDialog",
    "OccupySuccessDialog", "OccupyPauseDialog", "OccupyFailDialog", "OccupyBoostBuyDialog",
    "GrouthDiamonDialog", "FriendsPage", "FriendsAddDialog",
    "FriendsApplyDialog", "PvPPage", "PvPSessionRewardDialog", "PvPRewardShowDialog",
    "PvPRecordDialog", "PvpChallengeDialog", "PvpFirstChallengeDialog", "PvpRankPage",
    "PvPTokenDialog", "PvpTokenBuyDialog", "PvPRankRockDialog", "PlayerDetailInfoDialog",
    "PvPReportDetailDialog", "PvPReplayResultDialog", "BattleIsLandPage", "TreasureSelectDialog",
    "TreasureBagDialog", "IslandShopDialog", "TreasureRandomDialog", "IslandBattleCardDialog",
    "CardReviveDialog", "CardReviveShowDialog", "SkipStageDialog", "SkipStageRewardDialog",
    "BuyItemDialog", "CardCombinationPage", "CardCombinationInfoDescDialog", "BuyPropDialog",
    "CardDetailDialog", "CardInfoDescDialog", "TalentBagDialog", "TalentRandomDialog",
    "TalentEditGroupDialog", "TalentDetailDialog", "TalentAssignDialog", "TalentAssignResultDialog",
    "TalentTenTimesResultDialog", "TalentBuyBagCapacityDialog", "TalentSetupDialog",
    "CardPropertyInfoDialog", "CardSkillLevelUpPromptDialog", "ExchangeDialog",
    "ExchangeConfirmDialog", "ExchangeSuccessDialog", "SwapDialog", "SwapSuccessDialog",
    "CardUpgradeStarDialog", "ResetLevelDialog", "EquipSelectDialog", "LinkDialog",
    "LinkSelectDialog", "UnLinkDialog", "LinkBonusInfoDialog", "PlayerInfoDialog",
    "ArtSetingDialog", "ChangeAvatarDialog", "ChangeAvatarFrameDialog", "ChangeDieEffectDialog",
    "ChangeBattleScreenDialog", "DeleteAccountDialog", "MailDialog", "BattleSuccessDialog",
    "BattleFailDialog", "InstantBattleDialog", "InstantBattleRewardDialog", "BattleInfoDialog",
    "BattleTeamPage", "CollectRumDialog", "ConfirmRewardDialog", "ShardBoxDialog",
    "SSShardBoxDialog", "BagItemInfoDialog", "SaltCardShardDialog", "ShardCardSelectDialog",
    "SaltEquipDialog", "EquipAutoSelectDialog", "EquipInfoDialog", "EquipGetDialog",
    "SkinShowDialog", "BuyVipCardDialog", "FreeTrialDialog", "FuncDetailsDialog",
    "BoxRandomPropInfoDialog", "BuyTalentCoinPropDialog", "ChangeLanguageDialog", "RenameDialog",
    "DiamondRenameDialog", "VipDetailDialog", "PromptDialog", "ShowRewardsDialog", "PropInfoDialog",
    "NewFuncPromptDialog", "CardRewardDialog", "OpenBoxPage", "RecruitShowAnimationPage",
    "StageMapDialog", "StageProduceDialog", "PassStageRewardDialog", "BuyCoinPropDialog",
    "BuyDiamondPropDialog", "ExchangeCoinDialog", "BuyDailyDiamondPropDialog", "RatingDialog",
    "PackDiamondVoucherDialog", "TestBattlePage", "TestBuildingAnimasion", "TestSkeleton",
    "GMPanel",
};
// clang-format on

}  // namespace

// The result is a zero-based index: "HomeTopPage" gives 0, "HomeBottomPage" 1, "TaskPage" 2 and
// "VipPage" 5, so VipPage covers TaskPage when both lie in one layer. Only the comparison of two
// results carries meaning. A number that is written down elsewhere goes stale as soon as an entry
// is put in before it. To make a page cover another, place it later in the table; the last entry,
// "GMPanel", has the highest order.
int PageOrder(std::string_view pageName) {
    // Names are compared character by character, case included, so "PvPPage" and "PvpRankPage" are
    // found only in just that writing. An entry with an odd spelling is a key all the same:
    // changing it here alone makes the lookup miss for a caller that still passes the old
    // spelling. Were a name entered twice, the entry nearer the back would count, because the
    // search stops at its first match.
    const auto* page = std::ranges::find(kPagesFromBackToFront, pageName);
    // The end pointer means that nothing matched. Without this test an unknown name would get the
    // table's length and so lie above each listed page. It gets 0 instead, a number it shares with
    // "HomeTopPage", so order alone cannot tell the two apart. For a match, the distance from the
    // table's start is the index, and it fits an int easily at this length.
    return page == std::end(kPagesFromBackToFront) ? 0 : page - kPagesFromBackToFront;
}
