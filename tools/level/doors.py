"""Every flat's hinged door with its room set, and what opens them: the front
doors of two facing flats, door bells (a neighbour who answers once, one who
answers every ring, one who wakes up after a while), door handles, a key lock,
and on each floor a switch of the camera's layers at the staircase.

Paths this module adds (floor-local coordinates, as layout.py names them):
  Floor{n}/Flat{k}                the room set (EnableObjects) of the flat
  Floor{n}/Flat{k}/Room           what the room set switches: modules whose objects should go off with
                                  the flat (furniture, residents that need not be heard) put them here
  Floor{n}/Doors/Flat{k}Door      the door's trigger volume (RotateDoor), with Hinge/Leaf, Shut and Open
  Floor{n}/Doors/Flat{k}Door/Hinge/Leaf/Handle or .../Lock   a door handle or a key lock on the leaf
  Floor{n}/Doors/Flat{k}Bell, Flat{k}Sign, RoomTimers
  Floor{n}/StairPassage           the camera's layer switch between the corridor and the staircase
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

ROOM_LAYER = 12              # the flats' own furnishings; not drawn from the staircase
ALL_LAYERS = -1
STAIRWELL_LAYERS = ~(1 << ROOM_LAYER)

LEAF_COLOR = (0.45, 0.30, 0.20, 1)
FRONT_LEAF_COLOR = (0.30, 0.32, 0.36, 1)
BELL_COLOR = (0.85, 0.80, 0.30, 1)
BRASS = (0.75, 0.62, 0.25, 1)
LAMP_COLOR = (1.0, 0.92, 0.70, 1)
SIGN_COLOR = (0.85, 0.15, 0.15, 1)

LEAF_WIDTH = DOOR_WIDTH - 0.1
LEAF_HEIGHT = DOOR_HEIGHT - 0.05
LEAF_THICKNESS = 0.05
DOOR_SPEED = 1.5
VOLUME_WIDTH = 2.4           # wide enough that a player at the bell or the handle stands in it
VOLUME_DEPTH = 2.4           # reaches 1.2 m into the corridor: walking down its middle passes by
FRONT_VOLUME_DEPTH = 3.4     # facing front doors' volumes meet in the middle of the corridor
SHUT_Y = 180                 # every leaf is shut at 180 degrees, far from the 0/360 seam
BELL_DELAY = 2.0

# Which doors are what. Keys are (floor, flat).
FRONT_DOORS = {(3, 1), (3, 3)}                    # facing each other across the corridor at x = -8
BELLS = {
    (3, 2): dict(neighbor="Old Lady", again=False),
    (3, 4): dict(neighbor="Night Owl", again=True),
    (2, 2): dict(neighbor="Sleepy Neighbor", again=True, itsWork=False),  # woken by the room timer
}
HANDLES = {
    (4, 1): dict(openForever=False),  # opens once; the door shuts behind the player for good
    (4, 2): dict(openForever=True, crimeAch=True),  # the crime scene: opening it earns the detective
}
LOCKS = {(4, 3): 0}
SENIOR_DOOR = (3, 2)                              # the old lady holds her key out as it opens (weapons.py)
ROOM_TIMERS = {(2, 2): 90.0}                      # seconds of play until the neighbour wakes up
CAKE_ROOM = (2, 2)   # the cake prank (clues.py): Room/Plain gives way to CakeSet once the cake is brought


def door_path(n, k):
    return f"{floor_path(n)}/Doors/Flat{k}Door"


def north(k):
    """Flats 1 and 2 lie north of the corridor: their doors open toward +z."""
    return FLATS[k][5] > 0


def corridor_side(k, depth):
    """The floor-local z of a point `depth` in front of flat k's door, on the corridor side."""
    dz = FLATS[k][5]
    return dz - depth if north(k) else dz + depth


def door(n, k):
    _, _, _, _, dx, dz = FLATS[k]
    front = (n, k) in FRONT_DOORS
    path = door_path(n, k)
    depth = FRONT_VOLUME_DEPTH if front else VOLUME_DEPTH
    y = DOOR_HEIGHT / 2
    open_y = SHUT_Y + 90 if north(k) else SHUT_Y - 90
    # The hinge is at the east jamb; at 180 degrees the leaf reaches west across the gap.
    leaf = box("Leaf", (LEAF_WIDTH / 2, LEAF_HEIGHT / 2, 0), (LEAF_WIDTH, LEAF_HEIGHT, LEAF_THICKNESS),
               FRONT_LEAF_COLOR if front else LEAF_COLOR, children=leaf_fittings(n, k))
    hinge = obj("Hinge", (DOOR_WIDTH / 2, -y, 0), rot=(0, SHUT_Y, 0), children=[leaf],
                components=[component("Rigidbody", isKinematic=True, useGravity=False)])
    fields = dict(door=ref(f"{path}/Hinge"), speed=DOOR_SPEED, a=ref(f"{path}/Shut"), b=ref(f"{path}/Open"),
                  enableObjects=ref(flat_path(n, k), "EnableObjects"))
    if front:
        fields.update(frontDoor=True, openByTrigger=True, closeByTrigger=True)
    if (n, k) in BELLS:
        # The neighbour goes back in when the player walks off, and will not face a weapon.
        fields.update(doorbell=ref(f"{floor_path(n)}/Doors/Flat{k}Bell", "DoorBell"), closeByTrigger=True,
                      hideWeapon=True)
    if (n, k) == SENIOR_DOOR:
        fields.update(senior=ref(f"{flat_path(n, k)}/Senior", "KeyHandIK"))
    if (n, k) in HANDLES or (n, k) in LOCKS:
        fields.update(closeByTrigger=True)
    return trigger(f"Flat{k}Door", (dx, y, dz), (VOLUME_WIDTH, DOOR_HEIGHT, depth),
                   components=[component("RotateDoor", **fields)],
                   children=[hinge, obj("Shut", rot=(0, SHUT_Y, 0)), obj("Open", rot=(0, open_y, 0))])


