"""The player's weapons and carried items, the weapon wheel, and the senior
who holds out the key.

Paths this module adds:
  Player/CameraPivot/MainCamera/Weapons                 PlayerWeapons, two emitters (switch sounds, the weapon's own)
  Player/CameraPivot/MainCamera/Weapons/WeaponPivot/<E>  the weapon order: one entry per number (WEAPON_ORDER)
  Player/CameraPivot/MainCamera/WeaponWheel             the 3D ring of the wheel (circle), shown with its panel
  WeaponDrops/<E>                                       inactive templates of what a dropped entry falls as
  Floor3/Weapons/<E>PickUp                              weapons lying in the corridor of the starting floor
  HUD/WeaponsButton, HUD/WeaponWheelPanel               opens the wheel; its Prev, Next, Select and Close
  HUD/KeyIcon1, HUD/KeyIcon2                            the senior's key on the HUD (shown once taken)
  Hub/KeySounds                                         KeyManager and its emitter
  Floor3/Flat2/Senior                                   the old lady behind the bell door: HandIK, KeyHandIK, MoveHead
"""

import math

from layout import *  # noqa: F403 - the layout is this module's vocabulary

DROP_LAYER = 10      # thrown copies: the player's own body does not touch them
ROOM_LAYER = 12      # the flats' furnishings (see doors.py)
WEAPONS = "Player/CameraPivot/MainCamera/Weapons"
PIVOT = f"{WEAPONS}/WeaponPivot"
WHEEL = "Player/CameraPivot/MainCamera/WeaponWheel"
SENIOR = "Floor3/Flat2/Senior"

WOOD = (0.55, 0.36, 0.2, 1)
IRON = (0.22, 0.22, 0.25, 1)
SKIN = (0.86, 0.68, 0.55, 1)

# The weapon order: number -> (name, kind, model parts). Parts are (shape, size, offset, colour) in the
# entry's own space. Kinds: "hands" (not counted, never dropped), "weapon" (swings), "item" (carried).
# The numbers are the game's: other parts of the building compare the number in hand with them.
WEAPON_ORDER = {
    0: ("EmptyHands", "hands", []),
    1: ("Fists", "hands", [("box", (0.11, 0.1, 0.22), (0.05, -0.05, 0.1), SKIN)]),
    2: ("Bat", "weapon", [("cylinder", (0.05, 0.7, 0.05), (0.0, 0.3, 0.0), WOOD)]),
    3: ("Pan", "weapon", [("cylinder", (0.28, 0.03, 0.28), (0.0, 0.0, 0.3), IRON),
                          ("box", (0.04, 0.03, 0.22), (0.0, 0.0, 0.08), WOOD)]),
    4: ("Broom", "weapon", [("box", (0.03, 0.9, 0.03), (0.0, 0.35, 0.0), WOOD),
                            ("box", (0.24, 0.1, 0.06), (0.0, 0.82, 0.0), (0.8, 0.7, 0.3, 1))]),
    5: ("Umbrella", "weapon", [("cylinder", (0.05, 0.7, 0.05), (0.0, 0.3, 0.0), (0.15, 0.15, 0.45, 1)),
                               ("box", (0.02, 0.1, 0.06), (0.0, -0.02, 0.03), IRON)]),
    6: ("RollingPin", "weapon", [("cylinder", (0.07, 0.4, 0.07), (0.0, 0.15, 0.0), (0.85, 0.7, 0.5, 1))]),
    7: ("Plunger", "weapon", [("box", (0.03, 0.6, 0.03), (0.0, 0.25, 0.0), WOOD),
                              ("sphere", (0.16, 0.1, 0.16), (0.0, 0.56, 0.0), (0.7, 0.1, 0.1, 1))]),
    9: ("Fish", "item", [("sphere", (0.1, 0.08, 0.3), (0.0, 0.0, 0.15), (0.95, 0.55, 0.2, 1))]),
    12: ("Sausage", "item", [("capsule", (0.07, 0.3, 0.07), (0.0, 0.1, 0.0), (0.6, 0.2, 0.15, 1))]),
    15: ("Cake", "item", [("cylinder", (0.3, 0.12, 0.3), (0.0, -0.05, 0.25), (0.95, 0.85, 0.7, 1)),
                          ("cylinder", (0.3, 0.03, 0.3), (0.0, 0.025, 0.25), (0.95, 0.5, 0.7, 1))]),
    18: ("Tool", "item", [("box", (0.03, 0.22, 0.03), (0.0, 0.12, 0.0), (0.75, 0.75, 0.8, 1)),
                          ("box", (0.05, 0.12, 0.05), (0.0, 0.0, 0.0), (0.9, 0.7, 0.1, 1))]),
}
DAMAGE = {2: 60, 3: 50, 4: 35, 5: 30, 6: 45, 7: 25}
IN_THE_CORRIDOR = {2: (-10.5, 0.35, -0.9), 3: (-5.5, 0.35, 0.9)}  # floor-local, on the starting floor
IN_THE_WHEEL = [2, 3, 4, 5, 6, 7]
WHEEL_RADIUS = 0.3
MIN_SIZE, MAX_SIZE = 0.22, 0.34
# How each is held: the model's tilt in the hand (long things lean forward).
LEAN = (62, 0, -18)
HOLD = {1: (10, -8, 0), 2: LEAN, 3: (-15, 0, 0), 4: LEAN, 5: LEAN, 6: (0, 0, 80), 7: LEAN, 12: (80, 0, 0), 18: LEAN}
ORDER_LENGTH = 19


