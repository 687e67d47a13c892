"""A skeleton for every captain and townsperson: their own joints, with the shared clips."""

from Captains._cast import CAPTAINS, TOWNSFOLK


def skeletons():
    for troupe in (CAPTAINS, TOWNSFOLK):
        for key, figure in troupe.figures():
            yield troupe.skeleton.format(key), troupe.skeleton_text(key, figure)
