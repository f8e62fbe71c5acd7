"""The building's shell: floors, walls with doorways, the staircase, the lift
shaft, the sun, the player, the HUD root, and the first props to try the kit on."""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

CONCRETE = (0.62, 0.62, 0.60, 1)
CORRIDOR_FLOOR = (0.45, 0.40, 0.36, 1)
FLAT_FLOOR = (0.55, 0.45, 0.33, 1)
WALL_COLOR = (0.80, 0.78, 0.72, 1)
STAIR_COLOR = (0.50, 0.50, 0.52, 1)


def wall_along_x(name, z, x0, x1, gaps, color=WALL_COLOR):
    """A wall at z from x0 to x1 with door gaps centred at the given x values."""
    parts, x, i = [], x0, 0
    for gx in sorted(gaps):
        a, b = gx - DOOR_WIDTH / 2, gx + DOOR_WIDTH / 2
        if a > x:
            parts.append(span_box(f"{name}_{i}", x, a, 0, WALL_HEIGHT, z - WALL / 2, z + WALL / 2, color))
            i += 1
        parts.append(span_box(f"{name}_{i}", a, b, DOOR_HEIGHT, WALL_HEIGHT, z - WALL / 2, z + WALL / 2, color))
        i += 1
        x = b
    if x < x1:
        parts.append(span_box(f"{name}_{i}", x, x1, 0, WALL_HEIGHT, z - WALL / 2, z + WALL / 2, color))
    return parts


def wall_along_z(name, x, z0, z1, gaps, color=WALL_COLOR, gap_width=DOOR_WIDTH, gap_height=DOOR_HEIGHT):
    parts, z, i = [], z0, 0
    for gz in sorted(gaps):
        a, b = gz - gap_width / 2, gz + gap_width / 2
        if a > z:
            parts.append(span_box(f"{name}_{i}", x - WALL / 2, x + WALL / 2, 0, WALL_HEIGHT, z, a, color))
            i += 1
        if gap_height < WALL_HEIGHT:
            parts.append(span_box(f"{name}_{i}", x - WALL / 2, x + WALL / 2, gap_height, WALL_HEIGHT, a, b, color))
            i += 1
        z = b
    if z < z1:
        parts.append(span_box(f"{name}_{i}", x - WALL / 2, x + WALL / 2, 0, WALL_HEIGHT, z, z1, color))
    return parts


def slabs(n):
    """The walking surfaces of floor n (their tops at the floor's y)."""
    x0, x1 = BUILDING_X
    parts = [
        span_box("CorridorFloor", STAIR_X[1], x1, -SLAB, 0, -CORRIDOR_Z, CORRIDOR_Z, CORRIDOR_FLOOR),
        span_box("NorthFloor", STAIR_X[1], x1, -SLAB, 0, CORRIDOR_Z, BUILDING_Z[1], FLAT_FLOOR),
        span_box("SouthFloor", STAIR_X[1], x1, -SLAB, 0, BUILDING_Z[0], -CORRIDOR_Z, FLAT_FLOOR),
        # The stair landing and the closet behind it; the flights' well stays open.
        span_box("StairLandingFloor", x0, STAIR_X[1], -SLAB, 0, -CORRIDOR_Z, BUILDING_Z[1], CONCRETE),
    ]
    if n == 1:
        parts.append(span_box("StairWellFloor", x0, STAIR_X[1], -SLAB, 0, BUILDING_Z[0], -CORRIDOR_Z, CONCRETE))
        parts.append(span_box("LiftPit", LIFT_X[0], LIFT_X[1], -SLAB, 0, LIFT_Z[0], LIFT_Z[1], CONCRETE))
    return parts


