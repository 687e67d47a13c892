"""The three costumes of the people who stroll over the bridges, and two who talk by the fire."""

COSTUMES = {"guangtou": "monk", "lvmao": "archer", "nongmin": "child"}
GOSSIPS = ("pirate", "granny")

CHAT = """clip {names} from idle
  arm rot 10 48 20 56 10 repeat 2
  head rot 0 6 -3 5 0 repeat 3
  body rot 0 -3 0 repeat 2
"""


def skeletons():
    for costume, folk in COSTUMES.items():
        yield f"MapObjects/{costume}", (
            f"use Folk/{folk}\nclip {costume}zhengzou,{costume}beizou from walk\n"
            + CHAT.format(names=f"{costume}zhengliaotian,{costume}beiliaotian"))
    for folk in GOSSIPS:
        yield f"MapObjects/gossip_{folk}", f"use Folk/{folk}\n" + CHAT.format(names="chat")