def leaf_fittings(n, k):
    """A handle or a lock on the corridor face of the leaf, at the latch side, swinging with it."""
    # Under the hinge's 180 degrees the leaf's +z faces -z: the corridor of a north flat.
    face = 1 if north(k) else -1
    at = lambda depth: (LEAF_WIDTH / 2 - 0.12, 1.0 - LEAF_HEIGHT / 2, face * (LEAF_THICKNESS / 2 + depth / 2))
    path = ref(door_path(n, k), "RotateDoor")
    if (n, k) in HANDLES:
        size = (0.14, 0.04, 0.06)
        return [box("Handle", at(size[2]), size, BRASS,
                    components=[component("ClickOpenDoor", door=path, **HANDLES[(n, k)])])]
    if (n, k) in LOCKS:
        size = (0.10, 0.16, 0.05)
        return [box("Lock", at(size[2]), size, BRASS,
                    components=[component("UnlockDoor", num=LOCKS[(n, k)], door=path)])]
    return []


def on_wall(k, x_offset, y, thickness):
    """A point on the corridor face of flat k's wall, `x_offset` west of the doorway's middle."""
    _, _, _, _, dx, _ = FLATS[k]
    return (dx - x_offset, y, corridor_side(k, WALL / 2 + thickness / 2))


def bell(n, k, neighbor, again, itsWork=True):
    size = (0.08, 0.08, 0.04)
    return obj(f"Flat{k}Bell", on_wall(k, DOOR_WIDTH / 2 + 0.3, 1.4, size[2]), mesh=mesh("box", size, BELL_COLOR),
               collider={"shape": "box", "size": list(size)}, components=[
                   component("AudioSource", clip="sounds/door_bell.wav", playOnAwake=False, spatialBlend=1),
                   component("DoorBell", delayBeforeOpen=BELL_DELAY, doorNeighbor=ref(door_path(n, k), "RotateDoor"),
                             neighbor=neighbor, again=again, itsWork=itsWork),
               ])


def sign(k):
    """A do-not-disturb card hung beside the door; it goes when the neighbour wakes up."""
    size = (0.25, 0.35, 0.02)
    return obj(f"Flat{k}Sign", on_wall(k, -(DOOR_WIDTH / 2 + 0.35), 1.5, size[2]), mesh=mesh("box", size, SIGN_COLOR))


def room_timers(n):
    rooms = [dict(objsEn=[ref(f"{flat_path(n, k)}/Room/Lamp")], objDis=ref(f"{floor_path(n)}/Doors/Flat{k}Sign"),
                  bell=ref(f"{floor_path(n)}/Doors/Flat{k}Bell", "DoorBell"), timer=t, open=False)
             for (fn, k), t in sorted(ROOM_TIMERS.items()) if fn == n]
    return [obj("RoomTimers", components=[component("EnableAfterTime", rooms=rooms)])] if rooms else []


def doors_group(n):
    children = []
    for k in FLATS:
        children.append(door(n, k))
        if (n, k) in BELLS:
            children.append(bell(n, k, **BELLS[(n, k)]))
        if (n, k) in ROOM_TIMERS:
            children.append(sign(k))
    return obj("Doors", children=children + room_timers(n))


def room(n, k):
    """The flat's room set on its root, and the switched part beneath it."""
    lamp_y = WALL_HEIGHT - 0.1
    things = [box("Lamp", (0, lamp_y, 0), (0.5, 0.08, 0.5), LAMP_COLOR, collider=False, layer=ROOM_LAYER)]
    if (n, k) in ROOM_TIMERS:
        things[0]["active"] = False  # asleep: dark until the timer wakes the neighbour
    gos = [ref(f"{flat_path(n, k)}/Room")]
    if (n, k) == CAKE_ROOM:
        # A cake room's entries 0..3 are its plain set, 1.. its cake set: entry 0 is what the cake replaces.
        here = flat_path(n, k)
        gos = [ref(f"{here}/Room/Plain"), ref(f"{here}/Room"), None, None, ref(f"{here}/CakeSet")]
    return obj(f"Flat{k}", children=[obj("Room", children=things)], components=[
        component("EnableObjects", door=ref(door_path(n, k), "RotateDoor"), gos=gos, startEnable=False)])


def stair_passage(n):
    """Walking from the corridor onto the stairs the flats' furnishings stop being drawn; coming back, they are."""
    return trigger("StairPassage", (STAIR_X[1], DOOR_HEIGHT / 2, 0), (1.0, DOOR_HEIGHT, 2 * CORRIDOR_Z), components=[
        component("LayersSwitcher", cam=ref("Player/CameraPivot/MainCamera", "Camera"), labyr=STAIRWELL_LAYERS,
                  back=ALL_LAYERS)])


def objects(layout):
    floors = []
    for n in FLOORS:
        children = [room(n, k) for k in FLATS] + [doors_group(n), stair_passage(n)]
        floors.append(obj(floor_path(n), (0, floor_y(n), 0), children=children))
    return floors