def walls(n):
    x0, x1 = BUILDING_X
    z0, z1 = BUILDING_Z
    north_doors = [FLATS[1][4], FLATS[2][4]]
    south_doors = [FLATS[3][4], FLATS[4][4]]
    parts = []
    parts += wall_along_x("NorthOuter", z1, x0, LIFT_X[1], [])
    parts += wall_along_x("SouthOuter", z0, x0, LIFT_X[1], [])
    parts += wall_along_x("CorridorNorth", CORRIDOR_Z, STAIR_X[1], x1, north_doors)
    parts += wall_along_x("CorridorSouth", -CORRIDOR_Z, STAIR_X[1], x1, south_doors)
    parts += wall_along_z("WestOuter", x0, z0, z1, [])
    # The staircase opens onto the corridor over its whole width.
    parts += wall_along_z("StairWall", STAIR_X[1], z0, z1, [0.0], gap_width=2 * CORRIDOR_Z, gap_height=WALL_HEIGHT)
    parts += wall_along_z("FlatSplitNorth", FLAT_SPLIT_X, CORRIDOR_Z, z1, [])
    parts += wall_along_z("FlatSplitSouth", FLAT_SPLIT_X, z0, -CORRIDOR_Z, [])
    # The east wall has the lift's landing door in the corridor.
    parts += wall_along_z("EastWall", x1, z0, z1, [0.0], gap_width=2.0)
    parts += wall_along_z("ShaftEast", LIFT_X[1], LIFT_Z[0] - 0.2, LIFT_Z[1] + 0.2, [])
    parts += wall_along_x("ShaftNorth", LIFT_Z[1] + 0.1, x1, LIFT_X[1], [])
    parts += wall_along_x("ShaftSouth", LIFT_Z[0] - 0.1, x1, LIFT_X[1], [])
    return parts


def stairs(n):
    """Flight A climbs south along the east lane to the half landing, flight B
    climbs north along the west lane to the next floor's landing."""
    sx0, sx1 = STAIR_X
    mid = (sx0 + sx1) / 2
    start_z = -CORRIDOR_Z
    end_z = start_z - STEPS * TREAD
    parts = []
    for i in range(STEPS):
        top = (i + 1) * RISE
        z_hi = start_z - i * TREAD
        parts.append(span_box(f"A{i + 1}", mid, sx1, top - RISE, top, z_hi - TREAD, z_hi, STAIR_COLOR))
    half = STEPS * RISE
    parts.append(span_box("HalfLanding", sx0, sx1, half - RISE, half, BUILDING_Z[0] + 2.0, end_z, CONCRETE))
    for i in range(STEPS):
        top = half + (i + 1) * RISE
        z_lo = end_z + i * TREAD
        parts.append(span_box(f"B{i + 1}", sx0, mid, top - RISE, top, z_lo, z_lo + TREAD, STAIR_COLOR))
    # A rail between the two lanes keeps the player from stepping off the flight.
    parts.append(span_box("Rail", mid - 0.05, mid + 0.05, 0, FLOOR_HEIGHT, end_z, start_z, CONCRETE))
    return parts


def flats(n):
    out = []
    for k, (x0, x1, z0, z1, dx, dz) in FLATS.items():
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        out.append(obj(f"Flat{k}", (cx, 0, cz), children=[obj("Doorway", (dx - cx, 0, dz - cz))]))
    return out


def floor(n):
    children = [obj("Shell", children=slabs(n) + walls(n))]
    if n < max(FLOORS):
        children.append(obj("Stairs", children=stairs(n)))
    children += flats(n)
    children.append(obj("LiftLanding", (LIFT_LANDING[0], 0, LIFT_LANDING[1])))
    children.append(obj("StairLanding", (STAIR_LANDING[0], 0, STAIR_LANDING[1])))
    return obj(floor_path(n), (0, floor_y(n), 0), children=children)


def roof():
    top = floor_y(max(FLOORS)) + FLOOR_HEIGHT
    return span_box("Roof", BUILDING_X[0], LIFT_X[1], top - SLAB, top, BUILDING_Z[0], BUILDING_Z[1], CONCRETE)


