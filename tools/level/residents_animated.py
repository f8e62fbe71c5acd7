"""The building's animated residents and props that live without counting:
a pacing washer, a dancer strolling on the navigation mesh, the killer who
waits to be seen, a watcher whose head follows the player and a camera that
stares, the levitating body, the matrix room and the bicycle trick.

Paths this module adds (floor-local coordinates, as layout.py names them):
  Floor2/Flat4/Washer             Washer (ch = Body, points = End0, End1); Body carries the animator
  Floor2/Flat3/Dancer             NavMeshAgent with waypoints Point0..2, CorrectionDancer; Figure (animator)
  Floor2/Flat3/Sofa               a static block the dancer walks round
  Floor2/Flat4/Table, Flat4/Vase  the vase links itself to the table (LinkPhysicsObject)
  Floor5/Flat1/Killer             NpcBrain (wait false), HealthComponent, KillerAttack (mesh = Body)
  Floor3/Watcher                  in the corridor near the start: MoveHead on an animator, Head with a nose
  Floor3/StaringCamera            LookOnPlayer on the corridor wall
  Floor1/Flat2/Matrix             the matrix room's scrolling walls (MatrixRoom)
  Floor1/Flat2/Levitating         Levitation (a = Up, b = Down), HealthComponent whose blows are the signals
  Floor4/Bicycle, Floor4/BicycleSeen, Floor4/BicycleFlip   the bike and its two volumes
"""

from doors import ROOM_LAYER  # the flats' furnishings: not drawn from the staircase
from layout import *  # noqa: F403 - the layout is this module's vocabulary

SKIN = (0.90, 0.75, 0.60, 1)
NOSE = (0.80, 0.45, 0.35, 1)
APRON = (0.35, 0.55, 0.80, 1)
DRESS = (0.80, 0.30, 0.55, 1)
KILLER_COAT = (0.12, 0.12, 0.14, 1)
CARDIGAN = (0.55, 0.45, 0.30, 1)
GHOST = (0.85, 0.88, 0.95, 1)
WOOD = (0.45, 0.30, 0.18, 1)
CHROME = (0.70, 0.72, 0.78, 1)


def head(colour=SKIN):
    """A head with a nose, so the way it faces shows; the figure's "Head" bone."""
    return obj("Head", (0, 1.62, 0), mesh=mesh("sphere", (0.3, 0.3, 0.3), colour), layer=ROOM_LAYER, children=[
        obj("Nose", (0, 0, 0.16), mesh=mesh("box", (0.06, 0.06, 0.08), NOSE), layer=ROOM_LAYER)])


def torso(colour, height=1.45):
    """A body with shoulders and a stripe down its front, so the way it faces shows too."""
    return obj("Torso", (0, height / 2, 0), mesh=mesh("capsule", (0.55, height, 0.4), colour), layer=ROOM_LAYER,
               children=[obj("Shoulders", (0, height / 2 - 0.22, 0), layer=ROOM_LAYER,
                             mesh=mesh("box", (0.78, 0.14, 0.34), colour)),
                         obj("Front", (0, 0.1, 0.2), layer=ROOM_LAYER,
                             mesh=mesh("box", (0.1, 0.8, 0.03), (0.95, 0.95, 0.9, 1)))])


def washer():
    """Walks the length of the flat, three seconds for each half, and watches
    the player for two and a half between walks."""
    ends = [obj("End0", (-5.0, 0, -1.0)), obj("End1", (4.0, 0, -1.0))]
    body = obj("Body", (-5.0, 0, -1.0), components=[component("Animator", controller="animators/washer.json",
                                                               applyRootMotion=False)],
               children=[torso(APRON), head()])
    here = "Floor2/Flat4/Washer"
    return obj("Washer", components=[component("Washer", ch=ref(f"{here}/Body", "Transform"),
                                               points=[ref(f"{here}/End0", "Transform"),
                                                       ref(f"{here}/End1", "Transform")])],
               children=[body] + ends)


