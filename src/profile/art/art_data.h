#pragma once

#include "config/profile_tables.h"
#include "profile/cosmetic.h"

struct SkeletonData;
struct Sprite;

/// How the fighters that the player beats leave the field.
class ArtDieEffectData final : public CosmeticOf<ArtDieEffectCfg> {
public:
    ArtDieEffectData(const ArtDieEffectCfg& row, OwnedLooks& owned)
        : CosmeticOf(row, owned, "BuyDieEffect") {}

    const Sprite* GetIcon() const;
    const SkeletonData* GetSkeletonRes() const;
    /// The clip for battles, and the one for previews.
    std::string GetAnimationName() const { return "animation_" + GetId(); }
    std::string GetIdleName() const { return "daiji_" + GetId(); }

    bool IsChosen() const override;
    bool IsInUse() const override;

private:
    void Choose() const override;
};

/// The shore on the player's half of a battle.
class ArtBattleScreenData final : public CosmeticOf<ArtBattleScreenCfg> {
public:
    ArtBattleScreenData(const ArtBattleScreenCfg& row, OwnedLooks& owned)
        : CosmeticOf(row, owned, "BuyBattleScreen") {}

    const Sprite* GetIcon() const;
    const Sprite* GetIconSmall() const;
    const Sprite* GetBattleSceneBg() const;

    bool IsChosen() const override;
    bool IsInUse() const override;

private:
    void Choose() const override;
};