def sun():
    """It is night: the one directional light is a faint cold moon."""
    return obj("Sun", (0, 30, 0), rot=(50, -30, 0),
               components=[component("Light", type=0, color=[0.55, 0.62, 0.85, 1], intensity=0.45)])


def objects(layout):
    shell = [sun()] + [floor(n) for n in FLOORS] + [roof(), obj("Lift", (LIFT_CENTRE[0], 0, LIFT_CENTRE[1]))]
    return shell + [player(), hud()] + first_props()


def player():
    """The first-person rig: walker on a capsule, camera pivot at eye height,
    the camera with ears and the use action (weapons.py puts the hands under it)."""
    camera = obj("MainCamera", tag="MainCamera", components=[
        component("Camera", fieldOfView=70, nearClipPlane=0.05, farClipPlane=80, clearColor=[0.02, 0.025, 0.05, 1]),
        component("AudioListener"),
        component("PlayerUse", reach=2.5, useMarker=ref("HUD/Crosshair/Use", "Image"),
                  ladderMarker=ref("HUD/Crosshair/Ladder", "Image"),
                  lockedLadderMarker=ref("HUD/Crosshair/LadderLocked", "Image")),
    ])
    pivot = obj("CameraPivot", (0, 1.6, 0), components=[component("PlayerCamera", fieldOfView=70)], children=[camera])
    return obj("Player", player_position(), rot=(0, 90, 0), tag="Player", layer=PLAYER_LAYER, components=[
        component("CharacterController", height=1.8, radius=0.35, center=[0, 0.9, 0], stepOffset=0.3),
        component("PlayerInput"), component("PlayerWalker"), component("PlayerAvatar"),
    ], children=[pivot])


def hud():
    """The HUD canvas; the crosshair's three aim markers belong to the use action."""
    crosshair = ui("Crosshair", size=(24, 24), children=[
        ui("Dot", size=(4, 4), components=[image((1, 1, 1, 0.8), raycastTarget=False)]),
        ui("Use", size=(18, 18), components=[image((0.4, 1, 0.4, 0.9), raycastTarget=False)], active=False),
        ui("Ladder", size=(18, 18), components=[image((0.4, 0.7, 1, 0.9), raycastTarget=False)], active=False),
        ui("LadderLocked", size=(18, 18), components=[image((1, 0.3, 0.3, 0.9), raycastTarget=False)],
           active=False),
    ])
    return obj("HUD", components=[component("Canvas", referenceResolution=[1280, 720])], children=[crosshair])


def first_props():
    """Something to break and somebody to knock out on the starting floor."""
    y = floor_y(START_FLOOR)
    vase = obj("Vase", (-6.0, y + 0.45, 1.0), mesh=mesh("cylinder", (0.35, 0.9, 0.35), (0.2, 0.45, 0.8, 1)),
               collider={"shape": "box", "size": [0.35, 0.9, 0.35]},
               components=[component("BreakableProp", breakSound=ref("Vase", "AudioSource")),
                           component("AudioSource", clip="sounds/vase_break.wav", playOnAwake=False,
                                     spatialBlend=1)])
    x0, x1, z0, z1, *_ = FLATS[3]
    resident = obj("Brawler", ((x0 + x1) / 2 - 3, y, (z0 + z1) / 2), components=[
        component("CharacterController", height=1.8, radius=0.35, center=[0, 0.9, 0]),
        component("HealthComponent", health=60, maxHealth=60),
        component("NpcBrain", wait=True, sightRange=8, attackRange=1.4, speed=2.2, damage=5),
    ], children=[
        obj("Body", (0, 0.9, 0), mesh=mesh("capsule", (0.7, 1.8, 0.7), (0.75, 0.35, 0.3, 1))),
        obj("Head", (0, 1.65, 0.1), mesh=mesh("sphere", (0.35, 0.35, 0.35), (0.9, 0.75, 0.6, 1))),
    ])
    return [vase, resident]
