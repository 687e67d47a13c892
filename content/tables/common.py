"""What all generator scripts share: the game's numbers by name, the design sheets, rounding."""

import math
from datetime import datetime, timezone
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

from sources import LANGUAGES, Faults, read_rows

MINUTE, HOUR, DAY = 60, 3600, 86400

Quality = IntEnum("Quality", "C B A S SS")
Country = IntEnum("Country", "UK Spain Netherlands")
Manager = IntEnum("Manager", "Function Economy Military")


class Prop(IntEnum):
    Diamond = 1002
    Rum = 1003
    EquipExp = 1004
    TalentCoin = 1006
    Coin1Hour = 1101
    Coin2Hour = 1102
    Coin4Hour = 1103
    Rum1Hour = 1201
    Rum2Hour = 1202
    Rum4Hour = 1203
    Rum8Hour = 1205
    NormalTicket = 1301
    PremiumTicket = 1302
    SelectTicket = 1303
    FeaturedTicket = 1304
    CoinSeconds = 1401
    SShard = 100001
    AnyShard = 100002
    AShard = 100009
    CardShard = 110001
    SSShard = 110002
    Card = 120001
    Skin = 120002
    Equip = 130001
    Box = 140001
    ShardBox = 200001
    SSShardBox = 200002
    Vip = 400001
    AvatarFrame = 1000002
    DieEffect = 1000003
    BattleScreen = 1000004


class Reward(NamedTuple):
    prop: Prop
    amount: float
    param: int = 0

    def cells(self):
        return {"propId": self.prop, "num": big(self.amount), "param": self.param}


def any_card(quality, country=0, manager=0):
    """The code that stands for a random captain of that kind."""
    return 1_000_000_000 + country * 100 + manager * 10 + quality


def sheet(name):
    faults = Faults()
    rows = list(read_rows(Path(__file__).parent / "design" / f"{name}.csv", faults))
    faults.exit_if_any()
    return rows


def texts(row, prefix=""):
    return [row[prefix + language] for language in LANGUAGES]


def tidy(value, digits=3):
    """Rounded to a figure that reads well as a price: whole, and of few digits."""
    return max(1, round(float(f"{value:.{digits}g}")))


def big(value):
    """A cell that the game reads as a big number."""
    return f"{value:.10g}" if value < 1e9 else f"{value:.4g}".replace("+", "")


def along(points, x):
    """Follows straight lines through {x: y}, and carries on past the last point."""
    xs = sorted(points)
    right = next((i for i in range(1, len(xs)) if x <= xs[i]), len(xs) - 1)
    x0, x1 = xs[right - 1], xs[right]
    return points[x0] + (points[x1] - points[x0]) * (max(x, xs[0]) - x0) / (x1 - x0)


def along_ratio(points, x):
    """The same for figures that grow by factors."""
    return math.exp(along({key: math.log(y) for key, y in points.items()}, x))


# Schedules hold 64-bit UTC seconds. They are written out to the end of 2101, so that a game started
# at any time up to 2100 has a year of windows ahead of it.
FIRST_MONDAY = int(datetime(2020, 1, 6, tzinfo=timezone.utc).timestamp())
LAST_SECOND = int(datetime(2102, 1, 1, tzinfo=timezone.utc).timestamp()) - 1


def windows(every_days, open_days=None):
    """Numbered time windows from 2020 to the end of the schedules."""
    for number, start in enumerate(range(FIRST_MONDAY, LAST_SECOND, every_days * DAY), 1):
        end = min(start + (open_days or every_days) * DAY, LAST_SECOND)
        yield number, {"startTime": start, "endTime": end}
