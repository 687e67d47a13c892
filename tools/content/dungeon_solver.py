"""Plays a dungeon level in every order of rooms, by the game's own arithmetic, to prove that it can
be won.

A level's text lists rooms separated by "-"; a room lists its slots separated by ";", the one
nearest its far end first, and holds "l;" or ";l" when it is locked. A slot is an actor's id, with
"=" and a number for anything but a key. The hero walks each room from the door to the far end.
"""

import struct

LOCK_MARKS = ("l;", ";l")


def single(value):
    """The nearest single-precision number, as the game counts."""
    return struct.unpack("f", struct.pack("f", value))[0]


def parse_room(text):
    locked = any(mark in text for mark in LOCK_MARKS)
    for mark in LOCK_MARKS:
        text = text.replace(mark, "")
    slots = []
    for part in text.split(";"):
        actor, _, value = part.partition("=")
        slots.append((actor.strip(), single(float(value)) if value else 0.0))
    return locked, list(reversed(slots))


def parse_level(text):
    return [parse_room(room) for room in text.split("-")]


def meet(kind, actor, value, score, key):
    """The hero's score and key after one actor, or None when the hero falls."""
    if kind == "key":
        return score, True
    if kind == "equip":
        return score + int(value), key
    if kind == "gear":
        return int(single(value * single(score))), key
    if kind in ("enemy", "trap"):
        if value > score:
            return None
        # The new score is cut, not the number: a trap of 2.5 leaves 21 of 24.
        return int(score + value if kind == "enemy" else score - value), key
    # Anything else is passed by, as an empty slot.
    return score, key


def visit(room, kinds, score, key):
    for actor, value in room:
        met = meet(kinds.get(actor), actor, value, score, key)
        if met is None:
            return None
        score, key = met
    return score, key


def solve(score, text, kinds):
    """An order of rooms (numbered from 0) that wins, or None. `kinds` maps actor ids to types."""
    rooms = parse_level(text)
    seen = set()

    def search(cleared, score, key):
        if cleared == (1 << len(rooms)) - 1:
            return []
        if (cleared, score, key) in seen:
            return None
        seen.add((cleared, score, key))
        for index, (locked, room) in enumerate(rooms):
            if cleared >> index & 1 or (locked and not key):
                continue
            after = visit(room, kinds, score, key and not locked)
            if after is not None:
                rest = search(cleared | 1 << index, *after)
                if rest is not None:
                    return [index, *rest]
        return None

    return search(0, score, False)
