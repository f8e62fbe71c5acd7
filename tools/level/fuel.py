"""The player's fuel: the drain, the HUD (gauge, warn / empty / refuel-now
panels, the failed-advertisement dialog) and the fuel cans in the building.

Paths this module adds:
  FuelTicker                    drains the tank while the building is played (CarFuelTicker, CarFuelEnforcer)
  HUD/Fuel                      the FuelHud, with Gauge, RefuelNow, WarnPanel, EmptyPanel, NowPanel, FailedDialog
  Floor{n}/FuelCan{i}           a can: its trigger volume, the visible Model, a Sparkle and the pick-up sound

BUTTONS_TO_HIDE are the HUD controls that vanish while the tank is empty. They
must never name the controls that carrying the cake hides (the weapons' attack
and select buttons): the two hide and show their lists independently.
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

FUEL = "HUD/Fuel"
BUTTONS_TO_HIDE = [f"{FUEL}/RefuelNow"]

WHITE = (1, 1, 1, 1)
CAN_RED = (0.78, 0.10, 0.08, 1)
CAP = (0.15, 0.15, 0.15, 1)
PANEL = (0.08, 0.08, 0.11, 0.9)
WARN = (0.45, 0.10, 0.05, 0.9)
BUTTON = (0.95, 0.62, 0.12, 1)
BUTTON_TEXT = (0.1, 0.05, 0.0, 1)
MIDDLE, LEFT = 4, 3   # text alignments: middle centre, middle left

# Cans: (floor, name, floor-local position, respawn seconds or None for used up).
# Each trigger floats clear of floors, walls and other volumes, since anything
# that touches a can takes it.
CANS = [
    (3, "FuelCan1", (4.0, 0.6, 0.7), 30),
    (3, "FuelCan2", (11.0, 0.6, -0.7), None),
    (1, "FuelCan1", (-4.0, 0.6, 0.7), None),
    (2, "FuelCan1", (2.0, 0.6, -0.7), 60),
    (5, "FuelCan1", (-4.0, 0.6, -0.7), 45),
]


def label(name, value, size, pos=(0, 0), box=(400, 40), color=WHITE, alignment=MIDDLE, anchor=(0.5, 0.5),
          bold=False):
    t = text(value, size, color, alignment)
    t["fields"]["raycastTarget"] = False
    if bold:
        t["fields"]["bold"] = True
    return ui(name, anchor=anchor, pos=pos, size=box, components=[t])


def button(name, caption, pos, size, on_click=None, anchor=(0.5, 0.5), extra=None):
    clicks = {"onClick": on_click} if on_click else {}
    return ui(name, anchor=anchor, pos=pos, size=size,
              components=[image(BUTTON), component("Button", **clicks)] + (extra or []),
              children=[label("Label", caption, 20, box=size, color=BUTTON_TEXT, bold=True)])


def panel(name, size, pos, color, children, anchor=(0.5, 0.5), pivot=None):
    return ui(name, anchor=anchor, pivot=pivot, pos=pos, size=size, components=[image(color)], children=children)


def gauge():
    fill = ui("Fill", anchor=(0, 0), anchor_max=(1, 1), size=(-6, -6),
              components=[image((0.22, 0.85, 0.22, 1), type=1, fillMethod=0, raycastTarget=False)])
    return ui("Gauge", anchor=(1, 1), pivot=(1, 1), pos=(-20, -78), size=(240, 28),
              components=[image((0.05, 0.05, 0.05, 0.8), raycastTarget=False)],
              children=[fill, label("Label", "FUEL", 18, box=(230, 28), color=WHITE, alignment=LEFT, bold=True)])


def warn_panel():
    return panel("WarnPanel", (470, 92), (0, -60), WARN, anchor=(0.5, 1), pivot=(0.5, 1), children=[
        label("Title", "FUEL LOW", 24, pos=(-120, 18), box=(200, 30), bold=True),
        label("Seconds", "", 34, pos=(-160, -18), box=(70, 40), color=(1, 0.85, 0.3, 1), bold=True),
        label("Unit", "seconds left", 18, pos=(-70, -18), box=(130, 30), alignment=LEFT),
        button("RefuelButton", "WATCH AD: REFUEL", (115, 0), (210, 56)),
    ])


def empty_panel():
    return panel("EmptyPanel", (560, 210), (0, 120), PANEL, children=[
        label("Title", "OUT OF FUEL", 36, pos=(0, 70), box=(520, 44), color=(1, 0.3, 0.25, 1), bold=True),
        label("Hint", "You can barely drag yourself along.", 20, pos=(0, 32), box=(520, 30)),
        label("Countdown", "", 24, pos=(0, -4), box=(520, 32), color=(1, 0.85, 0.3, 1)),
        button("RefuelButton", "WATCH AD TO REFUEL", (0, -62), (300, 54)),
    ])


def now_panel():
    hide = [call(ref(f"{FUEL}/NowPanel"), "SetActive", False)]
    return panel("NowPanel", (480, 180), (0, 120), PANEL, children=[
        label("Title", "Refuel now?", 30, pos=(0, 56), box=(440, 40), bold=True),
        label("Hint", "Watch a short advertisement for a full tank.", 19, pos=(0, 18), box=(460, 30)),
        button("RefuelButton", "WATCH AD", (-100, -46), (180, 54)),
        button("LaterButton", "LATER", (110, -46), (150, 54), on_click=hide),
    ])


def failed_dialog():
    body = panel("Panel", (480, 180), (0, 120), PANEL, children=[
        label("Title", "No advertisement right now", 26, pos=(0, 52), box=(460, 36), bold=True),
        label("Hint", "Please try again in a moment.", 20, pos=(0, 14), box=(460, 30)),
        button("Ok", "OK", (-90, -48), (150, 54)),
        button("Close", "CLOSE", (90, -48), (150, 54)),
    ])
    path = f"{FUEL}/FailedDialog/Panel"
    return obj("FailedDialog", components=[component("ConfirmDialog", root=ref(path),
                                                     yesButton=ref(f"{path}/Ok", "Button"),
                                                     noButton=ref(f"{path}/Close", "Button"))],
               children=[body])


def hud():
    refuel_now = button("RefuelNow", "REFUEL", (-80, -130), (120, 34), anchor=(1, 1),
                        on_click=[call(ref(FUEL, "FuelHud"), "OpenDialogRefuelNow")],
                        extra=[component("ButtonScale")])
    fuel_hud = component(
        "FuelHud", fuelBar=ref(f"{FUEL}/Gauge/Fill", "Image"),
        warnPanel=ref(f"{FUEL}/WarnPanel"), emptyPanel=ref(f"{FUEL}/EmptyPanel"), nowPanel=ref(f"{FUEL}/NowPanel"),
        warnRefuelBtn=ref(f"{FUEL}/WarnPanel/RefuelButton", "Button"),
        emptyRefuelBtn=ref(f"{FUEL}/EmptyPanel/RefuelButton", "Button"),
        nowRefuelBtn=ref(f"{FUEL}/NowPanel/RefuelButton", "Button"),
        warnCountdownText=ref(f"{FUEL}/WarnPanel/Seconds", "Text"),
        failedDialog=ref(f"{FUEL}/FailedDialog", "ConfirmDialog"),
        buttonsToHide=[ref(path) for path in BUTTONS_TO_HIDE],
        walker=ref("Player", "PlayerWalker"),
        emptyAutoRefillText=ref(f"{FUEL}/EmptyPanel/Countdown", "Text"))
    return obj("HUD", children=[obj("Fuel", components=[fuel_hud], children=[
        gauge(), refuel_now, warn_panel(), empty_panel(), now_panel(), failed_dialog()])])


def can(n, name, pos, respawn):
    path = f"{floor_path(n)}/{name}"
    fields = dict(modelRoot=ref(f"{path}/Model"), pickupVfx=ref(f"{path}/Sparkle", "ParticleSystem"),
                  pickupSfx=ref(path, "AudioSource"))
    if respawn:
        fields.update(respawn=True, respawnSeconds=respawn)
    model = obj("Model", children=[
        box("Body", (0, 0, 0), (0.32, 0.42, 0.16), CAN_RED, collider=False),
        box("Handle", (-0.05, 0.25, 0), (0.16, 0.06, 0.05), CAN_RED, collider=False),
        box("Cap", (0.11, 0.24, 0), (0.06, 0.06, 0.06), CAP, collider=False),
    ])
    sparkle = obj("Sparkle", rot=(-90, 0, 0), components=[component(
        "ParticleSystem", playOnAwake=False, loop=False, duration=0.3, emissionRate=60, startSize=0.06,
        startLifetime=0.6, startSpeed=1.5, startColor=[1, 0.85, 0.3, 1], coneAngle=40)])
    return obj(floor_path(n), children=[obj(
        name, pos, collider={"shape": "box", "size": [0.8, 0.9, 0.8], "trigger": True},
        components=[component("FuelCanPickup", **fields),
                    component("AudioSource", clip="sounds/fuel_glug.wav", playOnAwake=False, spatialBlend=1)],
        children=[model, sparkle])])


def ticker():
    return obj("FuelTicker", components=[component("CarFuelTicker"), component("CarFuelEnforcer")])


def objects(layout):
    return [ticker(), hud()] + [can(*c) for c in CANS]
