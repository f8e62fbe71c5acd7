"""The lift and the floor soundscape, with the bladder pranks beside them.

  Lift                          the controller; Lift/Stop{n} where the cabin stands at floor n
  Lift/Cabin                    the kinematic cabin the player rides, its doors, floor buttons,
                                the lift's emitter, the puddle and its clean-up trigger
  Floor{n}/LiftDoorNorth|South  the landing doors in the east wall's gap
  Floor{n}/LiftCallButton       beside the landing doors, on the corridor side
  Floor{n}/Soundscape/...       the floor's own noise and its two stairwell echoes
  Floor{n}/StairLanding/FloorAudio   n = 2..5: the trigger joining floor n - 1 and floor n
  Soundscape                    the soundscape; the hub finds it by its type
  Floor3/PeeSpot, Floor3/StairLanding/Toilet   the pee spot and a toilet with its flush button

Why the staircase triggers cover a whole landing: the soundscape reads a crossing
by world x, the higher floor lying toward greater x. On our stairs the flight from
below arrives in the west lane (x < -18) and everything else of a floor's landing
(the corridor, the flight up, the way down from above) lies east of it, so a
trigger centred on x = -18 over the landing sees a climb leave it eastward and a
descent leave it westward down the flight.
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

CABIN = 2.2                 # outer width of the cabin, both ways
CABIN_HEIGHT = 2.5
CABIN_DOOR = 1.2            # the cabin's doorway, closed by two leaves
LANDING_GAP = 2.0           # the east wall's opening, closed by two leaves
SPEED = 1.75                # m/s: two seconds a floor
PRIMARY_DELAY = 0.6         # landing doors open this long after arrival
SECONDARY_DELAY = 1.0       # then the cabin doors, and the lift takes buttons again
DOOR_WAIT = 4.0             # an open door closes by itself after this

STEEL = (0.70, 0.72, 0.75, 1)
CABIN_WALL = (0.55, 0.50, 0.45, 1)
BUTTON = (0.95, 0.85, 0.30, 1)
PEE_YELLOW = (0.95, 0.85, 0.20, 0.8)
PORCELAIN = (0.95, 0.95, 0.93, 1)

LIFT = "Lift"
CONTROLLER = ref(LIFT, "LiftController")

# Each floor's noise: (emitter name, clip), and where in the floor it plays (floor-local x, z).
NOISES = {
    1: ("Water", "sounds/water_running.wav", (-8.0, -4.75)),
    2: ("Barking", "sounds/dog_barking.wav", (8.0, 4.75)),
    3: ("Music", "sounds/music_loop.wav", (8.0, -4.75)),
    4: ("Voices", "sounds/voices_murmur.wav", (-8.0, 4.75)),
    5: ("Telly", "sounds/tv_noise.wav", (8.0, 4.75)),
}
MAIN_VOLUME = 0.8
ECHO_VOLUME = 0.6           # the soundscape brings an echo in at half of this


def objects(layout):
    return [lift()] + [landing(n) for n in FLOORS] + floor_soundscapes() + [soundscape()] + pranks()


# --- the lift ------------------------------------------------------------------

def lift():
    stops = [obj(f"Stop{n}", (0, floor_y(n), 0)) for n in FLOORS]
    records = [{"floor": n, "pointY": floor_y(n), "marker": ref(f"{LIFT}/Stop{n}"),
                "door": [ref(f"Floor{n}/LiftDoorNorth", "Door"), ref(f"Floor{n}/LiftDoorSouth", "Door")]}
               for n in FLOORS]
    controller = component(
        "LiftController", pee=ref(f"{LIFT}/Cabin/Pee"), pool=ref(f"{LIFT}/Cabin/Pool"),
        tcp=ref(f"{LIFT}/Cabin/PeeCheck", "TriggerCheckPee"), numOfPee=2,
        doorClose="sounds/lift_doors.wav", doorOpen="sounds/lift_doors.wav", liftDing="sounds/lift_ding.wav",
        liftEnd="sounds/lift_stop.wav", liftMove="sounds/lift_move.wav", liftStart="sounds/lift_start.wav",
        liftFX=ref(f"{LIFT}/Cabin", "AudioSource"), lift=records, cabin=ref(f"{LIFT}/Cabin"),
        door=[ref(f"{LIFT}/Cabin/DoorNorth", "Door"), ref(f"{LIFT}/Cabin/DoorSouth", "Door")],
        delayBeforeOpenPrimaryDoors=PRIMARY_DELAY, delayBeforeOpenSecondaryDoors=SECONDARY_DELAY, speed=SPEED)
    return obj(LIFT, (LIFT_CENTRE[0], 0, LIFT_CENTRE[1]), components=[controller],
               children=stops + [cabin()])


def cabin():
    """Origin at the middle of the cabin's floor; the doorway faces west, onto the corridor."""
    h, t = CABIN / 2, 0.08
    jamb = (CABIN - CABIN_DOOR) / 2
    shell = [
        box("Floor", (0, -0.05, 0), (CABIN, 0.1, CABIN), CABIN_WALL),
        box("Ceiling", (0, CABIN_HEIGHT - 0.05, 0), (CABIN, 0.1, CABIN), STEEL),
        box("Back", (h - t / 2, CABIN_HEIGHT / 2, 0), (t, CABIN_HEIGHT, CABIN), CABIN_WALL),
        box("North", (0, CABIN_HEIGHT / 2, h - t / 2), (CABIN, CABIN_HEIGHT, t), CABIN_WALL),
        box("South", (0, CABIN_HEIGHT / 2, -h + t / 2), (CABIN, CABIN_HEIGHT, t), CABIN_WALL),
        box("JambNorth", (-h + t / 2, CABIN_HEIGHT / 2, h - jamb / 2), (t, CABIN_HEIGHT, jamb), STEEL),
        box("JambSouth", (-h + t / 2, CABIN_HEIGHT / 2, -h + jamb / 2), (t, CABIN_HEIGHT, jamb), STEEL),
        box("Lintel", (-h + t / 2, (DOOR_HEIGHT + CABIN_HEIGHT) / 2, 0), (t, CABIN_HEIGHT - DOOR_HEIGHT, CABIN_DOOR),
            STEEL),
    ]
    leaf = CABIN_DOOR / 2
    doors = [sliding_door("DoorNorth", (-h + t * 1.5, DOOR_HEIGHT / 2, leaf / 2), (0.05, DOOR_HEIGHT, leaf), -1,
                          leaf - 0.05),
             sliding_door("DoorSouth", (-h + t * 1.5, DOOR_HEIGHT / 2, -leaf / 2), (0.05, DOOR_HEIGHT, leaf), 1,
                          leaf - 0.05)]
    buttons = [box(f"Button{n}", (0, 0.9 + 0.14 * n, 0), (0.12, 0.1, 0.04), BUTTON, components=[
        component("LiftButtonInside", liftController=CONTROLLER, floor=n)]) for n in FLOORS]
    panel = obj("Panel", (-h + 0.45, 0, -h + t + 0.02), children=buttons)
    return obj("Cabin", (0, floor_y(START_FLOOR), 0), components=[
        component("Rigidbody", isKinematic=True, useGravity=False),
        component("AudioSource", playOnAwake=False, spatialBlend=1, minDistance=2, maxDistance=30),
    ], children=shell + doors + [panel] + cabin_puddle())


