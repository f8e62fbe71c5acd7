"""The building's noise: the music room with its drum kit, the bathroom valve,
the noisy flats the player can yell at, the door neighbour, the zombie behind
its bell, the girl's room, the hammering, music notes, the weed grower's
plants, the painting, the icon that hides a room set, the player's yell, and
the ladder to the roof hatch (it needs the senior's key).

Every countable source carries one NoiseSource marker; the generator sums them
into the hub's total, so nothing here types that number.

Paths this module adds (floor-local coordinates):
  Floor1/MusicRoom/...            Music (RockSound), Drums/<piece> (DrumsBroken), Doorway (RockSoundInDoor),
                                  YellZone, Partition, Notes
  Floor1/Bathroom/...             ValveWheel (Valve, marker), Water, Pipe, Bath, YellZone
  Floor4/Party/...                Stereo (marked prop), Dancer1, Dancer2 (characters), Confetti, YellZone
  Floor4/DogsRoom/West|EastZone   the dogs' room (Floor4/Flat2), a zone each side of its door
  Floor5/Renovation/...           Builder (tilted, character), Drill (marked prop), Dust, YellZone
  Floor3/NeighborDoorway          DoorNeighbor at the Night Owl's bell door; Floor3/Flat4/Room/Voice
  Floor5/Doors/Flat2Bell          the zombie's bell (ZombieSound); Floor2/Flat1/Room/Girl (OpenGirlSound)
  Floor2/Hammering/...            HummerAudio and the swinging hammer (Pivot/Hammer_02_Top)
  Floor5/Weeds/Weed{i}            DestrWeed; Floor2/Painting; Floor5/Icon (ActivateIezuits)
  Floor5/Ladder/...               LadderUp, Foot, Top, Off, Hatch (UnlockDoor num 1); RoofAntenna (marked)
  Floor{n}/Doors/Flat{k}Handle    push plates that open the flats used here for good
  Player/Voice                    Yelling with its emitter and burst
"""

import doors
from layout import *  # noqa: F403 - the layout is this module's vocabulary

WOOD = (0.45, 0.30, 0.18, 1)
CHROME = (0.75, 0.76, 0.80, 1)
DRUM_RED = (0.70, 0.12, 0.12, 1)
BRASS = (0.80, 0.65, 0.25, 1)
WATER = (0.45, 0.65, 0.95, 0.8)
SKIN = (0.90, 0.75, 0.60, 1)
LEAF = (0.20, 0.60, 0.20, 1)
WALL_COLOR = (0.80, 0.78, 0.72, 1)
NOISY = "animators/resident_noisy.json"
HUB = ref("Hub", "GameController")

# The flats this module furnishes and opens: (floor, flat); and two flats whose
# counted props (the boombox, the TV) had no way in, so the building could not be silenced.
OPENED = [(1, 1), (1, 3), (4, 4), (5, 3), (5, 4), (1, 2), (2, 3)]


def emitter(clip, volume=1.0, loop=True, play=True, min_distance=2, max_distance=25, group=""):
    fields = dict(clip=clip, volume=volume, loop=loop, playOnAwake=play, spatialBlend=1, minDistance=min_distance,
                  maxDistance=max_distance)
    if group:
        fields["outputMixer"] = group
    return component("AudioSource", **fields)


def marker():
    return component("NoiseSource")


def breakable(name, pos, size, color, here, clip="sounds/vase_break.wav", shape="box", extra=(), marked=False):
    """A prop a weapon breaks, scoring; `marked` makes it a countable noise source."""
    path = f"{here}/{name}" if here else name
    components = [component("BreakableProp", breakSound=ref(path, "AudioSource")),
                  emitter(clip, loop=False, play=False), component("ScoreBreakable")] + list(extra)
    if marked:
        components.append(marker())
    return obj(name, pos, mesh=mesh(shape, size, color), collider={"shape": "box", "size": list(size)},
               components=components)


def yell_zone(centre, size, side, room=0, **fields):
    return trigger("YellZone", centre, size, components=[component("TriggerForYelling", side=side, room=room,
                                                                   **fields)])


