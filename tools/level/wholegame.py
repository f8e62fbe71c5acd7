"""What makes the building a game that can be finished and a new player able to
finish it: the way back down from the roof (the last source may be up there,
the bed is on floor 3), and the HUD's guide.

  Floor5/Ladder/Down            the hatch's lid on the roof: using it climbs back down
  Floor5/Ladder/RoofSide        where the climb down starts, beside the hatch on the roof
  Floor5/Ladder/UnderHatch      the top of the ladder under the hatch, looking down
  HUD/Guide                     PlayerGuide: goal line, noises left / way to bed, controls, floor, health
  HUD/Guide/Hurt                the red flash of a blow
  Sleep                         SleepingBuilding: the floors' ambience stops with the last source
  HUD/UseHint                   UseHint: "E: ring", "E: take", "locked - needs a key" under the crosshair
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


TOP_LEFT = dict(anchor=(0, 1), pivot=(0, 1))
WHITE = (1, 1, 1, 1)
PALE = (0.85, 0.92, 1, 1)


def guide():
    g = "HUD/Guide"
    labels = [
        ui("Goal", pos=(0, 150), size=(1100, 44), components=[text("", 30, (1, 0.9, 0.55, 1))]),
        ui("Left", pos=(24, -96), size=(620, 30), **TOP_LEFT, components=[text("", 22, WHITE, 0)]),
        ui("Floor", pos=(24, -128), size=(300, 28), **TOP_LEFT, components=[text("", 20, PALE, 0)]),
        ui("Health", pos=(24, -158), size=(300, 28), **TOP_LEFT, components=[text("", 20, (1, 0.6, 0.6, 1), 0)]),
        ui("Controls", anchor=(0.5, 0), pos=(0, 40), size=(1200, 32), components=[text("", 20, PALE)]),
    ]
    hurt = ui("Hurt", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image((0.8, 0, 0, 0))])
    return ui("Guide", children=[hurt] + labels, components=[component(
        "PlayerGuide", goal=ref(f"{g}/Goal", "Text"), left=ref(f"{g}/Left", "Text"),
        controls=ref(f"{g}/Controls", "Text"), floor=ref(f"{g}/Floor", "Text"),
        health=ref(f"{g}/Health", "Text"), hurt=ref(f"{g}/Hurt", "Image"), player=ref("Player", "PlayerAvatar"),
        floorHeight=FLOOR_HEIGHT, floors=max(FLOORS), bedFloor=START_FLOOR)])


def use_hint():
    return ui("UseHint", pos=(0, -44), size=(600, 30), components=[
        text("", 22, WHITE), component("UseHint", label=ref("HUD/UseHint", "Text"))])


def sleep():
    return obj("Sleep", components=[component(
        "SleepingBuilding", ambience=[ref(f"{floor_path(n)}/Soundscape") for n in FLOORS])])


def objects(layout):
    return [ladder_down(), obj("HUD", children=[guide(), use_hint()]), sleep()]
