"""What a blow feels like: every fist and weapon in hand punches out and kicks
back on a hit (WeaponFeel), and the HUD's hit marker, four short ticks round
the crosshair, shows when a blow lands.

Paths this module adds:
  Player/CameraPivot/MainCamera/Weapons/WeaponPivot/<E>  a WeaponFeel on each entry that swings
  HUD/HitMarker/Tick{0..3}                               the hit marker (inactive until a blow lands)

The file name sorts after weapons.py on purpose: the generator merges same-named
objects into the first one, and the weapon pivot's place is weapons.py's.
"""

import weapons
from layout import *  # noqa: F403 - the layout is this module's vocabulary

MARKER = "HUD/HitMarker"
TICK = (6, 6)
TICK_OFFSET = 13   # pixels from the centre, along each diagonal
# Long weapons swing wider and slower than a fist.
FIST = dict(swingTime=0.28, reach=0.18, swingTilt=14)
LONG = dict(swingTime=0.4, reach=0.1, swingTilt=40)


def swinging():
    return [n for n, (_, kind, _parts) in weapons.WEAPON_ORDER.items() if n == 1 or kind == "weapon"]


def feel(n):
    fields = FIST if n == 1 else LONG
    return obj(weapons.entry_name(n), components=[
        component("WeaponFeel", hitMarker=ref(MARKER), **fields)])


def marker():
    ticks = [ui(f"Tick{i}", pos=(sx * TICK_OFFSET, sy * TICK_OFFSET), size=TICK,
                components=[image((1, 0.35, 0.25, 0.95), raycastTarget=False)])
             for i, (sx, sy) in enumerate([(-1, 1), (1, 1), (-1, -1), (1, -1)])]
    return ui("HitMarker", size=(30, 30), children=ticks, active=False)


def objects(layout):
    pivot = obj("WeaponPivot", children=[feel(n) for n in swinging()])
    player = obj("Player", children=[obj("CameraPivot", children=[obj("MainCamera", children=[
        obj("Weapons", children=[pivot])])])])
    return [player, obj("HUD", children=[marker()])]