def figure(name, pos, colour, here, rot=None, character=True):
    """A resident: a calm-able animator, and (as a character) health whose knock-out counts it once."""
    path = f"{here}/{name}"
    components = [component("Animator", controller=NOISY, applyRootMotion=False)]
    if character:
        components += [component("HealthComponent", health=40, maxHealth=40,
                                 onDie=[call(ref(path, "NoiseSource"), "Silence")]), marker()]
    return obj(name, pos, rot=rot, collider={"shape": "capsule", "radius": 0.3, "height": 1.7, "center": [0, 0.85, 0]},
               components=components, children=[
                   obj("Body", (0, 0.75, 0), mesh=mesh("capsule", (0.55, 1.45, 0.4), colour)),
                   obj("Head", (0, 1.62, 0), mesh=mesh("sphere", (0.3, 0.3, 0.3), SKIN))])


def particles(name, pos, color, rate=6):
    return obj(name, pos, components=[component("ParticleSystem", emissionRate=rate, startSize=0.08,
                                                startColor=list(color))])


# --- the music room (Floor 1, flat 1) ------------------------------------------------------------

MUSIC_X = -11.0   # the partition between the flat's hall and the music room (the room lies west)
MUSIC_DOOR_Z = 5.0


def music_room():
    here = "Floor1/MusicRoom"
    x0, _, z0, z1, *_ = FLATS[1]
    a, b = MUSIC_DOOR_Z - DOOR_WIDTH / 2, MUSIC_DOOR_Z + DOOR_WIDTH / 2
    partition = obj("Partition", children=[
        span_box("South", MUSIC_X - WALL / 2, MUSIC_X + WALL / 2, 0, WALL_HEIGHT, z0, a, WALL_COLOR),
        span_box("North", MUSIC_X - WALL / 2, MUSIC_X + WALL / 2, 0, WALL_HEIGHT, b, z1, WALL_COLOR),
        span_box("Lintel", MUSIC_X - WALL / 2, MUSIC_X + WALL / 2, DOOR_HEIGHT, WALL_HEIGHT, a, b, WALL_COLOR)])
    music = obj("Music", (-14.5, 1.0, 6.5), mesh=mesh("box", (0.6, 1.0, 0.5), (0.1, 0.1, 0.1, 1)), components=[
        emitter("sounds/rock_music.wav", volume=0.45, min_distance=3, max_distance=30),
        component("RockSound", gameController=HUB), marker()])
    rs = ref(f"{here}/Music", "RockSound")
    drum = [component("DrumsBroken", rs=rs)]
    kit_at = lambda dx, dz: (-13.5 + dx, 0, 4.0 + dz)  # noqa: E731
    pieces = [("Kick", (0, 0.3, 0), (0.6, 0.6, 0.45), DRUM_RED, "cylinder"),
              ("Snare", (0.6, 0.6, -0.4), (0.35, 0.18, 0.35), CHROME, "cylinder"),
              ("TomHigh", (-0.2, 0.85, -0.2), (0.3, 0.22, 0.3), DRUM_RED, "cylinder"),
              ("TomLow", (-0.7, 0.5, -0.5), (0.42, 0.4, 0.42), DRUM_RED, "cylinder"),
              ("HiHat", (0.95, 0.9, 0.1), (0.35, 0.05, 0.35), BRASS, "cylinder"),
              ("Crash", (-0.9, 1.2, 0.3), (0.45, 0.04, 0.45), BRASS, "cylinder")]
    kit = [breakable(n, tuple(p + q for p, q in zip(kit_at(0, 0), off)), size, color, f"{here}/Drums",
                     clip="sounds/drum_crash.wav", shape=shape, extra=drum)
           for n, off, size, color, shape in pieces]
    doorway = trigger("Doorway", (MUSIC_X, DOOR_HEIGHT / 2, MUSIC_DOOR_Z), (1.0, DOOR_HEIGHT, DOOR_WIDTH),
                      components=[component("RockSoundInDoor", rockSource=ref(f"{here}/Music", "AudioSource"),
                                            needVolume=2)])
    # Walking out through the partition (toward greater x) leaves the room's zone.
    zone = yell_zone(((x0 + MUSIC_X) / 2, 1.2, (z0 + z1) / 2), (MUSIC_X - x0 - 0.4, 2.4, z1 - z0 - 0.4), side=2,
                     rocks=[rs], sounds=[ref(f"{here}/Music", "AudioSource")],
                     particles=[ref(f"{here}/Notes")])
    notes = particles("Notes", (-14.5, 1.8, 6.5), (0.9, 0.9, 0.2, 1), rate=3)
    return obj("MusicRoom", children=[partition, music, obj("Drums", children=kit), doorway, zone, notes])