def cabin_puddle():
    """The lift's prank: the stream and the puddle it stages, and the trigger that cleans them up."""
    return [
        obj("Pee", (0.7, 0.45, 0.7), active=False, mesh=mesh("cylinder", (0.03, 0.9, 0.03), PEE_YELLOW),
            components=[component("AudioSource", clip="sounds/pee.wav", playOnAwake=True, spatialBlend=1)]),
        obj("Pool", (0.55, 0.006, 0.55), active=False, mesh=mesh("cylinder", (0.8, 0.01, 0.8), PEE_YELLOW),
            components=[component("LiftPuddle", lift=CONTROLLER)]),
        trigger("PeeCheck", (0, 1.1, 0), (CABIN - 0.3, 2.2, CABIN - 0.3), active=False, components=[
            component("TriggerCheckPee", lf=CONTROLLER, waitTime=45)]),
    ]


def sliding_door(name, centre, size, opens_along_z, travel):
    """A leaf that slides `travel` metres toward +z (opens_along_z -1) or -z (+1) to open."""
    return box(name, centre, size, STEEL, components=[
        component("Door", translateValue=travel, easeTime=0.8, ease=0, waitTime=DOOR_WAIT,
                  direction=[0, 0, opens_along_z])])


def landing(n):
    """Floor n's landing doors in the east wall's gap and the call button beside them."""
    x = BUILDING_X[1]
    leaf = LANDING_GAP / 2
    children = [
        sliding_door("LiftDoorNorth", (x, DOOR_HEIGHT / 2, leaf / 2), (0.08, DOOR_HEIGHT, leaf), -1, leaf - 0.05),
        sliding_door("LiftDoorSouth", (x, DOOR_HEIGHT / 2, -leaf / 2), (0.08, DOOR_HEIGHT, leaf), 1, leaf - 0.05),
        box("LiftCallButton", (x - WALL / 2 - 0.025, 1.2, -leaf - 0.35), (0.05, 0.15, 0.1), BUTTON, components=[
            component("LiftButtonCall", liftController=CONTROLLER, floor=n)]),
    ]
    return obj(floor_path(n), (0, floor_y(n), 0), children=children)


