"""The activities: the beginner task lines, with their windows and the rewards of their steps."""

from typing import NamedTuple

from common import FIRST_MONDAY, LAST_SECOND, Prop, Reward, big

# Activities' own step rewards, numbered apart from the island tasks' rewards.
FIRST_REWARD_ID = 90001

# Task kinds of TaskTypeCfg.csv that the steps count.
RECRUIT = 601
LADDER = 502
COLLECT_RUM = 1002


class Step(NamedTuple):
    kind: int
    amount: int
    reward: Reward


class Beginner(NamedTuple):
    """An activity of task lines, offered on the islands from `first` to `last`."""

    id: str
    icon: str
    first: int
    last: int
    days: int
    claim_days: int
    # line order: (the island from which the line opens, its steps)
    lines: dict


BEGINNERS = [
    Beginner("beginner1", "compass", 4, 12, 7, 2, {
        1: (4, [Step(RECRUIT, 2, Reward(Prop.Diamond, 30)),
                Step(RECRUIT, 5, Reward(Prop.NormalTicket, 2)),
                Step(RECRUIT, 10, Reward(Prop.PremiumTicket, 1))]),
        2: (4, [Step(LADDER, 3, Reward(Prop.Rum, 300)),
                Step(LADDER, 8, Reward(Prop.Rum2Hour, 1)),
                Step(LADDER, 15, Reward(Prop.Diamond, 60))]),
        3: (5, [Step(COLLECT_RUM, 3, Reward(Prop.Coin1Hour, 1)),
                Step(COLLECT_RUM, 8, Reward(Prop.Diamond, 40)),
                Step(COLLECT_RUM, 15, Reward(Prop.ShardBox, 1))]),
    }),
    Beginner("beginner2", "spyglass", 6, 20, 10, 2, {
        1: (6, [Step(RECRUIT, 8, Reward(Prop.Rum2Hour, 1)),
                Step(RECRUIT, 20, Reward(Prop.PremiumTicket, 2)),
                Step(RECRUIT, 40, Reward(Prop.SShard, 5))]),
        2: (6, [Step(LADDER, 10, Reward(Prop.Coin2Hour, 1)),
                Step(LADDER, 25, Reward(Prop.Diamond, 80)),
                Step(LADDER, 45, Reward(Prop.ShardBox, 2))]),
    }),
]


def write_beginners(out, reward_id):
    for activity in BEGINNERS:
        # A beginner's lines are open to everyone who reaches their islands, in any year.
        out.row("ActivityCfg", id=activity.id, type="beginner", unlockStage=activity.first,
                maxStage=activity.last, startTime=FIRST_MONDAY, endTime=LAST_SECOND,
                durationDay=activity.days, afterDay=activity.claim_days, group=activity.id,
                name=f"activity_{activity.id}_name", icon=activity.icon)
        for order, (island, steps) in activity.lines.items():
            for n, step in enumerate(steps, 1):
                out.row("ActivityTaskCfg", id=int(activity.id[-1]) * 1000 + order * 100 + n,
                        group=activity.id, order=order, unlockStage=island, task=step.kind,
                        task_param=big(step.amount), task_reward=reward_id(step.reward))


def generate(out):
    reward_ids = {}

    def reward_id(reward):
        if reward not in reward_ids:
            reward_ids[reward] = FIRST_REWARD_ID + len(reward_ids)
            out.row("RewardCfg", ID=reward_ids[reward], **reward.cells())
        return reward_ids[reward]

    write_beginners(out, reward_id)
