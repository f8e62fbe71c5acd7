"""The building's animals: two dogs guarding floor 4's north-east flat and the
cat of the ground floor's corridor, with the sausage and the fish that calm
them lying where the player finds them first, on floor 3.

  Floor4/Flat2/Dogs/Rex, Bim        the lead dog (with its sausage to carry) and the second dog, each a
                                    noise source; Bowl{Rex,Bim} their sausages on the floor, Zzz{Rex,Bim}
                                    their sleep after a knock-out (with a yelp), WantsSausage the shared hint
  Floor4/Flat2/Dogs/Notice, Feed    the noticing and the feeding volumes
  Floor1/Cat                        the cat's holder; Cat/Body the cat (clips, voice), Body/Hit where blows
                                    land, Body/Fish the fish it carries, Body/WantsFish, Body/Notes
  Floor1/CatHome                    its bowl (Fish: the fish it eats there, with the chewing)
  Floor1/CatWay/Home, FarEnd        the patrol; Floor1/CatEscape/Point{i} the flight, up to the stairs
  Floor1/CatNotice, CatFeed         the cat's volumes
  Floor3/SausagePickup, Floor3/Flat1/FishPickup   the food, as inventory pick-ups
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

SAUSAGE = 12   # the inventory's numbers (weapons-api: WeaponNumbers::SAUSAGE, FISH)
FISH = 9

LEAD_BROWN = (0.35, 0.22, 0.12, 1)
SECOND_TAN = (0.78, 0.62, 0.40, 1)
CAT_GREY = (0.55, 0.55, 0.58, 1)
SAUSAGE_RED = (0.70, 0.25, 0.20, 1)
FISH_SILVER = (0.70, 0.78, 0.85, 1)
NOSE = (0.08, 0.08, 0.08, 1)
MUZZLE = (0.85, 0.72, 0.55, 1)
COLLAR = (0.8, 0.1, 0.1, 1)
BOWL = (0.30, 0.45, 0.80, 1)
SLEEP_BLUE = (0.60, 0.75, 1.0, 0.8)
HINT_YELLOW = (1.0, 0.85, 0.2, 1)


def clips(*entries):
    return [{"name": name, "length": length, "wrapMode": mode} for name, length, mode in entries]


def voice(clip, loop, play, volume=1.0):
    return component("AudioSource", clip=clip, loop=loop, playOnAwake=play, spatialBlend=1, minDistance=1.5,
                     maxDistance=22, volume=volume)


# --- the dogs --------------------------------------------------------------------------

DOGS_HERE = "Floor4/Flat2/Dogs"
# Flat-local: the dogs lie at the back of the room, facing the door (toward -z).
DOG_SPOTS = {"Rex": (-1.2, 0, 1.8), "Bim": (1.2, 0, 1.8)}
DOG_CLIPS = clips(("Fight Idle", 0.8, "Once"), ("Attack", 0.6, "Once"), ("Barking", 0.7, "Once"),
                  ("Jump Low", 0.5, "Once"), ("Jump High", 0.6, "Once"), ("Walk", 1.0, "Loop"),
                  ("Eating", 1.2, "Loop"), ("Death", 1.0, "ClampForever"))


def dog_figure(color, size):
    """A greybox dog about its feet, head toward +z; `size` scales the whole dog."""
    s = size
    legs = [box(f"Leg{i}", (x * 0.11 * s, 0.13 * s, z * 0.22 * s), (0.07 * s, 0.26 * s, 0.07 * s), color,
                collider=False) for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return legs + [
        box("Torso", (0, 0.36 * s, 0), (0.28 * s, 0.24 * s, 0.62 * s), color, collider=False),
        box("Head", (0, 0.55 * s, 0.36 * s), (0.22 * s, 0.2 * s, 0.22 * s), color, collider=False),
        box("Snout", (0, 0.5 * s, 0.5 * s), (0.12 * s, 0.1 * s, 0.1 * s), MUZZLE, collider=False),
        box("EyeL", (-0.06 * s, 0.6 * s, 0.47 * s), (0.04 * s, 0.04 * s, 0.01 * s), NOSE, collider=False),
        box("EyeR", (0.06 * s, 0.6 * s, 0.47 * s), (0.04 * s, 0.04 * s, 0.01 * s), NOSE, collider=False),
        box("Collar", (0, 0.5 * s, 0.26 * s), (0.26 * s, 0.06 * s, 0.06 * s), COLLAR, collider=False),
        box("Nose", (0, 0.53 * s, 0.56 * s), (0.05 * s, 0.04 * s, 0.03 * s), NOSE, collider=False),
        box("EarL", (-0.1 * s, 0.6 * s, 0.32 * s), (0.05 * s, 0.14 * s, 0.08 * s), NOSE, collider=False),
        box("EarR", (0.1 * s, 0.6 * s, 0.32 * s), (0.05 * s, 0.14 * s, 0.08 * s), NOSE, collider=False),
        obj("Tail", (0, 0.46 * s, -0.36 * s), rot=(-40, 0, 0),
            mesh=mesh("cylinder", (0.04 * s, 0.24 * s, 0.04 * s), color)),
    ]


def dog(name, lead):
    x, y, z = DOG_SPOTS[name]
    color, size = (LEAD_BROWN, 1.25) if lead else (SECOND_TAN, 1.0)
    here = f"{DOGS_HERE}/{name}"
    fields = dict(firstDog=lead, zzz=ref(f"{DOGS_HERE}/Zzz{name}"), kolbasa2=ref(f"{DOGS_HERE}/Bowl{name}/Sausage"),
                  salamiSprite=ref(f"{DOGS_HERE}/WantsSausage"), gameController=ref("Hub", "GameController"))
    children = dog_figure(color, size)
    if lead:
        fields["kolbasa1"] = ref(f"{here}/Carried")
        children.append(obj("Carried", (0, 0.5 * size, 0.6 * size), rot=(0, 90, 90), active=False,
                            mesh=mesh("capsule", (0.07, 0.26, 0.07), SAUSAGE_RED)))
    bark = "sounds/dog_lead_barking.wav" if lead else "sounds/dog_small_barking.wav"
    body = {"shape": "box", "size": [0.35 * size, 0.7 * size, 0.8 * size], "center": [0, 0.35 * size, 0]}
    return obj(name, (x, y, z), rot=(0, 180, 0), collider=body,
               components=[component("Animation", clips=DOG_CLIPS, playAutomatically=False),
                           voice(bark, True, True), component("NoiseSource"), component("Dogs", **fields)],
               children=children)


def dog_things(name):
    x, y, z = DOG_SPOTS[name]
    bowl = obj(f"Bowl{name}", (x, 0.04, z - 0.9), mesh=mesh("cylinder", (0.35, 0.08, 0.35), BOWL), children=[
        obj("Sausage", (0, 0.07, 0), rot=(0, 0, 90), active=False, mesh=mesh("capsule", (0.07, 0.26, 0.07),
                                                                           SAUSAGE_RED),
            components=[voice("sounds/dog_chewing.wav", True, True, 0.8)])])
    sleep = obj(f"Zzz{name}", (x, 0.9, z), active=False, components=[voice("sounds/dog_yelp.wav", False, True)],
                children=[obj(f"Z{i}", (0.1 * i, 0.15 * i, 0), mesh=mesh("sphere", (0.06 + 0.03 * i,) * 3, SLEEP_BLUE))
                          for i in range(3)])
    return [bowl, sleep]


def dogs_room():
    dogs = [ref(f"{DOGS_HERE}/Rex", "Dogs"), ref(f"{DOGS_HERE}/Bim", "Dogs")]
    hint = obj("WantsSausage", (0, 1.4, 1.8), rot=(0, 0, 90), mesh=mesh("capsule", (0.12, 0.45, 0.12), HINT_YELLOW))
    notice = trigger("Notice", (0, 1.0, -0.6), (10.0, 2.0, 4.6), components=[component("DogsReaction", dogs=dogs)])
    feed = trigger("Feed", (0, 1.0, 0.6), (4.0, 2.0, 1.6),
                   components=[component("DogsReaction", dogs=dogs, give=True)])
    group = obj("Dogs", children=[dog("Rex", True), dog("Bim", False), hint, notice, feed]
                + dog_things("Rex") + dog_things("Bim"))
    return obj(floor_path(4), children=[obj("Flat2", children=[group])])


# --- the cat ---------------------------------------------------------------------------

# Along the south side of the corridor: the north side has a fuel can the cat would take.
CAT_HOME = (-12.0, 0, -0.9)
CAT_FAR = (0.0, 0, -0.9)
CAT_ESCAPE = [(-14.5, 0, 0.0), (-17.6, 0, 0.8)]
CAT_CLIPS = clips(("idle1", 2.0, "Once"), ("walk", 1.0, "Loop"), ("happy", 1.2, "Once"),
                  ("flighty", 1.2, "Loop"), ("run", 0.5, "Loop"))


def cat_figure():
    c = CAT_GREY
    legs = [box(f"Leg{i}", (x * 0.06, 0.07, z * 0.13), (0.04, 0.14, 0.04), c, collider=False)
            for i, (x, z) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)])]
    return legs + [
        box("Torso", (0, 0.19, 0), (0.15, 0.14, 0.38), c, collider=False),
        obj("Head", (0, 0.3, 0.22), mesh=mesh("sphere", (0.15, 0.14, 0.14), c)),
        box("EarL", (-0.045, 0.38, 0.22), (0.035, 0.06, 0.02), c, collider=False),
        box("EarR", (0.045, 0.38, 0.22), (0.035, 0.06, 0.02), c, collider=False),
        box("Nose", (0, 0.29, 0.29), (0.02, 0.02, 0.01), (0.9, 0.5, 0.6, 1), collider=False),
        obj("Tail", (0, 0.3, -0.22), rot=(-30, 0, 0), mesh=mesh("cylinder", (0.03, 0.3, 0.03), c)),
    ]


def cat():
    body = obj("Body", CAT_HOME, rot=(0, 90, 0), components=[
        component("Animation", clips=CAT_CLIPS, playAutomatically=False),
        voice("sounds/cat_meow_1.wav", False, False),
    ], children=cat_figure() + [
        obj("Hit", (0, 0.2, 0), collider={"shape": "box", "size": [0.3, 0.4, 0.55]},
            components=[component("CatHit")]),
        obj("Fish", (0, 0.27, 0.32), rot=(0, 90, 0), active=False, mesh=mesh("capsule", (0.05, 0.2, 0.06),
                                                                            FISH_SILVER)),
        obj("WantsFish", (0, 0.7, 0), rot=(0, 0, 90), mesh=mesh("capsule", (0.08, 0.3, 0.1), HINT_YELLOW)),
        obj("Notes", (0, 0.55, 0), components=[
            component("ParticleSystem", emissionRate=2, startSize=0.06, startColor=[1, 1, 1, 0.7])]),
    ])
    fields = dict(cat=ref("Floor1/Cat/Body"), walkSpeed=0.8, runSpeed=4.5, fish=ref("Floor1/Cat/Body/Fish"),
                  fish1=ref("Floor1/CatHome/Fish"), fishSprite=ref("Floor1/Cat/Body/WantsFish"),
                  notes=ref("Floor1/Cat/Body/Notes"), gameController=ref("Hub", "GameController"),
                  catSounds=[f"sounds/cat_meow_{i}.wav" for i in (1, 2, 3)], catScream="sounds/cat_screech.wav",
                  way1=[ref("Floor1/CatWay/Home"), ref("Floor1/CatWay/FarEnd")],
                  way2=[ref(f"Floor1/CatEscape/Point{i}") for i in range(len(CAT_ESCAPE))])
    return obj("Cat", components=[component("Cat", **fields)], children=[body])


def cat_places():
    home = obj("CatHome", (CAT_HOME[0], 0.03, CAT_HOME[2] - 0.3), mesh=mesh("cylinder", (0.3, 0.06, 0.3), BOWL),
               children=[obj("Fish", (0, 0.05, 0), rot=(0, 0, 90), active=False,
                             mesh=mesh("capsule", (0.05, 0.2, 0.06), FISH_SILVER),
                             components=[voice("sounds/cat_chewing.wav", True, True, 0.7)])])
    way = obj("CatWay", children=[obj("Home", CAT_HOME, rot=(0, 90, 0)), obj("FarEnd", CAT_FAR, rot=(0, -90, 0))])
    escape = obj("CatEscape", children=[obj(f"Point{i}", p) for i, p in enumerate(CAT_ESCAPE)])
    reaction = lambda give: component("CatReaction", cat=ref("Floor1/Cat", "Cat"), give=give,  # noqa: E731
                                      weaponNumber=FISH)
    notice = trigger("CatNotice", (-6.0, 1.0, 0.0), (16.0, 2.0, 2.9), components=[reaction(False)])
    feed = trigger("CatFeed", (CAT_HOME[0], 1.0, -0.6), (2.0, 2.0, 1.8), components=[reaction(True)])
    return [home, way, escape, notice, feed]


# --- the food, where the player finds it first ----------------------------------------------

def pickup(name, pos, number, shape, size, color):
    reach = {"shape": "box", "size": [0.5, 0.6, 0.5], "trigger": True}
    return obj(name, pos, mesh=mesh(shape, size, color), collider=reach,
               components=[component("WeaponPickupItem", weaponNumber=number)])


def food():
    stool = box("SausageStool", (-10.5, 0.25, 1.15), (0.4, 0.5, 0.4), (0.5, 0.35, 0.2, 1))
    sausage = pickup("SausagePickup", (-10.5, 0.58, 1.15), SAUSAGE, "capsule", (0.08, 0.3, 0.08), SAUSAGE_RED)
    sausage["rotation"] = [0, 0, 90]
    fish = pickup("FishPickup", (-5.0, 0.85, 1.0), FISH, "capsule", (0.07, 0.26, 0.08), FISH_SILVER)
    fish["rotation"] = [0, 0, 90]
    table = box("KitchenTable", (-5.0, 0.4, 1.0), (1.0, 0.8, 0.7), (0.55, 0.40, 0.25, 1))
    return obj(floor_path(3), children=[stool, sausage, obj("Flat1", children=[table, fish])])


def objects(layout):
    return [dogs_room(), obj(floor_path(1), children=[cat()] + cat_places()), food()]
