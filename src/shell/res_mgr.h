/*
 * Maps names from the tables to engine resources, by joining a fixed folder text with a `Name`.
 * Nearly all picture getters end in `Icon` and the layout getters in `View`, so a getter mostly
 * differs from its neighbours in the constant it passes. A layout comes back as a `Prefab`, which
 * is tested first and built later with `Instantiate`. The class holds constants and static methods
 * only, so it needs no instance and no set-up call of its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/resources/sprite.h"

// Declared only, since this header does no more than name these types in pointers and return
// types. Code that looks inside one has to include its own header.
class AudioClip;
class Node;
struct FrameAnimationClip;
struct SkeletonData;

/// A layout that can be built, by its resource path. False when there is no such layout.
struct Prefab {
    // Empty stands for "no such layout", which is what the test below relies on. Whoever fills it
    // by hand takes over the duty of checking that the layout exists.
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    /// Null when there is no such layout.
    Node* Instantiate(Node* parent, bool active = true) const;
};

/// Knows in which folder each kind of picture, figure, sound and view lies. Names come from the
/// tables. What does not exist is answered with null, for the caller to fall back on.
class ResMgr {
public:
    /// A name or a number: `GetPlayerIcon("7")` and `GetPlayerIcon(7)` are the same.
    struct Name {
        // The constructors are deliberately not `explicit`: they let a getter be called with a
        // plain text or number. The text is copied or moved in, so a `Name` does not depend on the
        // caller's string staying alive.
        Name(std::string text) : text(std::move(text)) {}
        Name(std::string_view text) : text(text) {}
        // Needed beside the `string_view` one: from a literal, C++ would otherwise have to chain
        // two user-defined conversions, which it does not do implicitly. The pointer must not be
        // null.
        Name(const char* text) : text(text) {}
        // Plain decimal without padding, so 7 becomes "7". A getter whose files are numbered with
        // leading zeros must pad by itself, as `GetPlayerIcon` does.
        Name(int number) : text(std::to_string(number)) {}

        std::string text;
    };

    // The folder texts are joined to the name with nothing in between. Those ending in a slash are
    // folders, so "Sounds/" and "click" make "Sounds/click". The others also hold the start of the
    // file name, so "CardBg/cardbg" and 3 make "CardBg/cardbg3". Dropping a closing slash, or
    // adding one to the second sort, changes each path built from it.
    static constexpr std::string_view soundsRootUrl = "Sounds/";
    static constexpr std::string_view battleSceneUrl = "BattleScene/BattleScene";
    static constexpr std::string_view battleBulletUrl = "ResBattle/bullets/";
    static constexpr std::string_view battleEffecBasetUrl = "ResBattle/";
    static constexpr std::string_view buildingUrl = "Buildings/";
    static constexpr std::string_view skillUrl = "ResSkillIcon/";
    static constexpr std::string_view equipUrl = "ResEquips/";
    static constexpr std::string_view cardUrl = "ResCards/";
    static constexpr std::string_view cardBattleUnitUrl = "ResCards/BattleUnits/";
    static constexpr std::string_view treasureUrl = "ResTreasureIcon/";
    static constexpr std::string_view cardShowBgUrl = "CardBg/cardbg";
    static constexpr std::string_view buildingIconUrl = "ResBuildingIcon/building";
    static constexpr std::string_view propIconUrl = "PropIcon/";
    static constexpr std::string_view otherIconUrl = "OtherIcon/";
    static constexpr std::string_view activityIcon = "ActivityIcon/";
    static constexpr std::string_view taskIconUrl = "TaskIcon/";
    static constexpr std::string_view surpriseRewardUrl = "SurpriseReward/";
    static constexpr std::string_view resNewWorldStageIconUrl = "ResNewWorldStageIcon/";
    static constexpr std::string_view ResFuncIconUrl = "ResFuncIcon/";
    static constexpr std::string_view ResStageMapItemUrl = "UI/StageMap/StageMapItem";
    static constexpr std::string_view MapObjectUrl = "MapObjects/";
    static constexpr std::string_view ActivityJigsawIconUrl = "ActivityJigsawIcon/";
    static constexpr std::string_view PackIcon = "PackIcon/";
    // Serves two getters: the still frame picture is this text plus the name, and the animated
    // frame lies in a folder of that same name. A change here moves both.
    static constexpr std::string_view ResAvatarFrame = "ResAvatarFrame/AvatarFrame";
    static constexpr std::string_view DieEffectUrl = "ResBattle/common/";
    static constexpr std::string_view BattleScreenIconUrl = "BattleScreenIcon/BattleScreen";
    static constexpr std::string_view BattleSceneBgUrl = "BattleSceneBg/BattleSceneBg";
    static constexpr std::string_view DieEffectIconUrl = "ResDieEffectIcon/DieEffectIcon";
    static constexpr std::string_view ResCardTalentIconUrl = "ResCardTalentIcon/";

    static const Sprite* GetIcon(const Name& res) { return Icon("", res); }
    static const Sprite* GetCardIcon(const Name& res) { return Icon(cardUrl, res); }
    static const Sprite* GetSkillIcon(const Name& res) { return Icon(skillUrl, res); }
    static const Sprite* GetEquipIcon(const Name& res) { return Icon(equipUrl, res); }
    static const Sprite* GetTreasureIcon(const Name& res) { return Icon(treasureUrl, res); }
    static const Sprite* GetBulletSprite(const Name& res) { return Icon(battleBulletUrl, res); }
    // Takes an id and not a file name: 12 leads to "ResBuildingIcon/building12".
    static const Sprite* GetBuildingIcon(const Name& id) { return Icon(buildingIconUrl, id); }
    static const Sprite* GetCardShowBg(int quanlity) { return Icon(cardShowBgUrl, quanlity); }
    static const Sprite* GetPropIcon(const Name& res) { return Icon(propIconUrl, res); }
    static const Sprite* GetOtherIcon(const Name& res) { return Icon(otherIconUrl, res); }
    static const Sprite* GetActivityIcon(const Name& res) { return Icon(activityIcon, res); }
    static const Sprite* GetPlayerFrameIcon(const Name& res) { return Icon(ResAvatarFrame, res); }
    static const Sprite* GetTaskIcon(const Name& res) { return Icon(taskIconUrl, res); }
    static const Sprite* GetFuncIcon(const Name& res) { return Icon(ResFuncIconUrl, res); }
    static const Sprite* GetPackIcon(const Name& res) { return Icon(PackIcon, res); }
    static const Sprite* GetBattleSceneBg(const Name& res) { return Icon(BattleSceneBgUrl, res); }
    static const Sprite* GetDieEffectIconUrl(const Name& res) {
        return Icon(DieEffectIconUrl, res);
    }
    static const Sprite* GetNewWorldStageIcon(const Name& res) {
        return Icon(resNewWorldStageIconUrl, res);
    }
    static const Sprite* GetActivityJigsawIcon(const Name& res) {
        return Icon(ActivityJigsawIconUrl, res);
    }
    static const Sprite* GetBattleScreenIconUrl(const Name& res) {
        return Icon(BattleScreenIconUrl, res);
    }
    static const Sprite* GetResCardTalentIcon(const Name& res) {
        return Icon(ResCardTalentIconUrl, res);
    }
    /// A player who has chosen no avatar wears the starting captain's.
    static const Sprite* GetPlayerIcon(const Name& res);

    static std::string GetBuildingUrl() { return std::string(buildingUrl); }
    static Prefab GetBattleSceneView() { return View(battleSceneUrl, ""); }
    static Prefab GetBuildingView(const Name& strRes) { return View(buildingUrl, strRes); }
    static Prefab GetBuildingInfoView() { return View(buildingUrl, "buildingInfoView"); }
    static Prefab GetSupriseRewardSupply(const Name& res) { return View(surpriseRewardUrl, res); }
    // The name is the item's number or suffix: 4 leads to "UI/StageMap/StageMapItem4".
    static Prefab GetStageMapItem(const Name& res) { return View(ResStageMapItemUrl, res); }
    static Prefab GetMapObject(const Name& res) { return View(MapObjectUrl, res); }
    static Prefab GetMapPrefab(const Name& strRes) { return View("", strRes); }

    /// Figures are small, so one that was read stays for the rest of the run.
    static const SkeletonData* GetBattleSkeletonData(const Name& res);
    // Unlike the other figure getters, this one adds no "_SkeletonData" ending, so the name has to
    // be the full path below "ResBattle/".
    static const SkeletonData* GetBattleSkeletonEffectData(const Name& res);
    static const SkeletonData* GetPlayerFrameSkeletonIcon(const Name& res);
    static const SkeletonData* GetDieEffectData(const Name& res);

    // The clips are shared, so one stays alive for as long as somebody holds its pointer.
    static std::vector<std::shared_ptr<const FrameAnimationClip>> GetBattleUnitFrameClips(
        const Name& res);

    static const AudioClip* GetAudioClip(const Name& res);
    // Answers with a material in every case, so there is no null to check for.
    static Material GetMaterial(std::string_view res);

private:
    static const Sprite* Icon(std::string_view folder, const Name& res);
    static Prefab View(std::string_view folder, const Name& res);
};
