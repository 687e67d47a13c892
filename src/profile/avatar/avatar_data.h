#pragma once

#include "config/profile_tables.h"
#include "profile/cosmetic.h"

struct SkeletonData;
struct Sprite;

/// A captain's head, worn as the player's portrait.
class AvatarData final : public CosmeticOf<AvatarCfg> {
public:
    AvatarData(const AvatarCfg& row, OwnedLooks& owned) : CosmeticOf(row, owned, "BuyAvatar") {}

    const Sprite* GetIcon() const;

    std::string GetDesc() const override;
    bool IsChosen() const override;

private:
    void Choose() const override;
};

/// The decoration around a portrait: a picture, or a skeleton with the clips "idle" and "play".
class AvatarFrameData final : public CosmeticOf<AvatarFrameCfg> {
public:
    AvatarFrameData(const AvatarFrameCfg& row, OwnedLooks& owned)
        : CosmeticOf(row, owned, "BuyAvatarFrame") {}

    const Sprite* GetIcon() const;
    const SkeletonData* GetIconSkeleton() const;

    bool IsChosen() const override;

private:
    void Choose() const override;
};
