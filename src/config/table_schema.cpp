/*
 * Describes how each config table lies in the packed file and how its rows get into memory.
 * SchemaOf derives both from the record's own fields: ForEachField drives ColumnLister to list the
 * columns and CellReader to read a row, so the two follow the same order. Cell ties a field's C++
 * type to its column type and its way of reading. Finished rows go to the table's single instance
 * unless OpensTooLate rejects them, and All puts the schemas in the order of the file.
 */
#include "config/table_schema.h"

#include <fmt/format.h>

#include "config/activity_tables.h"
#include "config/arena_tables.h"
#include "config/battle_tables.h"
#include "config/card_tables.h"
#include "config/dynamic_packet.h"
#include "config/equip_tables.h"
#include "config/event_tables.h"
#include "config/island_tables.h"
#include "config/profile_tables.h"
#include "config/recruit_tables.h"
#include "config/reward_tables.h"
#include "config/sheet_gen_common_func.h"
#include "config/shop_tables.h"
#include "config/task_tables.h"
#include "config/world_tables.h"

namespace {

/// How each type of field lies in the file.
template <class T>
struct Cell;

// Defines Cell for one field type. `reading` is pasted into Read, so it can use `packet` and
// `mended`; the latter is a buffer that outlives the parsing of a text read through it, and plain
// types leave it unused. Cell has no general definition, so a record with a field of a type not
// listed below does not compile.
#define CELL(Field, Kind, reading)                        \
    template <>                                           \
    struct Cell<Field> {                                  \
        static constexpr CellType kType = CellType::Kind; \
        static Field Read(DynamicPacket& packet) {        \
            [[maybe_unused]] std::string mended;          \
            return reading;                               \
        }                                                 \
    }

CELL(int, Int, packet.PackReadInt32());
CELL(int64_t, Long, packet.PackReadInt64());
CELL(float, Float, packet.PackReadFloat());
CELL(bool, Bool, packet.PackReadBoolean());
CELL(std::string, Text, packet.PackReadString());
// A list is parsed from its text in place.
CELL(std::vector<int>, IntList, SheetGenCommonFunc::GetListInt(packet.PackReadText(mended)));
// The list kinds treat empty parts differently. From "1;;2" the int list takes 1 and 2, the text
// list keeps three parts with an empty one in the middle, and this one throws ConfigError.
CELL(std::vector<float>, FloatList, SheetGenCommonFunc::GetListFloat(packet.PackReadText(mended)));
CELL(std::vector<std::string>, TextList,
     SheetGenCommonFunc::GetListString(packet.PackReadText(mended)));

// Fills one field from the packet's current position. The field's name is ignored, so only the
// order of the visits matches cells to fields; a field added to a record, removed or moved changes
// what is expected of the file.
struct CellReader {
    template <class T>
    void operator()(std::string_view, T& field) {
        field = Cell<T>::Read(packet);
    }

    DynamicPacket& packet;
};

// Notes the name and column type of a field. Its value is never looked at, so a default row is
// enough to visit.
struct ColumnLister {
    template <class T>
    void operator()(std::string_view name, T&) {
        columns.push_back({name, Cell<T>::kType});
    }

    std::vector<TableSchema::Column>& columns;
};

/// Whether the row opens a window of time so late that it is left out.
template <class Row>
bool OpensTooLate(const Row& row) {
    // Records without a `startTime` skip this branch at compile time and are always kept. With no
    // limit set nothing is left out, and the limit itself still passes: at a limit of 1000, a row
    // starting at 1000 stays and one starting at 1001 goes.
    if constexpr (requires { row.startTime; }) {
        return TableSchema::latestWindowStart && row.startTime > *TableSchema::latestWindowStart;
    }
    return false;
}

// Builds the schema of one table. The lambdas capture nothing, since `Table` is fixed at compile
// time, so they stay valid after this function returns and when the schema is copied.
template <class Table>
TableSchema SchemaOf(int blocks = 1) {
    using Row = typename Table::Row;
    TableSchema schema{.name = Row::kRecordName, .blocks = blocks};
    // Serves only to have its fields visited; it is never added to the table.
    Row sample;
    ForEachField(sample, ColumnLister{schema.columns});
    schema.readRow = [](DynamicPacket& packet) {
        Row row;
        // All cells are read before the row is judged, so that even a row left out is consumed and
        // the next one starts in the right place. If a list cell throws, the row never reaches the
        // table.
        ForEachField(row, CellReader{packet});
        if (!OpensTooLate(row)) Table::Instance().Add(std::move(row));
    };
    schema.clear = [] { Table::Instance().Clear(); };
    // Gives the keys as text, so that tables with number ids and tables with text ids look alike
    // to the caller: the id 7 becomes "7".
    schema.keys = [] {
        std::vector<std::string> keys;
        for (const Row& row : Table::Instance().Dict())
            keys.push_back(fmt::format("{}", Table::KeyOf(row)));
        return keys;
    };
    return schema;
}

}  // namespace

