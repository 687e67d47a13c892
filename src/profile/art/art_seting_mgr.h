/*
 * Answers what the player owns, has not looked at yet and has chosen among death effects and
 * battle screens. Ownership and new marks are passed on to one wardrobe for each kind, while the
 * choice is a plain id in the record behind dataVo. Init has to run before a choice is read or
 * set, since dataVo is null until then.
 */
#pragma once

#include "profile/art/art_data.h"
#include "profile/art/art_seting_vo.h"
#include "shell/model_base.h"

/// The player's death effects and battle screens, each listed in its table's order. Adding what is
/// owned already keeps its mark, and an unknown id finds the first of its list.
class ArtSetingMgr : public ModelBase {
public:
    void Init();

    const std::vector<ArtDieEffectData>& DieEffectDatas() const { return dieEffects.All(); }
    void AddDieEffect(const std::string& id, bool isNew) { dieEffects.Add(id, isNew); }
    bool IsOwnDieEffect(const std::string& id) const { return dieEffects.IsOwn(id); }
    bool IsNewDieEffect(const std::string& id) const { return dieEffects.IsNew(id); }
    bool HasNewDieEffect() const { return dieEffects.HasNew(); }
    void RemoveDieEffectNewTag(const std::string& id) { dieEffects.RemoveNewTag(id); }
    const ArtDieEffectData* GetDieEffectDataById(const std::string& id) const {
        return dieEffects.FindOrFirst(id);
    }
    // The stored id as it is, which may no longer have a row.
    const std::string& GetCurChooseDieId() const { return dataVo->dieId; }
    // Checks neither ownership nor the table, and starts no profile sync. Cosmetic::Use refuses
    // what is not owned before it gets here.
    void SetChooseDieEffectId(const std::string& id) { dataVo->dieId = id; }
    /// Effect "1" when the chosen one has no row.
    const ArtDieEffectData* GetCurChooseArtDieData() const;

    const std::vector<ArtBattleScreenData>& BattleScreenBgDatas() const {
        return battleScreens.All();
    }
    void AddBattleScreen(const std::string& id, bool isNew) { battleScreens.Add(id, isNew); }
    bool IsOwnBattleScreen(const std::string& id) const { return battleScreens.IsOwn(id); }
    bool IsNewBattleScreen(const std::string& id) const { return battleScreens.IsNew(id); }
    bool HasNewBattleScreen() const { return battleScreens.HasNew(); }
    void RemoveBattleScreenNewTag(const std::string& id) { battleScreens.RemoveNewTag(id); }
    const ArtBattleScreenData* GetBattleScreenDataById(const std::string& id) const {
        return battleScreens.FindOrFirst(id);
    }
    const std::string& GetCurChooseBattleScreenId() const { return dataVo->battleScreenId; }
    void SetChooseBattleScreenId(const std::string& id) { dataVo->battleScreenId = id; }
    // Has no fixed fallback id, unlike the death effect: a choice without a row gives the list's
    // first entry, whatever its id.
    const ArtBattleScreenData* GetCurChooseBattleScreenData() const {
        return GetBattleScreenDataById(dataVo->battleScreenId);
    }

private:
    // Not owned. It points into the record that Game::user holds, so setting a choice changes that
    // record directly.
    ArtSetingVo* dataVo = nullptr;
    Wardrobe<ArtDieEffectData, ArtSetingCellVo> dieEffects;
    Wardrobe<ArtBattleScreenData, ArtSetingCellVo> battleScreens;
};
