#pragma once

#include "base/fields.h"
#include "rewards/recruit/recruit_vo.h"
#include "shop/daily/daily_shop_vo.h"

/// The saved state of the shop page: the recruitment pools and the daily shop.
struct ShopOv {
    RECORD(ShopOv);
    std::vector<std::shared_ptr<RecruitVo>> FIELD(recruitVos);
    DailyShopVo FIELD(dailyShopVo);
};