def entry_name(n):
    return WEAPON_ORDER[n][0] if n in WEAPON_ORDER else f"Unused{n}"


def parts(n, layer=None, pose=None):
    """The entry's model, tilted as it is held (or as `pose` says); empty for empty hands and unused slots."""
    shapes = WEAPON_ORDER.get(n, ("", "", []))[2]
    if not shapes:
        return []
    return [obj("Model", rot=pose or HOLD.get(n, (0, 0, 0)), layer=layer, children=[
        obj(f"Part{i}", offset, mesh=mesh(shape, size, colour), layer=layer)
        for i, (shape, size, offset, colour) in enumerate(shapes)])]


def entry(n):
    """One entry of the weapon order, inactive until it is in the hands."""
    name = entry_name(n)
    kind = WEAPON_ORDER[n][1] if n in WEAPON_ORDER else "unused"
    path = f"{PIVOT}/{name}"
    fields = dict(weaponNumber=n, damage=0)
    components = []
    if kind == "hands":
        fields.update(haveWeapon=True, droppable=False, addsToTotalWeapons=False)
    if kind == "unused":
        fields.update(selectable=False, droppable=False, addsToTotalWeapons=False)
    if kind in ("weapon", "item"):
        fields.update(dropObj=ref(f"WeaponDrops/{name}"))
    if n == 1 or kind == "weapon":
        fields.update(damage=40 if n == 1 else DAMAGE[n], range=1.9 if n == 1 else 2.2,
                      swingSound="sounds/punch_swing.wav", hitSound="sounds/punch_hit.wav",
                      audioSource=ref(path, "AudioSource"))
        components.append(component("AudioSource", playOnAwake=False, spatialBlend=0))
    return obj(name, active=False, components=[component("KitWeapon", **fields)] + components, children=parts(n))


def drop_template(n):
    """What a dropped entry falls as: it tumbles, settles on what it lands on, and the use action takes it again."""
    name = entry_name(n)
    size = [0.25, 0.12, 0.5] if WEAPON_ORDER[n][1] == "weapon" else [0.25, 0.15, 0.3]
    return obj(name, active=False, layer=DROP_LAYER, collider={"shape": "box", "size": size},
               components=[component("Rigidbody", mass=1),
                           component("WeaponPickupItem", weaponNumber=n, pickUpOnTouch=False,
                                     pickUpSound="sounds/weapon_switch.wav"),
                           component("LinkPhysicsObject")],
               children=parts(n, DROP_LAYER))


def inventory():
    order = [ref(f"{PIVOT}/{entry_name(n)}") for n in range(ORDER_LENGTH)]
    return obj("Weapons", components=[
        component("PlayerWeapons", firstWeapon=1, backupWeapon=1, weaponOrder=order, dropLayer=DROP_LAYER,
                  changesnd="sounds/weapon_switch.wav", actionButtons=[], selectButtons=[]),
        component("AudioSource", playOnAwake=False, spatialBlend=0),
        component("AudioSource", playOnAwake=False, spatialBlend=0),
    ], children=[obj("WeaponPivot", (0.25, -0.25, 0.4), components=[component("WeaponAimer")],
                     children=[entry(n) for n in range(ORDER_LENGTH)])])


