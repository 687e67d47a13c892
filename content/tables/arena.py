"""Arena seasons, ranks and computer opponents. The game server reads the same seasons."""

import cards
import equipment
import plan
from common import Prop, Quality, Reward, along, windows

SEASON_DAYS = 14
START_SCORE = 1000
SCORE_PER_RANK = 150
RANKS = 10
PASS_LEVELS = 100

# arena score: the island whose planned crew a robot of that score has
ROBOT_ISLANDS = {800: 6, START_SCORE: 11, 1600: 35, 2500: 80}
UNREACHABLE_SCORE = 1_000_000
# Robots stand this far apart, close enough that a placement robot is never much above its aim.
ROBOT_SCORE_STEP = 10
SLOTS = 4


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


def write_robots(out):
    scores = range(min(ROBOT_ISLANDS), max(ROBOT_ISLANDS) + 1, ROBOT_SCORE_STEP)
    for row_id, score in enumerate(scores, 1):
        island = along(ROBOT_ISLANDS, score)
        level, star = round(plan.level(island)), max(5, round(plan.stars(island)))
        power = plan.level_power(level) * plan.star_power(Quality.S, star)
        # Robots wear the gear that players of their island have, once it is given out.
        first_gear = min(equipment.FIRST_ISLAND.values())
        gear = ([equipment.grade_on(island) * 100 + slot for slot in range(1, SLOTS + 1)]
                if island >= first_gear else [])
        # A placement robot is found by the power of the player's captains, gear and all, so a
        # robot's row counts its gear too; else it would fight with more than it was picked for.
        worn = len(gear) * equipment.piece_power(equipment.grade_on(island)) if gear else 0
        out.row("PvPRobotsCfg", ID=row_id, level=level, star=star, power=power + worn,
                score=UNREACHABLE_SCORE if score == scores[-1] else score,
                hp=power * plan.HEALTH_PER_POWER, winScore=score, loasScore=score - 100,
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
