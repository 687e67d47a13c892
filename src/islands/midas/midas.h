#pragma once

#include "islands/midas/midas_vo.h"
#include "shell/model_base.h"

/// The countdown of the production doubling that adverts buy, two hours at a time.
class Midas : public ModelBase {
public:
    struct Event {
        static constexpr EventKey LeftTimeChange = "LeftTimeChange";
        static constexpr EventKey CountDownEnded = "CountDownEnded";  ///< bool true
        static constexpr EventKey CountDownStart = "CountDownStart";
    };

    void Init(std::shared_ptr<MidasVo> vo);
    /// Sets the countdown by the clock again, without announcing it.
    void ResetLeftTime();
    /// Seconds to go; it counts on below zero.
    int64_t LeftTime() const { return leftTime; }
    void SetLeftTime(int64_t seconds);
    bool IsRunning() const { return leftTime >= 1; }
    /// Whether a whole advert's time still fits under the limit.
    bool HasRoomForAdvert() const;
    /// How full the countdown is, from 0 to 1.
    float ShareOfLimit() const;
    void AddLeftTime();

private:
    std::shared_ptr<MidasVo> midasVo;
    int64_t leftTime = 0;
};
