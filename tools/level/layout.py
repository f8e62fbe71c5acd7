"""The building's numbers, and small helpers that write scene-file objects.

Naming scheme (every module of tools/level/ places its objects under these):
  Floor{n}                      n = 1..5, at y = (n - 1) * FLOOR_HEIGHT; children are in floor-local coordinates
  Floor{n}/Shell                slabs and walls of the floor
  Floor{n}/Stairs               the flight from floor n up to floor n + 1 (none on floor 5)
  Floor{n}/Flat{k}              k = 1..4, a flat's root; its furniture and residents go under it
  Floor{n}/Flat{k}/Doorway      empty marker at the centre of the flat's doorway (corridor side, floor level)
  Floor{n}/Flat{k}/Room         what lives and sleeps with the flat's room set (switched by its door)
  Floor{n}/Doors/...            the flats' hinged doors, their bells, handles and locks
  Floor{n}/Soundscape/...       the floor's ambience emitters
  Floor{n}/LiftLanding          empty marker in front of the landing door of the lift (corridor side)
  Floor{n}/StairLanding         empty marker on the staircase landing of floor n
  Lift                          empty marker at the bottom of the lift shaft (floor 1)
  Player, HUD, Sun              the player, the HUD canvas root and the directional light

Coordinates: X along the corridor (west -20 .. east 18.5), Y up, Z across (south -8 .. north 8).
Flats 1 and 2 lie north of the corridor (west, east), flats 3 and 4 south (west, east).
"""

FLOORS = range(1, 6)
FLOOR_HEIGHT = 3.5
SLAB = 0.2            # slab thickness; a floor's walking surface is at its y
WALL_HEIGHT = FLOOR_HEIGHT - SLAB
WALL = 0.2            # wall thickness
START_FLOOR = 3

CORRIDOR_Z = 1.5      # the corridor spans z in [-1.5, 1.5]
BUILDING_X = (-20.0, 16.0)   # west wall .. east wall of the flats; the lift shaft lies beyond
BUILDING_Z = (-8.0, 8.0)
STAIR_X = (-20.0, -16.0)     # the staircase well
FLAT_SPLIT_X = 0.0           # the wall between the west and the east flats

DOOR_WIDTH = 1.2
DOOR_HEIGHT = 2.2

# Flats: name -> (x0, x1, z0, z1, doorway x, doorway z). Doorways sit in the corridor wall.
FLATS = {
    1: (-16.0, 0.0, CORRIDOR_Z, 8.0, -8.0, CORRIDOR_Z),
    2: (0.0, 16.0, CORRIDOR_Z, 8.0, 8.0, CORRIDOR_Z),
    3: (-16.0, 0.0, -8.0, -CORRIDOR_Z, -8.0, -CORRIDOR_Z),
    4: (0.0, 16.0, -8.0, -CORRIDOR_Z, 8.0, -CORRIDOR_Z),
}

# The lift shaft at the east end of the corridor; the cabin is 2.2 m square.
LIFT_X = (16.0, 18.6)
LIFT_Z = (-1.3, 1.3)
LIFT_CENTRE = ((LIFT_X[0] + LIFT_X[1]) / 2, (LIFT_Z[0] + LIFT_Z[1]) / 2)
LIFT_LANDING = (15.0, 0.0)   # floor-local x, z in front of the landing door

# Stairs: two flights of STEPS steps each per floor, with a half landing.
STEPS = 9
RISE = FLOOR_HEIGHT / (2 * STEPS)   # 0.194 m, below the walker's 0.3 m step offset
TREAD = 0.3
STAIR_LANDING = (-18.0, 0.8)        # floor-local x, z of a floor's stair landing

PLAYER_LAYER = 8


def floor_y(n):
    return (n - 1) * FLOOR_HEIGHT


def floor_path(n):
    return f"Floor{n}"


def flat_path(n, k):
    return f"Floor{n}/Flat{k}"


# --- scene-file helpers ------------------------------------------------------

def obj(name, pos=(0, 0, 0), rot=None, scale=None, children=None, components=None, tag=None, layer=None,
        active=True, mesh=None, collider=None):
    o = {"name": name, "position": [round(v, 4) for v in pos]}
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if mesh:
        o["mesh"] = mesh
    if collider:
        o["collider"] = collider
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh(shape, size, color):
    return {"shape": shape, "size": [round(v, 4) for v in size], "color": list(color)}


def box(name, centre, size, color, collider=True, **kw):
    """A solid greybox block; `centre` and `size` in the parent's coordinates."""
    return obj(name, centre, mesh=mesh("box", size, color),
               collider={"shape": "box", "size": [round(v, 4) for v in size]} if collider else None, **kw)


def trigger(name, centre, size, components=None, **kw):
    return obj(name, centre, collider={"shape": "box", "size": list(size), "trigger": True},
               components=components, **kw)


def component(type_name, **fields):
    c = {"type": type_name}
    if fields:
        c["fields"] = fields
    return c


def ref(path, type_name=None):
    return f"@/{path}:{type_name}" if type_name else f"@/{path}"


def call(target, op, arg=None):
    c = {"target": target, "call": op}
    if arg is not None:
        c["arg"] = arg
    return c


def span_box(name, x0, x1, y0, y1, z0, z1, color, **kw):
    """A block given by its extents instead of its centre."""
    return box(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2), (x1 - x0, y1 - y0, z1 - z0), color, **kw)


def ui(name, anchor=(0.5, 0.5), pos=(0, 0), size=(100, 30), pivot=None, anchor_max=None, components=None,
       children=None, active=True):
    """A UI element: a RectTransform plus the given components, under the HUD canvas."""
    rect = component("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                     anchoredPosition=list(pos), sizeDelta=list(size), pivot=list(pivot or (0.5, 0.5)))
    return obj(name, components=[rect] + (components or []), children=children, active=active)


def text(value, size=24, color=(1, 1, 1, 1), alignment=4):
    return component("Text", text=value, fontSize=size, color=list(color), alignment=alignment)


def image(color=(1, 1, 1, 1), **fields):
    return component("Image", color=list(color), **fields)


def player_position():
    x, z = STAIR_LANDING[0] + 6.0, 0.0
    return (x, floor_y(START_FLOOR), z)