# --- the bathroom valve (Floor 1, flat 3) --------------------------------------------------------------

def bathroom():
    here = "Floor1/Bathroom"
    x0, x1, z0, z1, *_ = FLATS[3]
    wheel = obj("ValveWheel", (-4.0, 1.2, -7.8), collider={"shape": "box", "size": [0.5, 0.5, 0.2]}, components=[
        component("Valve", disable=[ref(f"{here}/Water")], gameController=HUB, water=ref(f"{here}/Pipe", "AudioSource"),
                  valve=ref(f"{here}/ValveWheel/Wheel", "Transform"), valveClip="sounds/valve_squeak.wav", speed=45),
        marker()], children=[obj("Wheel", rot=(0, 0, 0), mesh=mesh("cylinder", (0.45, 0.06, 0.45), DRUM_RED))])
    bath = box("Bath", (-6.0, 0.3, -7.0), (1.8, 0.6, 0.8), (0.95, 0.95, 0.97, 1))
    water = obj("Water", (-5.5, 1.0, -7.3), mesh=mesh("cylinder", (0.06, 0.8, 0.06), WATER), collider=None,
                children=[particles("Spray", (0, -0.4, 0), WATER, rate=20)])
    pipe = obj("Pipe", (-4.8, 1.6, -7.85), mesh=mesh("box", (1.4, 0.08, 0.08), CHROME),
               components=[emitter("sounds/water_running.wav", volume=0.8)])
    zone = yell_zone(((x0 + x1) / 2, 1.2, (z0 + z1) / 2), (x1 - x0 - 0.4, 2.4, z1 - z0 - 0.4), side=1,
                     valve=ref(f"{here}/ValveWheel", "Valve"))
    return obj("Bathroom", children=[wheel, bath, water, pipe, zone])


# --- the noisy flats ---------------------------------------------------------------------------------

def party():
    """Floor 4, flat 4: a party. Yell, break the stereo or knock the dancers out."""
    here = "Floor4/Party"
    x0, x1, z0, z1, *_ = FLATS[4]
    stereo = breakable("Stereo", (12.0, 0.4, -6.5), (0.9, 0.8, 0.4), (0.15, 0.15, 0.2, 1), here, marked=True,
                       extra=[])
    stereo["children"] = [obj("Speaker", components=[emitter("sounds/music_loop.wav", volume=0.7)])]
    dancers = [figure("Dancer1", (10.0, 0, -4.5), (0.9, 0.4, 0.6, 1), here),
               figure("Dancer2", (13.0, 0, -4.0), (0.3, 0.8, 0.5, 1), here, rot=(0, 200, 0))]
    zone = yell_zone(((x0 + x1) / 2, 1.2, (z0 + z1) / 2), (x1 - x0 - 0.4, 2.4, z1 - z0 - 0.4), side=1,
                     pers=[ref(f"{here}/Dancer1", "Animator"), ref(f"{here}/Dancer2", "Animator")],
                     sounds=[ref(f"{here}/Stereo/Speaker", "AudioSource")],
                     particles=[ref(f"{here}/Confetti")], noises=[ref(f"{here}/Stereo", "NoiseSource")],
                     characters=[ref(f"{here}/Dancer1", "HealthComponent"), ref(f"{here}/Dancer2", "HealthComponent")])
    return obj("Party", children=[stereo] + dancers + [particles("Confetti", (11.5, 2.2, -5.0), (1, 0.5, 0.9, 1)),
                                                      zone])


def renovation():
    """Floor 5, flat 3: a builder drilling at night, leaning into the wall."""
    here = "Floor5/Renovation"
    x0, x1, z0, z1, *_ = FLATS[3]
    builder = figure("Builder", (-6.0, 0, -7.0), (0.9, 0.6, 0.1, 1), here, rot=(18, 160, 6))
    drill = breakable("Drill", (-6.3, 1.2, -7.6), (0.15, 0.2, 0.45), (0.2, 0.3, 0.8, 1), here, marked=True)
    drill["children"] = [obj("Whine", components=[emitter("sounds/tv_noise.wav", volume=0.6)])]
    zone = yell_zone(((x0 + x1) / 2, 1.2, (z0 + z1) / 2), (x1 - x0 - 0.4, 2.4, z1 - z0 - 0.4), side=1,
                     builder=ref(f"{here}/Builder", "Transform"), pers=[ref(f"{here}/Builder", "Animator")],
                     sounds=[ref(f"{here}/Drill/Whine", "AudioSource")], particles=[ref(f"{here}/Dust")],
                     noises=[ref(f"{here}/Drill", "NoiseSource")],
                     characters=[ref(f"{here}/Builder", "HealthComponent")])
    return obj("Renovation", children=[builder, drill, particles("Dust", (-6.2, 1.2, -7.7), (0.8, 0.8, 0.7, 1)),
                                       zone])


