#pragma once

#include <cstdint>

struct UserVo;

/// What a record keeps of a device clock that ran ahead of the game server's. Once the server's
/// time decides, the days that the device had reached never were: a daily reset due on one of
/// them, or a moment stamped on one (the last save, the last draw, the island's last payment),
/// would shut the player out until the server's calendar reached it. So those come back to the
/// server's time, and every daily gift is due again from the server's next midnight at the latest.
/// Windows that were bought or offered (a VIP card, an event) keep their ends.
namespace TimeAhead {
void BringBack(UserVo& record, int64_t serverNow);
}  // namespace TimeAhead
