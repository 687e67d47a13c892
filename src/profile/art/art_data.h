#pragma once

#include "config/profile_tables.h"
#include "profile/cosmetic.h"

struct SkeletonData;
struct Sprite;

/// How the fighters that the player beats leave the field.
class ArtDieEffectData final : public Cosmetic {
public:
    explicit ArtDieEffectData(const ArtDieEffectCfg& row)
        : Cosmetic(row, "BuyDieEffect"), dataCfg(&row) {}

    const ArtDieEffectCfg& GetDataCfg() const { return *dataCfg; }
    const Sprite* GetIcon() const;
    const SkeletonData* GetSkeletonRes() const;
    /// The clip for battles, and the one for previews.
    std::string GetAnimationName() const { return "animation_" + GetId(); }
    std::string GetIdleName() const { return "daiji_" + GetId(); }

    std::string GetDesc() const override;
    bool IsOwn() const override;
    bool IsNew() const override;
    bool IsChosen() const override;
    bool IsInUse() const override;
    void RemoveNewTag() const override;

private:
    void Grant() const override;
    void Choose() const override;

    const ArtDieEffectCfg* dataCfg;
};

/// The shore on the player's half of a battle.
class ArtBattleScreenData final : public Cosmetic {
public:
    explicit ArtBattleScreenData(const ArtBattleScreenCfg& row)
        : Cosmetic(row, "BuyBattleScreen"), dataCfg(&row) {}

    const ArtBattleScreenCfg& GetDataCfg() const { return *dataCfg; }
    const Sprite* GetIcon() const;
    const Sprite* GetIconSmall() const;
    const Sprite* GetBattleSceneBg() const;

    std::string GetDesc() const override;
    bool IsOwn() const override;
    bool IsNew() const override;
    bool IsChosen() const override;
    bool IsInUse() const override;
    void RemoveNewTag() const override;

private:
    void Grant() const override;
    void Choose() const override;

    const ArtBattleScreenCfg* dataCfg;
};
