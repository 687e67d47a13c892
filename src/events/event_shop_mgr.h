#pragma once

#include <memory>
#include <vector>

#include "rewards/recruit/recruit.h"

struct EventShopVo;

/// A recruitment pool of an event's shop. Its free box comes back every two hours, up to ten times
/// an event day, and the days count from the event's start rather than from midnight.
class EevntShopRecruit : public Recruit {
public:
    static constexpr int freeInterval = 7200;

    std::string GetName() const override;
    std::string GetDesc() const override;
    const Sprite* GetIcon() const override { return nullptr; }
    int GetFreeNum() const override;
    bool IsCanFreeRecruit() const override;

protected:
    void ResetRefreshCountDown() override;
};

/// The recruitment pools that an event's shop sells, by pool id.
class EevntShopMgr : public ModelBase {
public:
    static constexpr int FreeResetMaxCount = 10;

    void Init(EventShopVo& vo, std::string_view eventType);
    void TickPerSecond();
    void Clear() { shopRecruits.clear(); }

    const std::vector<std::shared_ptr<EevntShopRecruit>>& ShopRecruits() const {
        return shopRecruits;
    }
    bool HasRecruitDatas() const { return !shopRecruits.empty(); }
    bool HasCanOpenFreeBox() const;

private:
    EventShopVo* dataVo = nullptr;
    std::vector<std::shared_ptr<EevntShopRecruit>> shopRecruits;
};