def table_and_vase():
    # The table stays on the default layer: that is where dropped things look for a place to ride.
    return [box("Table", (3.0, 0.375, 1.8), (1.2, 0.75, 0.7), WOOD),
            obj("Vase", (3.0, 0.9, 1.8), mesh=mesh("cylinder", (0.2, 0.3, 0.2), (0.3, 0.6, 0.4, 1)),
                components=[component("LinkPhysicsObject")])]


def dancer():
    """Strolls a triangle round the sofa. Her dance step sinks her figure a centimetre
    a second; the correction lifts her by ten at once and every ten seconds."""
    points = [(-5.0, 0, -1.5), (5.0, 0, -1.5), (0.0, 0, 2.0)]
    here = "Floor2/Flat3"
    return [
        box("Sofa", (0, 0.4, -1.2), (1.2, 0.8, 2.6), (0.35, 0.25, 0.45, 1), layer=ROOM_LAYER),
        obj("DancePoints", children=[obj(f"Point{i}", p) for i, p in enumerate(points)]),
        obj("Dancer", (-5.0, 0, 1.5), components=[
            component("NavMeshAgent", speed=0.9, angularSpeed=200,
                      waypoints=[ref(f"{here}/DancePoints/Point{i}", "Transform") for i in range(len(points))]),
            component("CorrectionDancer", offset=0.1),
        ], children=[obj("Figure", components=[component("Animator", controller="animators/dancer.json")],
                         children=[torso(DRESS), head()])]),
    ]


def killer():
    """Stands at the far end of his flat, blind until the player has seen him."""
    here = "Floor5/Flat1/Killer"
    return obj("Killer", (5.0, 0, 1.0), rot=(0, -90, 0), components=[
        component("CharacterController", height=1.8, radius=0.35, center=[0, 0.9, 0]),
        component("HealthComponent", health=120, maxHealth=120),
        component("Animator", controller="animators/killer.json", applyRootMotion=False),
        component("NpcBrain", wait=False, sightRange=12, attackRange=1.4, speed=2.4, damage=15,
                  animator=ref(here, "Animator")),
        component("KillerAttack", mesh=ref(f"{here}/Body", "SkinnedMeshRenderer")),
    ], children=[
        obj("Body", (0, 0.8, 0), layer=ROOM_LAYER, components=[
            component("SkinnedMeshRenderer", shape="capsule", size=[0.6, 1.6, 0.45],
                      materials=[{"color": list(KILLER_COAT)}])]),
        head((0.85, 0.85, 0.80, 1)),
    ])


def watcher():
    """An old man in the corridor near the start, turned half away; his head
    follows the player who comes within sight of his face."""
    return obj("Watcher", (-9.0, 0, 1.0), rot=(0, 200, 0), components=[
        component("Animator", controller="animators/watcher.json", applyRootMotion=False),
        component("MoveHead"),
    ], children=[torso(CARDIGAN), head()])


def staring_camera():
    return obj("StaringCamera", (-4.0, 2.6, -1.3), components=[component("LookOnPlayer")], children=[
        obj("Housing", (0, 0, 0.05), mesh=mesh("box", (0.18, 0.14, 0.3), (0.2, 0.2, 0.22, 1))),
        obj("Lens", (0, 0, 0.22), mesh=mesh("cylinder", (0.09, 0.04, 0.09), (0.1, 0.1, 0.1, 1)), rot=(90, 0, 0)),
    ])


