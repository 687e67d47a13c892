#pragma once

#include <memory>
#include <string>
#include <vector>

class Card;
class Equip;
enum class ManagerType;
struct BattleStagesCfg;
struct CardLevelCfg;
struct CardStarCfg;

/// Small game rules that several features look up: which cards exist, how far each can grow, and
/// where the rows with composite ids are found. A missing row or quality is logged and gives 0.
class Global {
public:
    static const std::vector<int>& GetAllCardIds();
    static int GetCardMinStarByQuality(int quality);
    static int GetCardMaxStarByQuality(int quality);
    static int GetCardMinStarById(int id);
    static int GetCardMaxStarById(int id);
    static int GetCardMaxLevelById(int id);

    static const CardStarCfg* GetCardStarCfg(int starGroup, int star, int quality);
    static const CardLevelCfg* GetCardLevelCfg(int levelGroup, int level);
    /// The fight that guards building `index` of island `stage`.
    static const BattleStagesCfg* GetBuildingBattleCfg(int stage, int index);

    static double GetWorldBossAttackRate(int /*id*/) { return 1.0; }
    /// The longest absence that still earns income, in seconds. Every owned card extends it.
    static float GetMaxOfflineTime();
    /// Whether props of this type exist once per card, with the card's id as their parameter.
    static bool IsMultipleType(int type);
    static std::string ToLocalString(ManagerType managerType);
    /// The stars of the cards together; a gap counts none.
    static int GetAccumStar(const std::vector<std::shared_ptr<Card>>& cards);

    /// The equipment experience that takes a piece from one level to another.
    static float GetEquipUpdgaradeCost(int startLv, int endLv);
    /// Puts a piece from the bag on the card. It trades levels with the piece it replaces (if any),
    /// and levels that either cannot hold come back as equipment experience.
    static void EquipUpWithLevelSwitch(Card& card, Equip& equipCur, Equip* equipPre);
};