def wheel():
    """A ring in front of the eyes, turned about its vertical axis; the entry nearest the eyes is the front one.
    Entry k stands k steps round, so turning by +y brings the entry before it to the front."""
    step = 360.0 / len(IN_THE_WHEEL)
    entries = []
    for k, n in enumerate(IN_THE_WHEEL):
        a = math.radians(k * step)
        # A left-handed turn by +a about y takes (0, 0, -r) to (-r sin a, 0, -r cos a).
        at = (-WHEEL_RADIUS * math.sin(a), 0, -WHEEL_RADIUS * math.cos(a))
        here = f"{WHEEL}/Ring/{entry_name(n)}"
        # Long things stand up on the turntable.
        model = parts(n, pose=(0, 0, 12) if HOLD.get(n) == LEAN else None)
        shapes = model[0]["children"]
        mats = [{"color": list(p["mesh"]["color"])} for p in shapes]
        entries.append(obj(entry_name(n), at, scale=(MIN_SIZE,) * 3, components=[
            component("ObjectLocked", objectId=n, mats=mats, blackMat={"color": [0.05, 0.05, 0.05, 1]},
                      rend=[ref(f"{here}/Model/Part{i}", "MeshRenderer") for i in range(len(shapes))]),
            component("WeaponPickupItem", weaponNumber=n, pickUpOnTouch=False, removeOnPickUp=False,
                      pickUpSound="sounds/weapon_switch.wav"),
        ], children=model))
    turntable = obj("Base", (0, -0.06, 0), mesh=mesh("cylinder", (2.3 * WHEEL_RADIUS, 0.02, 2.3 * WHEEL_RADIUS),
                                                     (0.12, 0.12, 0.16, 1)))
    return obj("WeaponWheel", (0, -0.2, 0.95), rot=(12, 0, 0), active=False, components=[
        component("circle", selectorWheel=ref(f"{WHEEL}/Ring", "Transform"), direction=[0, 1, 0], speed=120,
                  threshold=0.01, objects=[ref(f"{WHEEL}/Ring/{entry_name(n)}", "Transform") for n in IN_THE_WHEEL],
                  etalon=ref(f"{WHEEL}/Front", "Transform"), btnSelect=ref("HUD/WeaponWheelPanel/Select"),
                  minSize=MIN_SIZE, maxSize=MAX_SIZE)],
        children=[obj("Ring", children=entries + [turntable]), obj("Front", (0, 0, -WHEEL_RADIUS))])


def player():
    return obj("Player", children=[obj("CameraPivot", children=[obj("MainCamera", children=[inventory(), wheel()])])])


def open_wheel(on):
    return [call(ref("HUD/WeaponWheelPanel"), "SetActive", on), call(ref(WHEEL), "SetActive", on)]


def button(name, label, pos, size, calls, anchor=(0.5, 0), **kw):
    return ui(name, anchor=anchor, pos=pos, size=size, **kw, components=[
        image((0.15, 0.15, 0.2, 0.8)), component("Button", onClick=calls),
    ], children=[ui("Label", size=size, components=[text(label, 22)])])


def hud():
    wheel_panel = ui("WeaponWheelPanel", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), active=False, children=[
        ui("Title", anchor=(0.5, 1), pos=(0, -110), size=(400, 36), components=[text("WEAPONS", 28)]),
        button("Prev", "<", (-230, 300), (90, 90), [call(ref(WHEEL, "circle"), "Prev")]),
        button("Next", ">", (230, 300), (90, 90), [call(ref(WHEEL, "circle"), "Next")]),
        button("Select", "TAKE", (0, 150), (200, 70), [call(ref(WHEEL, "circle"), "Choose")] + open_wheel(False)),
        button("Close", "X", (170, -110), (50, 50), open_wheel(False), anchor=(0.5, 1)),
    ])
    icons = [ui(f"KeyIcon{i}", anchor=(0, 1), pos=(230 + 45 * (i - 1), -120), size=(34, 34), active=False,
                components=[image((1.0, 0.82, 0.2, 1), raycastTarget=False)]) for i in (1, 2)]
    return obj("HUD", children=[button("WeaponsButton", "WEAPONS", (104, -120), (160, 46), open_wheel(True),
                                       anchor=(0, 1)), wheel_panel] + icons)


