#pragma once

#include "config/profile_tables.h"
#include "profile/cosmetic.h"

struct SkeletonData;
struct Sprite;

/// A captain's head, worn as the player's portrait.
class AvatarData final : public Cosmetic {
public:
    explicit AvatarData(const AvatarCfg& row) : Cosmetic(row, "BuyAvatar"), dataCfg(&row) {}

    const AvatarCfg& GetDataCfg() const { return *dataCfg; }
    const Sprite* GetIcon() const;

    std::string GetDesc() const override;
    bool IsOwn() const override;
    bool IsNew() const override;
    bool IsChosen() const override;
    void RemoveNewTag() const override;

private:
    void Grant() const override;
    void Choose() const override;

    const AvatarCfg* dataCfg;
};

/// The decoration around a portrait: a picture, or a skeleton with the clips "idle" and "play".
class AvatarFrameData final : public Cosmetic {
public:
    explicit AvatarFrameData(const AvatarFrameCfg& row)
        : Cosmetic(row, "BuyAvatarFrame"), dataCfg(&row) {}

    const AvatarFrameCfg& GetDataCfg() const { return *dataCfg; }
    const Sprite* GetIcon() const;
    const SkeletonData* GetIconSkeleton() const;

    std::string GetDesc() const override;
    bool IsOwn() const override;
    bool IsNew() const override;
    bool IsChosen() const override;
    void RemoveNewTag() const override;

private:
    void Grant() const override;
    void Choose() const override;

    const AvatarFrameCfg* dataCfg;
};