// The list is built on the first call and shared by later ones. Most tables take the default of
// one block; EventCfgMgr has 2, IslandTaskCfgMgr 3 and RewardCfgMgr 14.
const std::vector<TableSchema>& TableSchema::All() {
    // The file has no names or markers, so this order and these block counts are its format.
    static const std::vector<TableSchema> tables{
        SchemaOf<ActivityCfgMgr>(),
        SchemaOf<ActivityCardMasterCfgMgr>(),
        SchemaOf<ActivityCardMasterRewardCfgMgr>(),
        SchemaOf<ActivityDungeonCfgMgr>(),
        SchemaOf<ActivityDungeonActorCfgMgr>(),
        SchemaOf<ActivityDungeonStageCfgMgr>(),
        SchemaOf<ActivityEndlessTreasureCfgMgr>(),
        SchemaOf<ActivityEndlessTreasureRewardCfgMgr>(),
        SchemaOf<ActivityExchangeCfgMgr>(),
        SchemaOf<ActivityExchangeShopCfgMgr>(),
        SchemaOf<ActivityJigsawCfgMgr>(),
        SchemaOf<ActivityJigsawPictureCfgMgr>(),
        SchemaOf<ActivityJigsawRewardCfgMgr>(),
        SchemaOf<ActivityJigsawTaskCfgMgr>(),
        SchemaOf<ActivityOcupyStageCfgMgr>(),
        SchemaOf<ActivityPrizeWheelCfgMgr>(),
        SchemaOf<ActivityPrizeWheelRewardCfgMgr>(),
        SchemaOf<ActivitySevenLoginCfgMgr>(),
        SchemaOf<ActivitySevenLoginGroupCfgMgr>(),
        SchemaOf<ActivitySevenLoginRewardCfgMgr>(),
        SchemaOf<ActivityStageCompetitionInitCfgMgr>(),
        SchemaOf<ActivityStageCompetitionRewardCfgMgr>(),
        SchemaOf<ActivityStageCompetitionTimeCfgMgr>(),
        SchemaOf<ActivityTaskCfgMgr>(),
        SchemaOf<ActivityTreasureCfgMgr>(),
        SchemaOf<ActivityTreasureRewardCfgMgr>(),
        SchemaOf<ActivityTreasureTaskCfgMgr>(),
        SchemaOf<AdTreasuresRewardWeightCfgMgr>(),
        SchemaOf<ArtBattleScreenCfgMgr>(),
        SchemaOf<ArtDieEffectCfgMgr>(),
        SchemaOf<AvatarCfgMgr>(),
        SchemaOf<AvatarFrameCfgMgr>(),
        SchemaOf<BattleStagesCfgMgr>(),
        SchemaOf<BoxPropCfgMgr>(),
        SchemaOf<BoxPropRewardCfgMgr>(),
        SchemaOf<BuildingCfgMgr>(),
        SchemaOf<BuildingInfoCfgMgr>(),
        SchemaOf<BuildingKeyPointCfgMgr>(),
        SchemaOf<CardCfgMgr>(),
        SchemaOf<CardBagCfgMgr>(),
        SchemaOf<CardChanceCfgMgr>(),
        SchemaOf<CardLevelCfgMgr>(),
        SchemaOf<CardSkinCfgMgr>(),
        SchemaOf<CardStarCfgMgr>(),
        SchemaOf<CardTalentCfgMgr>(),
        SchemaOf<CardTalentSlotCfgMgr>(),
        SchemaOf<CombinationsCfgMgr>(),
        SchemaOf<DailyShopCfgMgr>(),
        SchemaOf<EquipCfgMgr>(),
        SchemaOf<EquipLevelCfgMgr>(),
        SchemaOf<EquipStarCfgMgr>(),
        SchemaOf<EventCfgMgr>(2),
        SchemaOf<EventCoinShopCfgMgr>(),
        SchemaOf<EventGamblingCfgMgr>(),
        SchemaOf<EventLeaderboardRewardCfgMgr>(),
        SchemaOf<EventMileStoneCfgMgr>(),
        SchemaOf<EventPackageCfgMgr>(),
        SchemaOf<EventTrickCfgMgr>(),
        SchemaOf<EventTypesCfgMgr>(),
        SchemaOf<ExchangeCardCfgMgr>(),
        SchemaOf<FinancialCfgMgr>(),
        SchemaOf<FinancialHelperCfgMgr>(),
        SchemaOf<IsLandBattleCfgMgr>(),
        SchemaOf<IsLandTreasureCfgMgr>(),
        SchemaOf<IslandCfgMgr>(),
        SchemaOf<IslandEnermyTeamCfgMgr>(),
        SchemaOf<IslandTaskCfgMgr>(3),
        SchemaOf<LoopTaskCfgMgr>(),
        SchemaOf<MapObjectPromptCfgMgr>(),
        SchemaOf<NewWolrdCfgMgr>(),
        SchemaOf<NewWolrdTalentBoostCfgMgr>(),
        SchemaOf<NewWolrdTalentGroupCfgMgr>(),
        SchemaOf<OcupyStageCfgMgr>(),
        SchemaOf<PackDiamondVoucherCfgMgr>(),
        SchemaOf<PackDiyCfgMgr>(),
        SchemaOf<PackDiyRewardCfgMgr>(),
        SchemaOf<PackGrowUpCfgMgr>(),
        SchemaOf<PackGrowUpPackCfgMgr>(),
        SchemaOf<PackGrowUpRewardCfgMgr>(),
        SchemaOf<PackLimitTimeCfgMgr>(),
        SchemaOf<PackLoginCfgMgr>(),
        SchemaOf<PackNewPlayerCfgMgr>(),
        SchemaOf<PackPeriodCfgMgr>(),
        SchemaOf<PropCfgMgr>(),
        SchemaOf<PvPRankCfgMgr>(),
        SchemaOf<PvPRobotsCfgMgr>(),
        SchemaOf<PvPScoreRewardCfgMgr>(),
        SchemaOf<PvPSessionsCfgMgr>(),
        SchemaOf<PvPTokenRewardCfgMgr>(),
        SchemaOf<RecruitCfgMgr>(),
        SchemaOf<RecruitActivityCfgMgr>(),
        SchemaOf<RecruitMythCfgMgr>(),
        SchemaOf<RewardCfgMgr>(14),
        SchemaOf<RewardTreasuresWeightCfgMgr>(),
        SchemaOf<RobotSkinCfgMgr>(),
        SchemaOf<SeaAreaCfgMgr>(),
        SchemaOf<SignInCfgMgr>(),
        SchemaOf<SignInRewardCfgMgr>(),
        SchemaOf<SkillCfgMgr>(),
        SchemaOf<SkillLevelCfgMgr>(),
        SchemaOf<SpecialRecruitCfgMgr>(),
        SchemaOf<TaskTypeCfgMgr>(),
        SchemaOf<TradeCfgMgr>(),
        SchemaOf<TradeRankCfgMgr>(),
        // Added after the first release: new tables go last, so that the blocks before keep
        // their places in the packed file.
        SchemaOf<OcupyStarRewardCfgMgr>(),
    };
    // The schemas hold no rows, so this list stays the same while tables are cleared and filled
    // again. The time limit is not stored in it either: it is looked up as each row is read, so a
    // limit set after this call still counts for the rows read from then on.
    return tables;
}
