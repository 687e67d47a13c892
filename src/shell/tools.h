#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/ordered_map.h"
#include "base/random.h"
#include "engine/animation/tween.h"

class Node;
class Owner;
enum class Contry;
enum class FuncType;

enum class Dir { None, Left, Right, Up, Down };

/// The helpers that every feature calls: the calendar, numbers and times as they are shown, chance,
/// and the few things asked of the device. Each group has a source file of its own in tools/.
class Tools {
public:
    // The calendar. Times are whole seconds since 1970, and everything resets at 00:00 UTC.
    static int64_t GetSystemTimeInSeconds();
    static int64_t GetSystemTimeMS();
    static int64_t GetDailyResetTimeInSeconds();
    /// The next Monday; on a Monday, the one after.
    static int64_t GetWeekResetTimeInSeconds();
    static int64_t GetMouthResetTimeInSeconds();
    /// The UTC day as "2026_352".
    static std::string GetDateKey();
    /// Of the local day, with the zone taken in whole hours.
    static int64_t GetDayBeginTimeInSeconds(int64_t time);
    static int64_t GetDayEndTimeInSeconds(int64_t time);
    /// Whole days, not seconds.
    static int GetDaySpanInSeconds(int64_t time1, int64_t time2);
    /// Less than 24 hours apart, whatever the dates.
    static bool IsSomeDay(int64_t time1, int64_t time2);
    /// Whether time1 is two days or more after time2, both counted in units of 100 ns.
    static bool IsOneDay(int64_t time1, int64_t time2);
    /// Until tomorrow at that local hour.
    static int64_t GetTimeLeftTodayTimeMS(int hour);
    static int GetDayOfYear();
    static int GetYear();

    /// Kill the handle to cancel the call. It also dies with its owner.
    static Tween DelayTime(Owner* owner, float delayTime, std::function<void()> cb) {
        return Tweens::Delay(owner, delayTime, std::move(cb));
    }

    // Numbers as shown: from 1000 on, four digits and a unit ("1.500M", "12.34aa").
    static std::string ToDisplayUnit(const BigDouble& target);
    static std::string ToDisplayUnit(double target);
    /// Below 1000, always with two decimals.
    static std::string ToDisplayUnit(float target);
    static std::string ToDisplayUnit(int64_t target);
    static std::string ToDisplayUnit(int target) { return ToDisplayUnit(int64_t{target}); }

    // Durations and dates as shown.
    /// "05:07", "01:02:03", or from one day on "1d:01:01" without the seconds.
    static std::string FormatTime(int64_t seconds, bool showHour = false);
    static std::string ToTimeHMS(int64_t target) { return FormatTime(target, true); }
    /// The two largest units: "1d 0h", "2h 5m", "1m 1s", "9s"; nothing for 0.
    static std::string FormatTimeDayMinuteSecDesc(int64_t seconds);
    static std::string ToTimeDH(int64_t target) { return FormatTimeDayMinuteSecDesc(target); }
    /// "51:00:00" below three days.
    static std::string FormatTimePvp(int64_t seconds);
    /// How long ago a player was last seen.
    static std::string FormatOnlineTime(int64_t timestamp);
    static std::string FormatDateTimeYMDHMS(int64_t timeStamp);
    static std::string FormatDateTimeMDHM(int64_t timeStamp);

    // Texts and names.
    static std::string SetColor(const std::string& content, const std::string& strHex);
    static std::string NonBreakingSpace(const std::string& strText);
    static std::string StringFormat(std::string strDesc, const std::vector<std::string>& datas);
    static std::string GetContryName(Contry contry);
    static std::string GetFuncName(FuncType funcType);

    // Texts that come from outside. None means that the text is malformed.
    static std::optional<OrderedMap<std::string, std::string>> ParseStringCfg(
        const std::string& cfg, char itemSep, char keyValueSep);
    static std::optional<std::string> ParseReferUrlInviteId(const std::string& referUrl);
    static std::string CompressGzip(const std::string& input);
    static std::optional<std::string> DecompressGzip(const std::string& input);

    // A filter code ends in three digits: country, manager type, quality. 0 stands for any.
    static int GetContryBySpecialId(int id) { return id / 100 % 10; }
    static int GetTypeBySpecialId(int id) { return id / 10 % 10; }
    static int GetQulityBySpecialId(int id) { return id % 10; }

    /// What a player quotes when asking for support.
    static std::string GetToken(int64_t uid);

    // The battles' own generator. Replays depend on every digit of it.
    static void SetCostomRandSeed(int64_t seed) { randSeed = static_cast<double>(seed); }
    /// From 0 to 1 inclusive, with four decimals.
    static double CostomRandom();

    // General chance.
    static int GetRandomIndex(const std::vector<int>& weightArr);
    template <class T>
    static void Shuffle(std::vector<T>& arr) {
        for (size_t i = 0; i + 1 < arr.size(); ++i) {
            const auto other =
                static_cast<size_t>(Random::Value() * static_cast<float>(arr.size()));
            std::swap(arr[i], arr[other]);
        }
    }
    static Dir RandomOneOtherDir(Dir dir);
    static Dir Inversed(Dir dir);

    // The device.
    static void Vibrate();
    static std::string GetDeviceID();
    static bool IsNoNetwork();
    /// Only quits; the player's next start reloads everything.
    static void ResartApp();
    static void Quit();
    /// How much wider than 16:9 the screen is.
    static float GetOthoSizeScale();
    static void SetGameObjectWithGray(Node* obj, bool isGray);

private:
    static std::string FormatUnit(const BigDouble& number);

    static inline double randSeed = 0;
};