def dogs_room():
    """Floor 4, flat 2 (the dogs' flat): its door splits the room, so two zones, one on
    each side, each cleared by walking back toward the door; they count the dogs once."""
    here, dogs_here = "Floor4/DogsRoom", "Floor4/Flat2/Dogs"
    _, _, z0, z1, dx, _ = FLATS[2]
    dogs = [ref(f"{dogs_here}/Rex", "Dogs"), ref(f"{dogs_here}/Bim", "Dogs")]
    depth, cz = z1 - z0 - 0.6, (z0 + z1) / 2
    west = FLATS[2][0] + 0.2, dx - 0.6
    east = dx + 0.6, FLATS[2][1] - 0.2
    zone = lambda name, span, side, other: trigger(  # noqa: E731
        name, ((span[0] + span[1]) / 2, 1.2, cz), (span[1] - span[0], 2.4, depth), components=[
            component("TriggerForYelling", side=side, room=1, dogs=dogs, second=ref(f"{here}/{other}",
                                                                                      "TriggerForYelling"))])
    return obj("DogsRoom", children=[zone("WestZone", west, 2, "EastZone"), zone("EastZone", east, 0, "WestZone")])


# --- doors: the neighbour, the zombie, push plates ---------------------------------------------------

def door_neighbor():
    """The Night Owl answers every ring; walking off muffles the voice behind the door again."""
    _, _, _, _, dx, dz = FLATS[4]
    volume = trigger("NeighborDoorway", (dx, DOOR_HEIGHT / 2, dz + 1.2), (2.4, DOOR_HEIGHT, 2.2), components=[
        component("DoorNeighbor", doorBell=ref("Floor3/Doors/Flat4Bell", "DoorBell"), masterMixer="Master")])
    # The neighbour grumbles on behind the door, heard through the door's low-pass.
    voice = obj("Voice", (0, 1.5, 0), components=[emitter("sounds/neighbor_grumble.wav", volume=0.6,
                                                          group="Muffled", min_distance=3, max_distance=12)])
    return [volume, obj("Flat4", children=[obj("Room", children=[voice])])]


def zombie_bell():
    """Floor 5, flat 2: nobody opens, but two seconds after the first ring something groans."""
    size = (0.08, 0.08, 0.04)
    here = "Floor5/Doors/Flat2Bell"
    return obj("Flat2Bell", doors.on_wall(2, DOOR_WIDTH / 2 + 0.3, 1.4, size[2]), mesh=mesh("box", size, BRASS),
               collider={"shape": "box", "size": list(size)}, components=[
                   emitter("sounds/door_bell.wav", loop=False, play=False),
                   component("DoorBell", neighbor="Zombie", itsWork=False),
                   component("ZombieSound", clip="sounds/zombie_groan.wav")])


def push_plate(n, k):
    size = (0.12, 0.2, 0.03)
    return obj(f"Flat{k}Handle", doors.on_wall(k, -(DOOR_WIDTH / 2 + 0.2), 1.1, size[2]),
               mesh=mesh("box", size, BRASS), collider={"shape": "box", "size": list(size)},
               components=[component("ClickOpenDoor", door=ref(doors.door_path(n, k), "RotateDoor"), openForever=True)])


# --- small devices -------------------------------------------------------------------------------------

def girl():
    """Floor 2, flat 1: the girl sings whenever her room comes on."""
    return obj("Flat1", children=[obj("Room", children=[obj("Girl", (2.0, 1.2, 1.0), components=[
        emitter("sounds/girl_humming.wav", loop=False, play=False), component("OpenGirlSound")])])])