# --- the soundscape ---------------------------------------------------------------

def emitter(name, pos, clip, volume):
    return obj(name, pos, components=[component(
        "AudioSource", clip=clip, volume=volume, loop=True, playOnAwake=True, spatialBlend=1,
        minDistance=3, maxDistance=30)])


def floor_sounds(n):
    """The floor's main noise in its flat, and its echo in the stairwell for arrivals from below and above."""
    name, clip, (x, z) = NOISES[n]
    lx, lz = STAIR_LANDING
    return obj("Soundscape", children=[
        emitter(name, (x, 1.5, z), clip, MAIN_VOLUME),
        emitter("EchoFromBelow", (lx, 1.0, lz + 2.0), clip, ECHO_VOLUME),
        emitter("EchoFromAbove", (lx, 2.5, lz + 4.0), clip, ECHO_VOLUME),
    ])


def record(n):
    path = f"Floor{n}/Soundscape"
    return {"audioSource": [ref(f"{path}/{NOISES[n][0]}", "AudioSource")],
            "audioSourceDopHigh": [ref(f"{path}/EchoFromBelow", "AudioSource")],
            "audioSourceDopLow": [ref(f"{path}/EchoFromAbove", "AudioSource")]}


def stair_trigger(n):
    """On floor n's landing (n = 2..5), centred on the lane line x = -18, the whole landing deep."""
    x0, x1 = STAIR_X
    z0, z1 = -CORRIDOR_Z, BUILDING_Z[1]
    lx, lz = STAIR_LANDING
    centre = ((x0 + x1) / 2 - lx, 1.25, (z0 + z1) / 2 - lz)
    return trigger("FloorAudio", centre, (x1 - x0, 2.5, z1 - z0), components=[
        component("FloorAudio", lowFloor=record(n - 1), highFloor=record(n))])


def floor_soundscapes():
    out = []
    for n in FLOORS:
        children = [floor_sounds(n)]
        if n > 1:
            children.append(obj("StairLanding", (STAIR_LANDING[0], 0, STAIR_LANDING[1]), children=[stair_trigger(n)]))
        out.append(obj(floor_path(n), (0, floor_y(n), 0), children=children))
    return out


def soundscape():
    """The triggers from the bottom up: entry k joins floor k + 1 and floor k + 2."""
    triggers = [ref(f"Floor{n}/StairLanding/FloorAudio", "FloorAudio") for n in FLOORS if n > 1]
    return obj("Soundscape", components=[component("SoundsOnFloor", floors=triggers)])


# --- the bladder pranks -------------------------------------------------------------

def pranks():
    n = START_FLOOR
    x, z = 12.5, CORRIDOR_Z - 0.4
    spot = trigger("PeeSpot", (x, 1.0, z), (0.8, 2.0, 0.8), components=[
        component("Pee1", piss=ref(f"Floor{n}/PeeStream"), pool=ref(f"Floor{n}/PeePuddle"), timer=180)],
        children=[obj("Mark", (0, -0.995, 0), mesh=mesh("box", (0.6, 0.005, 0.6), (0.85, 0.8, 0.5, 1)))])
    stream = obj("PeeStream", (x, 0.45, z + 0.15), active=False, mesh=mesh("cylinder", (0.03, 0.9, 0.03), PEE_YELLOW),
                 components=[component("AudioSource", clip="sounds/pee.wav", playOnAwake=True, spatialBlend=1)])
    puddle = obj("PeePuddle", (x, 0.006, z - 0.1), active=False, mesh=mesh("cylinder", (0.8, 0.01, 0.8), PEE_YELLOW))
    toilet = obj("Toilet", (-1.3, 0, 6.0), children=[
        box("Bowl", (0, 0.22, 0), (0.45, 0.45, 0.6), PORCELAIN),
        box("Tank", (-0.25, 0.65, 0), (0.2, 0.5, 0.5), PORCELAIN),
        box("FlushButton", (-0.25, 0.92, 0), (0.1, 0.04, 0.1), STEEL, components=[
            component("ToiletButton"),
            component("AudioSource", clip="sounds/flush.wav", playOnAwake=False, spatialBlend=1)]),
    ])
    landing_ = obj("StairLanding", (STAIR_LANDING[0], 0, STAIR_LANDING[1]), children=[toilet])
    return [obj(floor_path(n), (0, floor_y(n), 0), children=[spot, stream, puddle, landing_])]
