"""What the actors of content/skeletons/Buildings/cast.txt hold, wear and throw."""

from ._props import *


def ball(d):
    heap(d, [IRON], 19, 1)


def plate(d):
    d.detail(oval(0, 4, 32, 10), STEEL)


def apple(d):
    d.detail("M2 24Q6 40 18 36Q14 24 2 24Z", GREEN)
    heap(d, [RED], 14, 1)


def arrow(d):
    d.tube("M-60 0L0 0", PINE, 3)
    d.shape("M-4 -8L14 0L-4 8Z", STEEL, 2.5)
    d.shape("M-46 0L-56 9L-68 9L-60 0L-68 -9L-56 -9Z", RED, 2.5)


def barbell(d):
    d.tube("M-66 0L66 0", STEEL, 5)
    for x in (-66, 66):
        with d.at(x, -22):
            heap(d, [IRON], 22, 1)


def bowl(d):
    put(d, heap, 0, 8, [GOLD], 6, 2)
    d.detail("M-22 16Q-18 0 0 0Q18 0 22 16Z", WOOD)


def ticket(d):
    d.detail(rect(-16, -10, 32, 20), LAMP)
    d.wash(star(0, 0, 7), RED)


def rod(d):
    d.line("M104 74Q118 20 112 -110", WHITE, 2.5)
    d.tube("M-8 -8Q40 60 104 74", PINE, 3)
    d.detail(oval(112, -110, 7), RED)


def hole(d):
    d.detail(oval(0, 0, 52, 19), darker(EARTH, 0.2))
    d.detail(oval(0, 2, 38, 12), DARK)


def alarm(d):
    d.tube("M0 18L0 42M0 0L0 1", RED, 8)


def heart(d):
    d.detail("M0 0C-34 22 -14 46 0 28C14 46 34 22 0 0Z", PINK)


HAND_PROPS = [alarm, apple, arrow, ball, barbell, barrel, bowl, heart, hole, plate, roast, rod, sword, tankard, ticket]