def matrix_room():
    """Flat 2 of the ground floor: walls of falling code round a body that floats."""
    x0, x1, z0, z1, *_ = FLATS[2]
    w, d = x1 - x0, z1 - z0
    tex = {"color": [0.6, 1, 0.6, 1], "texture": "textures/matrix.png", "textureScale": [4, 1]}
    panels = []
    for name, pos, size in [("North", (0, 1.5, d / 2 - 0.15), (w - 0.4, 3.0, 0.02)),
                            ("West", (-w / 2 + 0.15, 1.5, 0), (0.02, 3.0, d - 0.4)),
                            ("East", (w / 2 - 0.15, 1.5, 0), (0.02, 3.0, d - 0.4))]:
        panels.append(obj(name, pos, layer=ROOM_LAYER, components=[
            component("MeshRenderer", shape="box", size=list(size), materials=[tex]),
            component("MatrixRoom", speed=-0.25)]))
    return obj("Matrix", children=panels)


def levitating():
    """A body lying in the air that bobs between Up and Down; four blows that
    leave it standing are the four signals, and the fourth knocks it out."""
    here = "Floor1/Flat2"
    return [
        obj("Up", (0, 1.7, 0)),
        obj("Down", (0, 0.9, 0)),
        obj("Levitating", (0, 0.9, 0), rot=(90, 0, 0), components=[
            component("Rigidbody", isKinematic=True, mass=60),
            component("CapsuleCollider", radius=0.3, height=1.7),
            component("HealthComponent", health=500, maxHealth=500,
                      onHurt=[call(ref(f"{here}/Levitating", "Levitation"), "CounterDis")]),
            component("Levitation", a=ref(f"{here}/Up", "Transform"), b=ref(f"{here}/Down", "Transform"),
                      curve=[[0, 0.004], [3, 0.06]], speed=1,
                      cd=ref(f"{here}/Levitating", "HealthComponent"), rb=ref(f"{here}/Levitating", "Rigidbody")),
            component("RagdollSettings", Pelvis=ref(f"{here}/Levitating", "Rigidbody"), massPelvis=60),
        ], children=[obj("Figure", layer=ROOM_LAYER, mesh=mesh("capsule", (0.55, 1.7, 0.4), GHOST))]),
    ]


def bicycle(n):
    """A bike leans on the corridor wall; walking past it arms the trick, and
    further down the corridor, behind the player's back, it goes (or comes back)."""
    y = DOOR_HEIGHT / 2
    bike = obj("Bicycle", (-11.0, 0, -1.2), children=[
        box("Frame", (0, 0.55, 0), (1.2, 0.08, 0.06), CHROME, collider=False),
        obj("FrontWheel", (0.55, 0.35, 0), rot=(90, 0, 0), mesh=mesh("cylinder", (0.7, 0.05, 0.7), (0.1, 0.1, 0.1, 1))),
        obj("BackWheel", (-0.55, 0.35, 0), rot=(90, 0, 0), mesh=mesh("cylinder", (0.7, 0.05, 0.7), (0.1, 0.1, 0.1, 1))),
    ])
    target = ref(f"{floor_path(n)}/Bicycle")
    return [bike,
            trigger("BicycleSeen", (-11.0, y, 0), (0.6, DOOR_HEIGHT, 2 * CORRIDOR_Z),
                    components=[component("Bicycle", bicycle=target, seeTrig=True)]),
            trigger("BicycleFlip", (-3.0, y, 0), (0.6, DOOR_HEIGHT, 2 * CORRIDOR_Z),
                    components=[component("Bicycle", bicycle=target, seeTrig=False)])]


def objects(layout):
    return [
        obj(floor_path(1), (0, floor_y(1), 0), children=[
            obj("Flat2", children=[matrix_room()] + levitating())]),
        obj(floor_path(2), (0, floor_y(2), 0), children=[
            obj("Flat3", children=dancer()),
            obj("Flat4", children=[washer()] + table_and_vase())]),
        obj(floor_path(3), (0, floor_y(3), 0), children=[watcher(), staring_camera()]),
        obj(floor_path(4), (0, floor_y(4), 0), children=bicycle(4)),
        obj(floor_path(5), (0, floor_y(5), 0), children=[obj("Flat1", children=[killer()])]),
    ]
