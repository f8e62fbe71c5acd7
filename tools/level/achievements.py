"""The achievements: the tracker with its panel, pop-up and big picture on the
HUD, and the building's sources of the feats it can give.

  HUD/Achievements              the tracker (the hub finds it by its type)
  HUD/AchPanIn, HUD/AchPanOut   where the panel rests tucked away (only its tab shows) and shown
  HUD/AchPanel                  the panel: a 4 x 4 grid of slots (Slot{id}, each a ShowAch button) and its tab
  HUD/AchPopup                  the large icon that pops up and flies into its slot
  HUD/AchBig                    an earned slot's big picture; a tap closes it
  Lift (EventAch)               the lift's inside rides, for the lifter
  Floor5/Statue, Floor1/CrackedWall, Floor3/Flat1/Easel, Floor3/Flat3/Bottles/Bottle{i}
                                breakable props that earn the statue, the wall, the painter and, all
                                fifteen bottles broken, the alcostop
The dogs and the cat grant theirs themselves; the crime handle is a door handle (doors.py).
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

# In id order, as achEnum names them; the icons' files carry the same names.
NAMES = ["statue", "wall", "brush", "lifter", "alcostop", "dogs", "washers", "badguys", "cat", "brokenHeart",
         "zombie", "weed", "detective", "alien", "mirror", "boom"]
ICONS = "textures/ach"

SLOT = 52
PITCH = 58
PANEL = (4 * PITCH + 20, 4 * PITCH + 52)
TAB = (34, 96)
# The panel hangs on the left edge, between the WEAPONS button and the move pad (the
# right side belongs to the fuel, the super hit and the touch buttons);
# tucked away, only the tab stays on screen.
PAN_Y = 55
PAN_OUT = (PANEL[0] / 2 + 12, PAN_Y)
PAN_IN = (-PANEL[0] / 2, PAN_Y)
LEFT = (0, 0.5)

PANEL_COLOR = (0.08, 0.08, 0.12, 0.85)
TAB_COLOR = (0.95, 0.75, 0.25, 0.95)
PROP_GREY = (0.75, 0.75, 0.72, 1)
BOTTLE_GREEN = (0.15, 0.55, 0.25, 0.9)
TABLE_BROWN = (0.45, 0.30, 0.18, 1)


def icon(i, big=False):
    return f"{ICONS}/{NAMES[i]}{'_big' if big else ''}.png"


def tracker():
    fields = dict(slot_current=ref("HUD/AchPopup", "Image"), panelAch=ref("HUD/AchPanel", "RectTransform"),
                  panIn=ref("HUD/AchPanIn", "RectTransform"), panOut=ref("HUD/AchPanOut", "RectTransform"),
                  speedIcon=500, speedPanel=650, timeForAutoClosePanel=3)
    for i, name in enumerate(NAMES):
        fields[f"ico_{name}"] = icon(i)
        fields[f"target_{name}"] = ref(f"HUD/AchPanel/Slot{i}", "RectTransform")
        fields[f"slot_{name}"] = ref(f"HUD/AchPanel/Slot{i}", "Image")
    return obj("Achievements", components=[component("Achievements", **fields)])


def slot(i):
    x = -1.5 * PITCH + (i % 4) * PITCH
    y = 1.5 * PITCH - (i // 4) * PITCH - 16
    return ui(f"Slot{i}", pos=(x, y), size=(SLOT, SLOT), components=[
        image(sprite=f"{ICONS}/locked.png"),
        component("Button", onClick=[call(ref(f"HUD/AchPanel/Slot{i}", "ShowAch"), "Show")]),
        component("ShowAch", index=i, image=icon(i, big=True), bigImage=ref("HUD/AchBig", "Image")),
    ])


def panel():
    tab = ui("Tab", anchor=(1, 0.5), pos=(TAB[0] / 2, 0), size=TAB, components=[
        image(TAB_COLOR),
        component("Button", onClick=[call(ref("HUD/Achievements", "Achievements"), "MoveAchPanel")]),
    ], children=[ui("Label", size=TAB, components=[text("A\nC\nH", 18, (0.1, 0.1, 0.1, 1))])])
    title = ui("Title", anchor=(0.5, 1), pos=(0, -18), size=(PANEL[0], 28),
               components=[text("ACHIEVEMENTS", 20, (1, 0.85, 0.4, 1))])
    return ui("AchPanel", anchor=LEFT, pos=PAN_OUT, size=PANEL, components=[image(PANEL_COLOR)],
              children=[title, tab] + [slot(i) for i in range(len(NAMES))])


def hud():
    big = ui("AchBig", pos=(0, 20), size=(288, 288), active=False, components=[
        image(sprite=icon(0, big=True)),
        component("Button", onClick=[call(ref("HUD/AchBig"), "SetActive", False)]),
    ])
    popup = ui("AchPopup", pos=(0, 90), size=(112, 112), active=False,
               components=[image(sprite=icon(0), raycastTarget=False)])
    return obj("HUD", children=[
        tracker(),
        ui("AchPanIn", anchor=LEFT, pos=PAN_IN, size=(10, 10)),
        ui("AchPanOut", anchor=LEFT, pos=PAN_OUT, size=(10, 10)),
        panel(), big, popup,
    ])


# --- sources in the building ---------------------------------------------------------

def breakable(name, pos, size, color, index, shape="box", score=True):
    """A prop whose break earns the achievement `index`."""
    components = [component("BreakableProp"), component("EventAch", index=index)]
    if score:
        components.append(component("ScoreBreakable"))
    return obj(name, pos, mesh=mesh(shape, size, color), collider={"shape": "box", "size": list(size)},
               components=components)


def statue():
    """A plaster bust on a plinth at the west end of the top floor's corridor."""
    return obj(floor_path(5), children=[
        box("Plinth", (-14.5, 0.45, 1.1), (0.6, 0.9, 0.6), (0.5, 0.5, 0.5, 1)),
        breakable("Statue", (-14.5, 1.3, 1.1), (0.45, 0.8, 0.4), PROP_GREY, 0, shape="capsule"),
    ])


def cracked_wall():
    """A patch of cracked plaster on the ground floor's corridor wall."""
    z = -CORRIDOR_Z + WALL / 2 + 0.04
    return obj(floor_path(1), children=[breakable("CrackedWall", (4.0, 1.1, z), (1.4, 2.0, 0.08),
                                                  (0.70, 0.66, 0.58, 1), 1)])


def easel():
    """A painter's easel in the flat across from the player's, on floor 3."""
    return obj(floor_path(3), children=[obj("Flat1", children=[
        breakable("Easel", (5.0, 0.8, 1.5), (0.7, 1.6, 0.1), (0.85, 0.8, 0.6, 1), 2)])])


def bottles():
    """Fifteen empties on a table in floor 3's south-west flat; each one broken counts."""
    top = 0.8
    table = box("Table", (4.0, top / 2, -1.5), (1.6, top, 0.8), TABLE_BROWN)
    row = [breakable(f"Bottle{i}", (3.4 + 0.3 * (i % 5), top + 0.15, -1.75 + 0.25 * (i // 5)), (0.08, 0.3, 0.08),
                     BOTTLE_GREEN, 4, shape="cylinder", score=False) for i in range(15)]
    return obj(floor_path(3), children=[obj("Flat3", children=[table, obj("Bottles", children=row)])])


def lift_rides():
    """The controller announces inside rides to its own object: the forwarder sits there."""
    return obj("Lift", components=[component("EventAch", index=3)])


def objects(layout):
    return [hud(), lift_rides(), statue(), cracked_wall(), easel(), bottles()]