def hammering():
    """Floor 2 corridor: a hammer knocking on the wall; each blow lands in the volume."""
    here = "Floor2/Hammering"
    head = obj("Hammer_02_Top", (0, 0, 0.45), mesh=mesh("box", (0.1, 0.1, 0.22), CHROME),
               collider={"shape": "box", "size": [0.1, 0.1, 0.22]})
    pivot = obj("Pivot", (0, 1.3, 0), components=[component("Animator", controller="animators/hammer_swing.json")],
                children=[obj("Handle", (0, 0, 0.22), mesh=mesh("box", (0.04, 0.04, 0.45), WOOD)), head])
    blow = trigger("Anvil", (0, 1.3, 0.45 + 0.05), (0.5, 0.12, 0.5), components=[
        component("HummerAudio", hammerAudio=ref(f"{here}/Blow", "AudioSource"))])
    return obj("Hammering", (4.0, 0, CORRIDOR_Z - 0.6), rot=(0, 180, 0), children=[
        pivot, blow, obj("Blow", (0, 1.3, 0.4), components=[emitter("sounds/hammer_hit.wav", loop=False, play=False)])])


def music_notes(name, pos):
    return trigger(f"Notes{name}", pos, (0.8, 1.6, 0.8), components=[component("MusicNotes", name=name)],
                   children=[obj("Sheet", (0, -0.3, 0), rot=(0, 30, 0), mesh=mesh("box", (0.3, 0.02, 0.4),
                                                                                  (0.95, 0.95, 0.85, 1)))])


def weeds():
    """Floor 5, flat 4: three weed plants; a blow destroys each, scoring a neighbour's worth."""
    leaves = obj("Leaves", active=False, components=[component("ParticleSystem", emissionRate=30, startSize=0.06,
                                                                startColor=list(LEAF), duration=1.0, loop=False)])
    plants = [obj(f"Weed{i}", (6.0 + 2.0 * i, 0.5, -6.5), mesh=mesh("cylinder", (0.5, 1.0, 0.5), LEAF),
                  collider={"shape": "box", "size": [0.5, 1.0, 0.5]},
                  components=[component("ScoreBreakable"),
                              component("DestrWeed", particleLeafs=ref("Floor5/Weeds/Leaves"))])
              for i in range(1, 4)]
    return obj("Weeds", children=[leaves] + plants)


def painting():
    """Floor 2 corridor: a picture with sparklers; a blow spoils it."""
    here = "Floor2/Painting"
    return obj("Painting", (-4.0, 1.6, -CORRIDOR_Z + 0.08), components=[
        component("BreakableProp", breakSound=ref(here, "AudioSource")),
        emitter("sounds/glass_break.wav", loop=False, play=False), component("ScoreBreakable"),
        component("Painting", newMat={"color": [0.25, 0.2, 0.15, 1]}, placeMat=ref(f"{here}/Canvas", "MeshRenderer"),
                  firework=ref(f"{here}/Sparklers"))],
        collider={"shape": "box", "size": [1.2, 0.9, 0.06]}, children=[
            obj("Canvas", mesh=mesh("box", (1.2, 0.9, 0.04), (0.3, 0.55, 0.9, 1))),
            particles("Sparklers", (0, 0.55, 0.05), (1, 0.85, 0.3, 1), rate=10)])


def icon():
    """Floor 5 corridor: an icon in a case; breaking it reveals the Jesuits' corner."""
    here = "Floor5/Icon"
    # The case's glass lies about for a while after it breaks.
    shards = [obj(f"Shard{i}", (-1.9 + 0.25 * i, 0.02, -0.2 + 0.1 * (i % 3)), rot=(0, 37 * i, 0),
                  mesh=mesh("box", (0.12, 0.01, 0.08), (0.8, 0.9, 1.0, 0.6))) for i in range(5)]
    hidden = obj("Jesuits", (-10.0, 0, 1.0), active=False, children=[
        figure("Monk1", (0, 0, 0), (0.15, 0.1, 0.1, 1), "", character=False),
        figure("Monk2", (0.8, 0, 0.2), (0.15, 0.1, 0.1, 1), "", character=False),
        obj("Glass", components=[component("Frags", frags=[ref(f"Floor5/Jesuits/Glass/Shard{i}") for i in range(5)])],
            children=shards)])
    case = obj("Icon", (-12.0, 1.2, CORRIDOR_Z - 0.1), mesh=mesh("box", (0.5, 0.7, 0.1), BRASS),
               collider={"shape": "box", "size": [0.5, 0.7, 0.1]}, components=[
                   component("BreakableProp", breakSound=ref(here, "AudioSource")),
                   emitter("sounds/glass_break.wav", loop=False, play=False),
                   component("EnableObjects", gos=[ref("Floor5/Jesuits")], startEnable=False),
                   component("ActivateIezuits")])
    return [hidden, case]


