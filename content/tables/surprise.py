"""The boxes that the flying boat carries over the island."""

from common import MINUTE, Reward

RUM_MINUTES = 1402  # seconds of the ladder's rum, at the rate of the day
TALENT_COIN = 1006  # what the captains' talents are bought with
PREMIUM_TICKET = 1302

# box: (quality, icon, what it may hold, each as likely as the others)
BOXES = {
    1000024: (2, "box_wood", [Reward(RUM_MINUTES, 10 * MINUTE), Reward(RUM_MINUTES, 15 * MINUTE),
                              Reward(RUM_MINUTES, 20 * MINUTE)]),
    1000309: (3, "box_wood", [Reward(TALENT_COIN, 30), Reward(TALENT_COIN, 50), Reward(TALENT_COIN, 80)]),
    1000043: (4, "box_gold", [Reward(PREMIUM_TICKET, 1)]),
}


def generate(out):
    for box_id, (quality, icon, contents) in BOXES.items():
        pool = f"box{box_id}"
        out.row("BoxPropCfg", ID=box_id, groupType=pool, rewardGroup=1, quality=quality, icon=icon)
        for n, reward in enumerate(contents):
            out.row("BoxPropRewardCfg", ID=box_id * 100 + n, type=pool, group=1, weight=1,
                    unlockStreet=1, **reward.cells())