def pick_ups():
    out = []
    for n, pos in IN_THE_CORRIDOR.items():
        out.append(obj(f"{entry_name(n)}PickUp", pos, rot=(0, 30, 90),
                       collider={"shape": "box", "size": [0.8, 0.8, 0.8], "trigger": True},
                       components=[component("WeaponPickupItem", weaponNumber=n,
                                             pickUpSound="sounds/weapon_switch.wav")],
                       children=parts(n)))
    return [obj(floor_path(START_FLOOR), children=[obj("Weapons", children=out)])]


def key_manager():
    return obj("Hub", children=[obj("KeySounds", components=[
        component("AudioSource", playOnAwake=False, spatialBlend=0),
        component("KeyManager", sprite1=ref("HUD/KeyIcon1"), sprite2=ref("HUD/KeyIcon2"),
                  source=ref("Hub/KeySounds", "AudioSource"), keyTake="sounds/key_take.wav",
                  unlock="sounds/key_unlock.wav"),
    ])])


def senior():
    """The old lady stands just inside her door. She chatters until the tenth noise source falls silent;
    then her head follows the player, and whenever her door opens she holds the key out through it."""
    x0, x1, z0, z1, *_ = FLATS[2]
    centre = ((x0 + x1) / 2, (z0 + z1) / 2)
    at = (7.5 - centre[0], 0, 2.45 - centre[1])  # floor-local (7.5, 2.45), half a metre in from the doorway
    cardigan = (0.55, 0.35, 0.45, 1)
    gold = (1.0, 0.82, 0.2, 1)
    body = [obj("Torso", (0, 0.7, 0), mesh=mesh("capsule", (0.5, 1.4, 0.38), cardigan), layer=ROOM_LAYER),
            obj("Head", (0, 1.58, 0), mesh=mesh("sphere", (0.28, 0.28, 0.28), SKIN), layer=ROOM_LAYER,
                children=[obj("Nose", (0, 0, 0.15), mesh=mesh("box", (0.05, 0.05, 0.07), (0.8, 0.45, 0.35, 1)),
                              layer=ROOM_LAYER)]),
            obj("Bubble", (0.35, 2.0, 0), mesh=mesh("sphere", (0.3, 0.2, 0.05), (1, 1, 1, 1)), layer=ROOM_LAYER)]
    key = obj("Key", (0, 0, 0.06), active=False, collider={"shape": "box", "size": [0.12, 0.12, 0.16]},
              mesh=mesh("box", (0.04, 0.02, 0.14), gold), components=[component("Key")])
    targets = [obj("HandRest", (-0.3, 0.95, 0.2)), obj("HandGive", (-0.15, 1.25, 0.95)),
               obj("RightHand", (0.3, 0.95, 0.2)), obj("KeyHand", (-0.3, 0.95, 0.2), children=[key])]
    wall_key = obj("WallKey", (-1.2, 1.4, -0.55), mesh=mesh("box", (0.04, 0.14, 0.02), gold), layer=ROOM_LAYER)
    return obj(floor_path(3), children=[obj("Flat2", children=[obj("Senior", at, rot=(0, 180, 0), components=[
        component("Animator", controller="animators/senior.json", applyRootMotion=False),
        component("HandIK", anim=ref(SENIOR, "Animator"), left=ref(f"{SENIOR}/HandRest", "Transform"),
                  right=ref(f"{SENIOR}/RightHand", "Transform")),
        component("MoveHead", dis=True),
        component("KeyHandIK", left=ref(f"{SENIOR}/KeyHand", "Transform"), dis=True,
                  a=ref(f"{SENIOR}/HandRest", "Transform"), b=ref(f"{SENIOR}/HandGive", "Transform"),
                  curve=[[0, 0], [1, 1]], speed=1.5, key1=ref(f"{SENIOR}/WallKey"), key2=ref(f"{SENIOR}/KeyHand/Key"),
                  sprite=ref(f"{SENIOR}/Bubble")),
    ], children=body + targets + [wall_key])])])


def objects(layout):
    drops = obj("WeaponDrops", children=[drop_template(n) for n, (_, kind, _) in sorted(WEAPON_ORDER.items())
                                         if kind in ("weapon", "item")])
    return [player(), drops, hud(), key_manager(), senior()] + pick_ups()