# --- the ladder to the roof -----------------------------------------------------------------------------

LADDER = (12.0, 0.0)   # floor-local x, z in the corridor of floor 5


def ladder():
    here = "Floor5/Ladder"
    x, z = LADDER
    top_y = FLOOR_HEIGHT - 1.8
    rungs = [box(f"Rung{i}", (0, 0.3 + 0.35 * i, 0), (0.6, 0.04, 0.04), CHROME, collider=False) for i in range(9)]
    rails = [box(f"Rail{s}", (0.3 * s, FLOOR_HEIGHT / 2, 0), (0.05, FLOOR_HEIGHT, 0.05), CHROME, collider=False)
             for s in (-1, 1)]
    hatch = obj("Hatch", (0, FLOOR_HEIGHT - SLAB / 2, 0.3), mesh=mesh("box", (1.0, SLAB + 0.02, 1.0), (0.3, 0.3, 0.3, 1)),
                components=[component("UnlockDoor", num=1)])
    return obj("Ladder", (x, 0, z), children=rungs + rails + [
        obj("Foot", (0, 0.05, -0.7), rot=(0, 0, 0)),
        obj("Top", (0, top_y, -0.35), rot=(-70, 0, 0)),
        obj("Off", (0, FLOOR_HEIGHT + 0.05, 1.2)),
        obj("Feet", components=[emitter("sounds/footstep.wav", loop=False, play=False)]),
        hatch,
        obj("Steps", (0, FLOOR_HEIGHT / 2, 0.05), collider={"shape": "box", "size": [0.8, FLOOR_HEIGHT - 0.3, 0.2]},
            components=[component("LadderUp", cam=ref("Player/CameraPivot", "PlayerCamera"),
                                  player=ref("Player", "Transform"), ladCurve=[[0, 0], [1, 1]],
                                  plA=ref(f"{here}/Foot", "Transform"), plB=ref(f"{here}/Top", "Transform"),
                                  plC=ref(f"{here}/Off", "Transform"), source=ref(f"{here}/Feet", "AudioSource"),
                                  step=["sounds/ladder_step1.wav", "sounds/ladder_step2.wav"],
                                  unDoor=ref(f"{here}/Hatch", "UnlockDoor"))])])


def roof_antenna():
    """Up on the roof: a buzzing aerial amplifier, the one source only the key reaches."""
    top = floor_y(max(FLOORS)) + FLOOR_HEIGHT
    x, z = LADDER
    prop = breakable("RoofAntenna", (x + 1.5, top + 0.4, z + 3.0), (0.5, 0.8, 0.5), (0.6, 0.6, 0.65, 1), "",
                     marked=True)
    prop["children"] = [obj("Buzz", components=[emitter("sounds/alarm_beep.wav", volume=0.3, max_distance=15)])]
    return prop


# --- the player's voice ----------------------------------------------------------------------------------

def player_voice():
    here = "Player/Voice"
    return obj("Player", children=[obj("Voice", (0, 1.6, 0.3), components=[
        component("AudioSource", playOnAwake=False, spatialBlend=0),
        component("Yelling", yells=["sounds/yell.wav", "sounds/yell_quiet.wav", "sounds/yell_sleep.wav"],
                  yellParticle=ref(f"{here}/Burst", "ParticleSystem"))],
        children=[obj("Burst", components=[component("ParticleSystem", emissionRate=40, startSize=0.05,
                                                     startColor=[1, 1, 1, 0.8], duration=0.3, loop=False,
                                                     playOnAwake=False)])])])


def objects(layout):
    floors = {n: [] for n in FLOORS}
    floors[1] += [music_room(), bathroom(), music_notes("Rock", (-15.0, 0.8, 2.5))]
    floors[2] += [girl(), hammering(), painting(), music_notes("Lullaby", (-12.0, 0.8, 0.0))]
    floors[3] += door_neighbor()
    floors[4] += [party(), dogs_room()]
    floors[5] += [renovation(), weeds(), ladder(), music_notes("Requiem", (6.0, 0.8, 0.0))] + icon()
    for n, k in OPENED:
        floors[n].append(obj("Doors", children=[push_plate(n, k)]))
    floors[5].append(obj("Doors", children=[zombie_bell()]))
    out = [obj(floor_path(n), children=children) for n, children in floors.items() if children]
    return out + [roof_antenna(), player_voice()]
