"""The conquest: its weekly windows, its twenty levels' goals, clocks and star rewards, and the
chests of its star track.

The maps themselves are `content/conquest/LevelNN.xml`; a test plays each one with the game's own
bot and fails on a level that cannot be won with all three stars.
"""

from common import Prop, windows

EVERY_DAYS = 7
OPEN_DAYS = 5

# Goals: "1-n" win within n seconds, "2" own every castle, "3-n-l" own n castles of level l or
# more, "4-n" lose at most n castles. (goals, seconds on the clock)
LEVELS = [
    # Send troops, then send from two castles at once.
    ("1-60;2;4-0", 120),
    # Raise a castle with a double tap.
    ("1-90;3-1-2;4-0", 150),
    # From here on the enemy moves.
    ("1-100;2;4-0", 180),
    ("1-120;2;4-1", 180),
    # Towers shoot at passing tanks.
    ("1-120;3-2-2;4-1", 210),
    ("1-150;2;4-1", 240),
    ("1-150;3-2-3;4-2", 240),
    ("1-180;2;4-2", 270),
    ("1-180;3-3-2;4-2", 270),
    ("1-200;2;4-2", 300),
    ("1-200;3-2-3;4-2", 300),
    ("1-220;2;4-2", 330),
    ("1-220;3-3-3;4-2", 330),
    ("1-240;2;4-3", 360),
    ("1-240;3-2-4;4-3", 360),
    ("1-260;2;4-4", 390),
    ("1-260;3-3-3;2", 390),
    ("1-400;2;3-2-2", 600),
    ("1-300;3-2-3;2", 450),
    ("1-300;2;3-3-2", 480),
]

# The first star's reward is free; the second's and third's need the window's token.
FIRST = [(Prop.Coin1Hour, 1), (Prop.Rum1Hour, 1), (Prop.NormalTicket, 1), (Prop.Coin2Hour, 1),
         (Prop.Rum2Hour, 1)]
SECOND = [(Prop.AShard, 5), (Prop.Rum4Hour, 1), (Prop.NormalTicket, 2), (Prop.Coin4Hour, 1)]
THIRD = [(Prop.PremiumTicket, 1), (Prop.SShard, 5), (Prop.Rum8Hour, 1)]
# The star track: the stars of a window that open each chest, and what it holds. The first comes
# with a first level won outright; the last asks for every star of the ladder.
CHESTS = [(3, Prop.NormalTicket, 2), (15, Prop.Coin4Hour, 2), (30, Prop.PremiumTicket, 1),
          (45, Prop.SShard, 10), (60, Prop.PremiumTicket, 3)]
# Levels whose success offers to double the first star's reward for an advert.
DOUBLED = {3, 6, 9, 12, 15, 18}


def generate(out):
    for number, window in windows(EVERY_DAYS, OPEN_DAYS):
        out.row("ActivityOcupyStageCfg", ID=number, **window)
    for level, (stars, seconds) in enumerate(LEVELS, 1):
        (prop1, num1) = FIRST[(level - 1) % len(FIRST)]
        (prop2, num2) = SECOND[(level - 1) % len(SECOND)]
        (prop3, num3) = THIRD[(level - 1) % len(THIRD)]
        # Later levels pay more of the same.
        scale = 1 + (level - 1) // 5
        out.row("OcupyStageCfg", ID=level, level=level, stars=stars, time=seconds,
                propId1=prop1, num1=num1 * scale, propId2=prop2, num2=num2 * scale,
                propId3=prop3, num3=num3 * scale, isDouble=int(level in DOUBLED))
    for number, (stars, prop, amount) in enumerate(CHESTS, 1):
        out.row("OcupyStarRewardCfg", ID=number, stars=stars, propId=prop, num=amount)
