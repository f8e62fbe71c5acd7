"""The hub of the game, the score and its HUD, the noisy props that count as
noise sources, the way out (the bed) and the end screen."""

from layout import *  # noqa: F403

HUD_TEXT = (1, 1, 1, 1)
TOP_LEFT = (0, 1)

# Noisy devices on every floor: each breaks, counts as a noise source and falls
# silent because its sound lives on the prop's emitter child, which the break
# switches off with the emitter.
NOISY_PROPS = [
    # (floor, name, floor-local position, size, colour, clip)
    (1, "Boombox", (4.0, 0.3, 5.0), (0.6, 0.35, 0.25), (0.15, 0.15, 0.15, 1), "sounds/music_loop.wav"),
    (2, "TV", (-10.0, 0.45, -5.5), (1.0, 0.7, 0.15), (0.1, 0.1, 0.12, 1), "sounds/tv_noise.wav"),
    (3, "Radio", (-3.0, 0.25, -1.1), (0.4, 0.25, 0.2), (0.7, 0.2, 0.2, 1), "sounds/voices_murmur.wav"),
    (4, "Speaker", (10.0, 0.5, 6.0), (0.45, 1.0, 0.45), (0.2, 0.2, 0.25, 1), "sounds/music_loop.wav"),
    (5, "AlarmClock", (-5.0, 0.15, 1.0), (0.25, 0.2, 0.12), (0.9, 0.8, 0.2, 1), "sounds/alarm_beep.wav"),
]

def hub():
    return obj("Hub", components=[
        component("ScoreService", _hatred=ref("HUD/Hatred", "HatredMeter")),
        component("GameController", superHit=ref("Hub", "SuperHitService"),
                  gameOverTrigger=ref("GameOverZone"), neighborsCountText=ref("HUD/Neighbors", "Text"),
                  player=ref("Player", "Transform"),
                  # the senior behind her bell door (weapons.py); the tenth silenced source hands out her key
                  seniorKey=ref("Floor3/Flat2/Senior", "KeyHandIK"),
                  # the weapon wheel starts closed (inactive), so the hub's own search would miss it
                  weaponSelector=ref("Player/CameraPivot/MainCamera/WeaponWheel", "circle")),
    ])


def hud():
    """Merged into the HUD canvas that the building made."""
    left = dict(anchor=TOP_LEFT, pivot=(0, 1))
    hatred = ui("Hatred", anchor=(0.5, 1), pos=(0, -28), size=(320, 18), pivot=(0.5, 1), components=[
        image((0.1, 0.1, 0.1, 0.6), raycastTarget=False),
        component("HatredMeter", _bar=ref("HUD/Hatred/Bar", "Transform"), _icon=ref("HUD/Hatred/Icon")),
    ], children=[
        # Empty until the first success fills the meter.
        dict(ui("Bar", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), pivot=(0, 0.5),
                components=[image((0.9, 0.15, 0.1, 0.9), raycastTarget=False)]), scale=[0, 1, 1]),
        ui("Icon", anchor=(0, 0.5), pos=(-22, 0), size=(22, 22), active=False,
           components=[image((1, 0.35, 0.1, 1), raycastTarget=False)]),
    ])
    popup = lambda name, target, duration: ui(name, size=(300, 40), components=[  # noqa: E731
        text("", 28, (1, 0.9, 0.3, 1)),
        component("UIPopup", _origin=ref("HUD/PopupStart", "RectTransform"),
                  _target=ref(target, "RectTransform"), _duration=duration),
    ])
    return obj("HUD", children=[
        ui("Score", pos=(24, -20), size=(360, 40), **left, components=[text("SCORE: 0", 30, HUD_TEXT, 0)]),
        ui("Neighbors", pos=(24, -62), size=(480, 30), **left,
           components=[text("0/{allNeighborsCount} neighbors are calmed down", 20, HUD_TEXT, 0)]),
        hatred,
        ui("PopupStart", pos=(0, 60), size=(10, 10)),
        popup("ScorePopup", "HUD/Score", 1.2),
        popup("ComboPopup", "HUD/Hatred", 1.0),
        obj("ScoreHud", components=[
            component("ScoreUIController", _score=ref("Hub", "ScoreService"), _overallScoreTxt=ref("HUD/Score", "Text"),
                      _scorePopup=ref("HUD/ScorePopup", "UIPopup")),
            component("ComboUIController", _score=ref("Hub", "ScoreService"), _hatred=ref("HUD/Hatred", "HatredMeter"),
                      _comboPopup=ref("HUD/ComboPopup", "UIPopup")),
        ]),
    ])


def end_screen():
    return obj("EndScreen", active=False, components=[component("Canvas", sortingOrder=10)], children=[
        ui("Shade", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image((0, 0, 0, 0.75))]),
        ui("Message", pos=(0, 60), size=(900, 120),
           components=[text("Silence at last.\nGood night!", 40, HUD_TEXT)]),
        ui("FinalScore", pos=(0, -40), size=(700, 60), components=[text("", 44, (1, 0.85, 0.3, 1))]),
    ])


def way_out():
    """The player's own bed: it appears once the building is quiet."""
    x, y, z = player_position()
    return obj("GameOverZone", (x + 2.0, y + 0.3, -0.6), active=False,
               mesh=mesh("box", (1.0, 0.5, 2.0), (0.85, 0.85, 1.0, 1)),
               collider={"shape": "box", "size": [1.4, 2.0, 2.4], "trigger": True},
               components=[component("GameOver1", gameOverGui=ref("EndScreen"),
                                     scoreTxt=ref("EndScreen/FinalScore", "Text"),
                                     text=ref("EndScreen/Message", "Text"))])


def noisy_prop(n, name, pos, size, color, clip):
    path = f"{floor_path(n)}/{name}"
    return obj(floor_path(n), children=[obj(name, pos, mesh=mesh("box", size, color),
                                            collider={"shape": "box", "size": list(size)}, components=[
        component("BreakableProp", breakSound=ref(path, "AudioSource")),
        component("AudioSource", clip="sounds/vase_break.wav", playOnAwake=False, spatialBlend=1),
        component("ScoreBreakable"),
        component("NoiseSource"),
    ], children=[obj("Noise", components=[
        component("ParticleSystem", emissionRate=3, startSize=0.08, startColor=[1, 1, 1, 0.7]),
        component("AudioSource", clip=clip, loop=True, playOnAwake=True, spatialBlend=1, minDistance=2,
                  maxDistance=25, volume=0.8),
    ])])])


def objects(layout):
    return [hub(), hud(), end_screen(), way_out()] + [noisy_prop(*p) for p in NOISY_PROPS]
