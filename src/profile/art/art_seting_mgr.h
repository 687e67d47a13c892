#pragma once

#include "profile/art/art_data.h"
#include "profile/art/art_seting_vo.h"
#include "shell/model_base.h"

/// The player's death effects and battle screens, each listed in its table's order. Adding what is
/// owned already keeps its mark, and an unknown id finds the first of its list.
class ArtSetingMgr : public ModelBase {
public:
    void Init();

    const std::vector<ArtDieEffectData>& DieEffectDatas() const { return dieEffectDatas; }
    void AddDieEffect(const std::string& id, bool isNew) {
        dataVo->dieEffectVos.Add(id, {id, isNew});
    }
    bool IsOwnDieEffect(const std::string& id) const {
        return dataVo->dieEffectVos.ContainsKey(id);
    }
    bool IsNewDieEffect(const std::string& id) const {
        return Cosmetics::IsNew(dataVo->dieEffectVos, id);
    }
    bool HasNewDieEffect() const { return Cosmetics::HasNew(dataVo->dieEffectVos); }
    void RemoveDieEffectNewTag(const std::string& id) {
        Cosmetics::RemoveNewTag(dataVo->dieEffectVos, id);
    }
    const ArtDieEffectData* GetDieEffectDataById(const std::string& id) const {
        return Cosmetics::FindOrFirst(dieEffectDatas, id);
    }
    const std::string& GetCurChooseDieId() const { return dataVo->dieId; }
    void SetChooseDieEffectId(const std::string& id) { dataVo->dieId = id; }
    /// Effect "1" when the chosen one has no row.
    const ArtDieEffectData* GetCurChooseArtDieData() const;

    const std::vector<ArtBattleScreenData>& BattleScreenBgDatas() const {
        return battleScreenBgDatas;
    }
    void AddBattleScreen(const std::string& id, bool isNew) {
        dataVo->battleScreenVos.Add(id, {id, isNew});
    }
    bool IsOwnBattleScreen(const std::string& id) const {
        return dataVo->battleScreenVos.ContainsKey(id);
    }
    bool IsNewBattleScreen(const std::string& id) const {
        return Cosmetics::IsNew(dataVo->battleScreenVos, id);
    }
    bool HasNewBattleScreen() const { return Cosmetics::HasNew(dataVo->battleScreenVos); }
    void RemoveBattleScreenNewTag(const std::string& id) {
        Cosmetics::RemoveNewTag(dataVo->battleScreenVos, id);
    }
    const ArtBattleScreenData* GetBattleScreenDataById(const std::string& id) const {
        return Cosmetics::FindOrFirst(battleScreenBgDatas, id);
    }
    const std::string& GetCurChooseBattleScreenId() const { return dataVo->battleScreenId; }
    void SetChooseBattleScreenId(const std::string& id) { dataVo->battleScreenId = id; }
    const ArtBattleScreenData* GetCurChooseBattleScreenData() const {
        return GetBattleScreenDataById(dataVo->battleScreenId);
    }

private:
    void InitDefualtDieEffectDatas();
    void InitDefualtBattleScreenDatas();

    ArtSetingVo* dataVo = nullptr;
    std::vector<ArtDieEffectData> dieEffectDatas;
    std::vector<ArtBattleScreenData> battleScreenBgDatas;
};
