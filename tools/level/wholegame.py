"""What makes the building a game that can be finished: the way back down from
the roof (the last source may be up there, the bed is on floor 3).

  Floor5/Ladder/Down            the hatch's lid on the roof: using it climbs back down
  Floor5/Ladder/RoofSide        where the climb down starts, beside the hatch on the roof
  Floor5/Ladder/UnderHatch      the top of the ladder under the hatch, looking down
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

HERE = "Floor5/Ladder"


def ladder_down():
    """The roof's ladder is the same climb the other way: from beside the hatch,
    through it, to the ladder's foot in the corridor."""
    lid = 0.06
    return obj("Floor5", children=[obj("Ladder", children=[
        obj("RoofSide", (0, FLOOR_HEIGHT + 0.05, 0.9)),
        obj("UnderHatch", (0, FLOOR_HEIGHT - 1.8, -0.35), rot=(70, 0, 0)),
        obj("Down", (0, FLOOR_HEIGHT + lid / 2, 0.3), mesh=mesh("box", (0.9, lid, 0.9), (0.35, 0.35, 0.38, 1)),
            collider={"shape": "box", "size": [0.9, lid, 0.9]},
            components=[component("LadderUp", cam=ref("Player/CameraPivot", "PlayerCamera"),
                                  player=ref("Player", "Transform"), ladCurve=[[0, 0], [1, 1]],
                                  plA=ref(f"{HERE}/RoofSide", "Transform"),
                                  plB=ref(f"{HERE}/UnderHatch", "Transform"),
                                  plC=ref(f"{HERE}/Foot", "Transform"), source=ref(f"{HERE}/Feet", "AudioSource"),
                                  step=["sounds/ladder_step1.wav", "sounds/ladder_step2.wav"])]),
    ])])


def objects(layout):
    return [ladder_down()]
