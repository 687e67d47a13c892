"""Arena seasons, ranks and computer opponents. The game server reads the same seasons."""

import cards
import equipment
import plan
from common import Prop, Quality, Reward, along, along_ratio, windows

SEASON_DAYS = 14
START_SCORE = 1000
SCORE_PER_RANK = 150
RANKS = 10
PASS_LEVELS = 100

# arena score: the island whose planned crew a robot of that score has
ROBOT_ISLANDS = {800: 6, START_SCORE: 11, 1600: 35, 2500: 80}
UNREACHABLE_SCORE = 1_000_000
# A robot's captains have at least this many stars.
MIN_ROBOT_STAR = 5
SLOTS = 4
# Of the four pieces, the weapon and the ring add power; clothing and the necklace add health.
POWER_PIECES = 2


def pass_rewards(level):
    """A level's free reward and the pass holder's. Both go straight into the bag, so both are
    bag props."""
    if level % 10 == 0:
        return Reward(Prop.PremiumTicket, 1), Reward(Prop.PremiumTicket, 3)
    if level % 5 == 0:
        return Reward(Prop.NormalTicket, 1), Reward(Prop.PremiumTicket, 1)
    if level % 2 == 0:
        return Reward(Prop.Coin1Hour, 1), Reward(Prop.Coin4Hour, 1)
    return Reward(Prop.Rum1Hour, 1), Reward(Prop.Rum4Hour, 1)


def write_ranks(out):
    for rank in range(1, RANKS + 1):
        tier, step = divmod(rank - 1, 2)
        floor = START_SCORE + SCORE_PER_RANK * (rank - 1)
        out.row("PvPRankCfg", ID=rank, name=f"arena_rank_{tier + 1}", rarity=tier + 1,
                title="I" * (step + 1), subLevel=step + 1, score=floor if rank > 1 else 0,
                seasonRewardDiamons=100 * rank, seasonRewardKeyType=Prop.PremiumTicket,
                seasonRewardKeyCount=rank)
        prizes = [(Prop.Diamond, 20 * rank), (Prop.NormalTicket, 2), (Prop.PremiumTicket, 1 + tier)]
        for n, (prop, amount) in enumerate(prizes, 1):
            out.row("PvPScoreRewardCfg", ID=3 * (rank - 1) + n, score=floor + n * 45,
                    rewardType=prop, rewardCount=amount)


def worn_gear(island):
    """The pieces that players of the island wear, once they are given out, and the power that
    they add."""
    if island < min(equipment.FIRST_ISLAND.values()):
        return [], 0
    grade = equipment.grade_on(island)
    pieces = [grade * 100 + slot for slot in range(1, SLOTS + 1)]
    return pieces, POWER_PIECES * equipment.piece_power(grade)


def planned_power(island):
    """A captain of the island's planned crew as an S captain, gear and all."""
    star = max(MIN_ROBOT_STAR, plan.stars(island))
    return plan.level_power(plan.level(island)) * plan.star_power(Quality.S, star) + worn_gear(island)[1]


def least_level(power, per_level, worn):
    """The lowest level at which a captain of these stars and gear is at least this strong."""
    low, high = 1, 2 * plan.MAX_LEVEL
    while low < high:
        middle = (low + high) // 2
        if plan.level_power(middle) * per_level + worn >= power:
            high = middle
        else:
            low = middle + 1
    return low


def robot_captain(power, island):
    """The weakest captain, of whole levels and about the island's stars, that is at least this
    strong. A star more for a few levels less comes far closer than levels alone, which keeps a
    robot within a step or two in a hundred of the strength it was picked for."""
    gear, worn = worn_gear(island)
    planned = max(MIN_ROBOT_STAR, round(plan.stars(island)))
    best = None
    for star in range(max(MIN_ROBOT_STAR, planned - 1), planned + 2):
        per_level = plan.star_power(Quality.S, star)
        level = least_level(power, per_level, worn)
        captain = (plan.level_power(level) * per_level + worn, level, star, gear, worn)
        if best is None or captain[0] < best[0]:
            best = captain
    return best


def write_robots(out):
    """A robot for every arena score, kept where it is stronger than the one below. Placement picks
    the first robot at least as strong as it wants, so the strength grows smoothly from score to
    score and steps between whole levels and stars only: through the rounded levels, the stars and
    the gear handed out at once, it would leap, and a newcomer would meet far more than the aim."""
    scores = range(min(ROBOT_ISLANDS), max(ROBOT_ISLANDS) + 1)
    aims = {score: planned_power(island) for score, island in ROBOT_ISLANDS.items()}
    robots = []
    for score in scores:
        island = along(ROBOT_ISLANDS, score)
        power, level, star, gear, worn = robot_captain(along_ratio(aims, score), island)
        if not robots or power > robots[-1][1]:
            robots.append((score, power, level, star, gear, worn))
    for row_id, (score, power, level, star, gear, worn) in enumerate(robots, 1):
        out.row("PvPRobotsCfg", ID=row_id, level=level, star=star, power=power,
                score=UNREACHABLE_SCORE if row_id == len(robots) else score,
                hp=(power - worn) * plan.HEALTH_PER_POWER, winScore=score, loasScore=score - 100,
                equips1=gear, equips2=gear, equips3=gear)
    for score in (1200, 1600, 2000, UNREACHABLE_SCORE):
        island = round(along(ROBOT_ISLANDS, min(score, max(ROBOT_ISLANDS))))
        out.row("RobotSkinCfg", ID=score, RankList=[max(11, island - 15), island], frameIcon=1,
                headIcon=cards.ids(Quality.A if score < 1600 else Quality.S))


def generate(out):
    for number, window in windows(SEASON_DAYS):
        out.row("PvPSessionsCfg", ID=number, battlePassRewardGroup=1, **window)
    for level in range(1, PASS_LEVELS + 1):
        free, bought = pass_rewards(level)
        out.row("PvPTokenRewardCfg", ID=level, group=1, level=level, tokenScore=3 * level,
                rewardType=free.prop, rewardCount=free.amount, tokenRewardType=bought.prop,
                tokenRewardCount=bought.amount)
    write_ranks(out)
    write_robots(out)
