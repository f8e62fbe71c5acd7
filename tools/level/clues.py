"""The door code and its clues, the telephones, food and drinks, the cake prank
and the atomic bomb with its full-screen views.

Paths this module adds (floor-local coordinates; flats are centred on their root):
  Hub/Food, Hub/Paper, Hub/PhoneLine  the eating sounds, the papers' view (Paper), the telephones' line
  Floor1/Doors/Flat2Keypad            the code door's keypad (CodePanel) beside the matrix room's door
  Floor1/Flat2/Waiting/...            the zombie and its corner, let into Flat2/Room by the right code
  Floor{n}/Flat{k}/Paper{i}           the clue papers (PaperObj), in this order: paper objects 0, 1, 2
  Floor3/Flat3/KillerPhoto            the killer's photo (PhotoObj)
  Floor3/Flat3/Phone, Floor1/Flat2/MatrixPhone   the telephones (PhonePanel); the second counts once
  Floor3/Flat1/Plate, Floor3/Flat3/Tray          food and drinks (RoomFood with FoodObj children)
  Floor2/Flat2 (CakeIsFake), Floor2/Flat2/Cake   the cake prank at the sleepy neighbour's bell door
  Floor4/Flat3/Bomb, .../BombCap      the bomb (AtomicBomb) under its cap (BoxCap)
  Floor3/Flat2/ToolPickUp             the tool that opens the cap (inventory entry 18)
  Floor1/Flat2/BombKey1, Floor4/Flat2/BombKey2   the bomb's keys (TakeBombKey)
  HUD/CodePanel, HUD/PaperView, HUD/PhotoView, HUD/PhoneView, HUD/BombPanel   the views
  BombFlash                           the white flash over everything but the end screen
"""

from doors import ROOM_LAYER, on_wall
from layout import *  # noqa: F403 - the layout is this module's vocabulary

KEYPAD = "Floor1/Doors/Flat2Keypad"
PAPER = "Hub/Paper"
LINE = "Hub/PhoneLine"
PHONE = "Floor3/Flat3/Phone"
MATRIX_PHONE = "Floor1/Flat2/MatrixPhone"
PHOTO = "Floor3/Flat3/KillerPhoto"
BOMB = "Floor4/Flat3/Bomb"
BOMB_PANEL = "HUD/BombPanel"
CAKE_FLAT = "Floor2/Flat2"

PAPER_COLOR = (0.95, 0.93, 0.82, 1)
INK = (0.12, 0.12, 0.2, 1)
PANEL_COLOR = (0.12, 0.13, 0.16, 0.96)
KEY_COLOR = (0.25, 0.27, 0.32, 1)
WOOD = (0.45, 0.30, 0.18, 1)
STEEL = (0.55, 0.57, 0.6, 1)
SHADE = (0, 0, 0, 0.6)
MODAL = {"type": "ModalView"}  # the desktop's mouse points and clicks while a view is open

# Where each paper lies (floor, flat, flat-local position) and what each picture says.
PAPERS = [(3, 1, (6.5, 0.01, -1.8)), (3, 3, (-5.5, 0.01, 1.8)), (4, 1, (5.0, 0.01, 2.0))]
PICTURES = [
    ["Don't forget the door code!", ""],            # the code itself goes below the text (Code)
    ["Shopping list:", "milk, bread, earplugs,", "more earplugs"],
    ["The neighbour at 2-2 sleeps", "till noon. Do NOT ring", "before that. He bakes."],
]


def clip(name):
    return f"sounds/{name}.wav"


def emitter(**kw):
    fields = dict(playOnAwake=False, spatialBlend=0)
    fields.update(kw)
    return component("AudioSource", **fields)


def button(name, label, pos, size, calls, color=KEY_COLOR, label_size=26, **kw):
    return ui(name, pos=pos, size=size, components=[image(color), component("Button", onClick=calls)],
              children=[ui("Label", size=size, components=[text(label, label_size)])], **kw)


def view(name, children, size=(420, 540)):
    """A full-screen view: a shade over the game and a frame in the middle."""
    return ui(name, anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), active=False, components=[MODAL], children=[
        ui("Shade", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image(SHADE)]),
        ui("Frame", size=size, components=[image(PANEL_COLOR)], children=children)])


# --- the code door ----------------------------------------------------------------------

def keypad_view():
    target = ref(KEYPAD, "CodePanel")
    places = [ui(f"Digit{i}", pos=(-90 + 60 * i, 190), size=(50, 64), components=[image((0.05, 0.2, 0.1, 1))],
                 children=[ui("Text", size=(50, 64), components=[text("", 40, (0.4, 1, 0.5, 1))])])
              for i in range(4)]
    keys = []
    for i, digit in enumerate("123456789"):
        keys.append(button(f"Key{digit}", digit, (-95 + 95 * (i % 3), 90 - 80 * (i // 3)), (80, 68),
                           [call(target, "Number", digit)]))
    keys += [button("Delete", "DEL", (-95, -150), (80, 68), [call(target, "Delete")], label_size=20),
             button("Key0", "0", (0, -150), (80, 68), [call(target, "Number", "0")]),
             button("OK", "OK", (95, -150), (80, 68), [call(target, "OK")], color=(0.15, 0.45, 0.2, 1)),
             button("Close", "X", (180, 240), (44, 44), [call(target, "ClosePanel")], color=(0.5, 0.15, 0.15, 1))]
    return view("CodePanel", places + keys, size=(400, 540))


def keypad():
    size = (0.16, 0.22, 0.04)
    return obj("Flat2Keypad", on_wall(2, DOOR_WIDTH / 2 + 0.3, 1.35, size[2]), mesh=mesh("box", size, KEY_COLOR),
               collider={"shape": "box", "size": list(size)}, components=[
                   emitter(),
                   component("CodePanel", door=ref("Floor1/Doors/Flat2Door", "RotateDoor"), codePanel=ref("HUD/CodePanel"),
                             numberScreen=[ref(f"HUD/CodePanel/Frame/Digit{i}/Text", "Text") for i in range(4)],
                             click=clip("keypad_click"), error=clip("keypad_error"), success=clip("keypad_success"),
                             zombie=ref("Floor1/Flat2/Waiting/Zombie", "Transform"),
                             zombieRoom=ref("Floor1/Flat2/Waiting/ZombieCorner", "Transform"),
                             needEnable=ref("Floor1/Flat2/Room", "Transform")),
               ], children=[obj("Screen", (0, 0.06, -0.025), mesh=mesh("box", (0.12, 0.05, 0.01), (0.1, 0.4, 0.2, 1)))])


def zombie_waiting():
    """Behind the code door a zombie stands in its own corner, there once the code is typed."""
    skin = (0.45, 0.6, 0.4, 1)
    figure = obj("Zombie", (6.0, 0, 2.3), rot=(0, 200, 0), children=[
        obj("Torso", (0, 0.75, 0), mesh=mesh("capsule", (0.5, 1.5, 0.38), (0.3, 0.28, 0.25, 1)), layer=ROOM_LAYER),
        obj("Head", (0, 1.6, 0), mesh=mesh("sphere", (0.28, 0.3, 0.28), skin), layer=ROOM_LAYER),
        obj("Arms", (0, 1.25, 0.3), mesh=mesh("box", (0.6, 0.1, 0.6), skin), layer=ROOM_LAYER)])
    corner = obj("ZombieCorner", (6.0, 0.01, 2.3), mesh=mesh("box", (1.6, 0.02, 1.4), (0.35, 0.08, 0.08, 1)),
                 layer=ROOM_LAYER)
    return obj("Waiting", active=False, children=[figure, corner])


# --- the papers and the photo --------------------------------------------------------------

def paper_view():
    pictures = []
    for i, lines in enumerate(PICTURES):
        rows = [ui(f"Line{j}", pos=(0, 170 - 44 * j), size=(380, 40), components=[text(line, 24, INK)])
                for j, line in enumerate(lines)]
        pictures.append(ui(f"Picture{i}", size=(400, 500), active=False, children=rows))
    code = ui("Code", pos=(0, 20), size=(360, 120), active=False, components=[text("0000", 96, (0.7, 0.1, 0.1, 1))])
    sheet = ui("Sheet", size=(400, 500), components=[image(PAPER_COLOR)], children=pictures + [code])
    close = button("Close", "X", (190, 250), (44, 44), [call(ref(PAPER, "Paper"), "PaperClose")],
                   color=(0.5, 0.15, 0.15, 1))
    return view("PaperView", [sheet, close], size=(440, 560))


def paper_objects():
    """Each paper lies flat on the floor of its flat; Paper decides which picture it is."""
    out = []
    for i, (n, k, pos) in enumerate(PAPERS):
        sheet = obj(f"Paper{i}", pos, rot=(0, 25 * i, 0), mesh=mesh("box", (0.3, 0.01, 0.4), PAPER_COLOR),
                    collider={"shape": "box", "size": [0.4, 0.1, 0.5]}, layer=ROOM_LAYER,
                    components=[component("PaperObj")])
        out.append(obj(floor_path(n), children=[obj(f"Flat{k}", children=[sheet])]))
    return out


def photo_view():
    face = ui("KillerPicture", size=(300, 380), active=False, components=[image((0.55, 0.55, 0.5, 1))], children=[
        ui("Head", pos=(0, 70), size=(110, 130), components=[image((0.2, 0.18, 0.17, 1))]),
        ui("Body", pos=(0, -110), size=(220, 150), components=[image((0.1, 0.1, 0.12, 1))]),
        ui("Eyes", pos=(0, 85), size=(70, 10), components=[image((0.9, 0.1, 0.1, 1))]),
        ui("Caption", pos=(0, -165), size=(280, 30), components=[text("5-1", 24, (1, 1, 1, 1))])])
    close = button("Close", "X", (170, 210), (44, 44), [call(ref(PHOTO, "PhotoObj"), "ClosePhoto")],
                   color=(0.5, 0.15, 0.15, 1))
    return view("PhotoView", [face, close], size=(380, 460))


def photo():
    return obj("KillerPhoto", (-7.6, 1.5, 0.5), rot=(0, 90, 0), mesh=mesh("box", (0.3, 0.4, 0.02), (0.3, 0.3, 0.3, 1)),
               collider={"shape": "box", "size": [0.34, 0.44, 0.06]}, layer=ROOM_LAYER, components=[
                   emitter(),
                   component("PhotoObj", source=ref(PHOTO, "AudioSource"), rustle=clip("notes_rustle"),
                             door=clip("door_creak"), photoPanel=ref("HUD/PhotoView"),
                             photo=ref("HUD/PhotoView/Frame/KillerPicture"), killer=ref("Floor5/Flat1/Killer")),
               ])


# --- the telephones -------------------------------------------------------------------------

def phone_view():
    target = ref(PHONE, "PhonePanel")
    keys = [button(f"Key{d}", d, (-90 + 90 * (i % 3), 150 - 75 * (i // 3)), (76, 64), [call(target, "PlusNumber", d)])
            for i, d in enumerate("123456789*0#")]
    keys += [button("Cancel", "C", (-90, -160), (76, 56), [call(target, "Cancel", 0)]),
             button("HangUp", "HANG UP", (45, -160), (166, 56), [call(target, "ClosePanel")],
                    color=(0.55, 0.15, 0.15, 1), label_size=20)]
    phone = ui("Handset", size=(320, 460), components=[image((0.2, 0.2, 0.22, 1))], children=keys)
    return ui("PhoneView", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), active=False,
              components=[image((0, 0, 0, 0.39)), MODAL], children=[phone])


def telephone(name, pos, matrix, extra=None):
    here_fields = dict(phonePanel=ref("HUD/PhoneView"), click=clip("phone_key"), dozvon=clip("phone_ringing"),
                       zanyato=clip("phone_busy"), gudokStart=ref(LINE, "AudioSource"), matrix=matrix)
    here_fields.update(extra or {})
    components = [component("PhonePanel", **here_fields)]
    if matrix:
        components.append(component("NoiseSource"))  # the room's hum counts once, the first time it is picked up
    return obj(name, pos, mesh=mesh("box", (0.22, 0.1, 0.18), (0.1, 0.1, 0.1, 1)),
               collider={"shape": "box", "size": [0.3, 0.2, 0.26]}, layer=ROOM_LAYER, components=components,
               children=[obj("Receiver", (0, 0.07, 0), mesh=mesh("box", (0.2, 0.04, 0.05), (0.15, 0.15, 0.15, 1)),
                             layer=ROOM_LAYER)])


def matrix_corner():
    """The matrix room's cabinet and table; the telephone on the cabinet turns them into falling code."""
    here = "Floor1/Flat2"
    look = {"color": [0.5, 1, 0.5, 1], "texture": "textures/matrix.png", "textureScale": [2, 1],
            "emission": [0, 0.25, 0, 1]}
    cabinet = obj("Cabinet", (6.5, 0.4, -2.2), layer=ROOM_LAYER,
                  components=[component("MeshRenderer", shape="box", size=[0.9, 0.8, 0.5], materials=[{"color": list(WOOD)}]),
                              component("BoxCollider", size=[0.9, 0.8, 0.5])])
    table = obj("Table", (4.5, 0.37, -2.2), layer=ROOM_LAYER,
                components=[component("MeshRenderer", shape="box", size=[1.2, 0.74, 0.7], materials=[{"color": list(WOOD)}]),
                            component("BoxCollider", size=[1.2, 0.74, 0.7])])
    lights = obj("GreenLights", active=False, children=[
        obj(f"Light{i}", (x, 3.1, 0), mesh=mesh("box", (0.6, 0.05, 0.6), (0.3, 1, 0.3, 1)), layer=ROOM_LAYER)
        for i, x in enumerate((-4.0, 0.0, 4.0))])
    hum = obj("Hum", (5.5, 1.0, -2.0), components=[
        component("AudioSource", clip=clip("tv_noise"), loop=True, playOnAwake=True, spatialBlend=1, minDistance=2,
                  maxDistance=14, volume=0.5)])
    phone = telephone("MatrixPhone", (6.5, 0.85, -2.2), True, dict(
        disableObj=ref(f"{here}/Room/Lamp"), enableObj=[ref(f"{here}/GreenLights")],
        inMatrix=[ref(f"{here}/Cabinet", "MeshRenderer"), ref(f"{here}/Table", "MeshRenderer")],
        tumbaMatrix=look, source=ref(f"{here}/Hum", "AudioSource")))
    return [cabinet, table, lights, hum, phone]


# --- food and drinks ------------------------------------------------------------------------

def food_item(name, pos, size, color, drink=False, shape="box"):
    return obj(name, pos, mesh=mesh(shape, size, color), collider={"shape": "box", "size": [0.22, 0.2, 0.22]},
               layer=ROOM_LAYER, components=[component("FoodObj", drink=drink)])


def plates():
    plate = obj("Plate", (3.0, 0.76, 2.4), mesh=mesh("cylinder", (0.4, 0.02, 0.4), (0.95, 0.95, 0.95, 1)),
                layer=ROOM_LAYER, components=[component("RoomFood")], children=[
                    food_item("Sandwich", (-0.08, 0.04, 0), (0.16, 0.05, 0.1), (0.85, 0.7, 0.4, 1)),
                    food_item("Apple", (0.1, 0.05, 0.05), (0.08, 0.08, 0.08), (0.8, 0.1, 0.1, 1), shape="sphere")])
    table1 = box("PlateTable", (3.0, 0.37, 2.4), (0.8, 0.74, 0.6), WOOD, layer=ROOM_LAYER)
    tray = obj("Tray", (-3.0, 0.76, -2.4), mesh=mesh("box", (0.5, 0.02, 0.35), (0.7, 0.7, 0.72, 1)),
               layer=ROOM_LAYER, components=[component("RoomFood")], children=[
                   food_item("Juice", (-0.1, 0.07, 0), (0.07, 0.14, 0.07), (1.0, 0.6, 0.1, 1), True, "cylinder"),
                   food_item("Milk", (0.1, 0.07, 0), (0.07, 0.14, 0.07), (0.95, 0.95, 0.95, 1), True, "cylinder")])
    table3 = box("TrayTable", (-3.0, 0.37, -2.4), (0.8, 0.74, 0.6), WOOD, layer=ROOM_LAYER)
    return [obj(floor_path(3), children=[obj("Flat1", children=[table1, plate]),
                                         obj("Flat3", children=[table3, tray])])]


# --- the cake -------------------------------------------------------------------------------

def cake_prank():
    """The sleepy neighbour's first answer puts a cake on the stool inside his door; bring it back
    in hand to a later answer and his room shows the cake set for good."""
    stool = box("Stool", (1.2, 0.25, -2.5), (0.4, 0.5, 0.4), WOOD, layer=ROOM_LAYER)
    cake = obj("Cake", (1.2, 0.58, -2.5), mesh=mesh("cylinder", (0.3, 0.12, 0.3), (0.95, 0.85, 0.7, 1)),
               layer=ROOM_LAYER, components=[
                   {"type": "BoxCollider", "enabled": False, "fields": {"size": [0.4, 0.3, 0.4], "isTrigger": True}},
                   component("WeaponPickupItem", weaponNumber=15, pickUpOnTouch=False,
                             pickUpSound=clip("weapon_switch")),
                   component("TakeCake", door=ref("Floor2/Doors/Flat2Door", "RotateDoor"))])
    plain = obj("Plain", children=[box("Bed", (-4.0, 0.3, 1.5), (2.0, 0.6, 1.4), (0.4, 0.4, 0.6, 1), layer=ROOM_LAYER)])
    cake_set = obj("CakeSet", active=False, children=[
        box("Bed", (-4.0, 0.3, 1.5), (2.0, 0.6, 1.4), (0.4, 0.4, 0.6, 1), layer=ROOM_LAYER),
        obj("Mess", (-4.0, 0.62, 1.5), mesh=mesh("box", (1.6, 0.04, 1.0), (0.95, 0.85, 0.7, 1)), layer=ROOM_LAYER),
        obj("Candle", (-3.6, 0.75, 1.4), mesh=mesh("cylinder", (0.04, 0.2, 0.04), (1, 0.9, 0.3, 1)), layer=ROOM_LAYER)])
    return obj(floor_path(2), children=[obj("Flat2", components=[
        component("CakeIsFake", cake=ref(f"{CAKE_FLAT}/Cake", "BoxCollider"))],
        children=[obj("Room", children=[plain]), cake_set, stool, cake])])


# --- the bomb -------------------------------------------------------------------------------

def bomb_panel():
    target = ref(BOMB, "AtomicBomb")

    def key(name, pos, size, color, **kw):
        return ui(name, pos=pos, size=size, components=[image(color)], **kw)

    holes = []
    for i, first in ((1, True), (2, False)):
        x = -90 if first else 90
        holes += [button(f"Hole{i}", "", (x, 80), (90, 90), [call(target, "InsertKey", first)],
                         color=(0.05, 0.05, 0.05, 1), active=False),
                  key(f"Key{i}In", (x, 80), (26, 90), STEEL, active=False),
                  key(f"Key{i}Turned", (x, 80), (90, 26), (0.85, 0.75, 0.3, 1), active=False),
                  ui(f"Label{i}", pos=(x, 150), size=(120, 30), components=[text(f"KEY {i}", 22)])]
    buttons = [button("BtnOff", "START", (0, -110), (150, 150), [call(target, "OffBtnSound")],
                      color=(0.3, 0.05, 0.05, 1), active=False),
               button("BtnOn", "START", (0, -110), (150, 150), [call(target, "OnBtnSound")],
                      color=(1.0, 0.15, 0.1, 1), active=False),
               button("Close", "X", (180, 240), (44, 44), [call(target, "ClosePanel")], color=(0.5, 0.15, 0.15, 1))]
    title = ui("Title", pos=(0, 220), size=(300, 40), components=[text("ANNIHILATION", 30, (1, 0.8, 0.2, 1))])
    return view("BombPanel", [title] + holes + buttons, size=(400, 540))


def bomb():
    here = BOMB
    sprite = obj("Hint", (0, 0.75, 0), mesh=mesh("box", (0.25, 0.25, 0.01), (1, 0.85, 0.1, 1)), layer=ROOM_LAYER)
    cap = obj("BombCap", (0, 0.45, 0), mesh=mesh("box", (1.3, 0.9, 0.9), (0.35, 0.38, 0.3, 1)),
              collider={"shape": "box", "size": [1.4, 1.0, 1.0]}, layer=ROOM_LAYER, components=[
                  emitter(),
                  component("BoxCap", sprite=ref(f"{here}/Hint"), bombTrigger=ref(here, "BoxCollider"),
                            source=ref(f"{here}/BombCap", "AudioSource"), clip=clip("cap_open"))])
    fields = dict(bombPanel=ref(BOMB_PANEL), btnOff=ref(f"{BOMB_PANEL}/Frame/BtnOff"),
                  btnOn=ref(f"{BOMB_PANEL}/Frame/BtnOn"), whitePanel=ref("BombFlash"),
                  disable=[ref("HUD"), ref("Floor4/Flat3/Room")],
                  source=ref("Hub/BombSounds", "AudioSource"), btnClick=clip("button_click"),
                  insKey=clip("key_insert"), rotKey=clip("key_turn"), pick=clip("bomb_armed"),
                  beep=clip("countdown_beep"), go1=ref("GameOverZone", "GameOver1"))
    for i in (1, 2):
        fields.update({f"withoutKey_{i}": ref(f"{BOMB_PANEL}/Frame/Hole{i}"),
                       f"withKey_{i}": ref(f"{BOMB_PANEL}/Frame/Key{i}In"),
                       f"startKey_{i}": ref(f"{BOMB_PANEL}/Frame/Key{i}Turned")})
    # The bomb's own emitter is the explosion, heard all over the building.
    body = obj("Bomb", (4.0, 0, 1.5), layer=ROOM_LAYER, components=[
        {"type": "BoxCollider", "enabled": False, "fields": {"size": [1.2, 0.8, 0.8], "center": [0, 0.4, 0]}},
        component("AudioSource", clip=clip("explosion"), playOnAwake=False, spatialBlend=0, volume=1),
        component("AtomicBomb", **fields),
    ], children=[obj("Shell", (0, 0.35, 0), rot=(0, 0, 90), mesh=mesh("capsule", (0.6, 1.1, 0.6), (0.25, 0.3, 0.2, 1)),
                     layer=ROOM_LAYER), sprite, cap])
    return obj(floor_path(4), children=[obj("Flat3", children=[body])])


def bomb_keys():
    def bomb_key(i, pos):
        return obj(f"BombKey{i}", pos, mesh=mesh("box", (0.05, 0.02, 0.16), (0.9, 0.2, 0.2, 1)), layer=ROOM_LAYER,
                   collider={"shape": "box", "size": [0.2, 0.12, 0.26]}, components=[
                       component("TakeBombKey", source=ref("Hub/BombSounds", "AudioSource"), clip=clip("key_take"),
                                 ab=ref(BOMB, "AtomicBomb"))])
    return [obj(floor_path(1), children=[obj("Flat2", children=[bomb_key(1, (-6.5, 0.8, 2.6)),
                                                                box("KeyShelf", (-6.5, 0.39, 2.6), (0.5, 0.78, 0.4),
                                                                    WOOD, layer=ROOM_LAYER)])]),
            obj(floor_path(4), children=[obj("Flat2", children=[bomb_key(2, (-6.0, 0.02, 2.4))])])]


def bomb_tool():
    """The tool lies on the old lady's floor: her door opens for good once she has answered."""
    tool = obj("ToolPickUp", (3.5, 0.3, 1.5), rot=(0, 30, 90),
               collider={"shape": "box", "size": [0.6, 0.6, 0.6], "trigger": True}, components=[
                   component("WeaponPickupItem", weaponNumber=18, pickUpOnTouch=False,
                             pickUpSound=clip("weapon_switch"))],
               children=[obj("Shaft", (0, 0.12, 0), mesh=mesh("box", (0.03, 0.22, 0.03), (0.75, 0.75, 0.8, 1))),
                         obj("Head", (0, 0.25, 0), mesh=mesh("box", (0.1, 0.04, 0.03), (0.75, 0.75, 0.8, 1)))])
    return obj(floor_path(3), children=[obj("Flat2", children=[tool])])


def flash():
    return obj("BombFlash", active=False, components=[component("Canvas", sortingOrder=9)], children=[
        ui("White", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image((1, 1, 1, 1))])])


# --- the scene's services -------------------------------------------------------------------

def hub():
    return obj("Hub", children=[
        obj("Food", components=[emitter(), component("Food", chomp=clip("eating"), burp=clip("burp"),
                                                     glup=clip("drink_gulp"))]),
        obj("Paper", components=[emitter(), component("Paper", rustle=clip("notes_rustle"),
                                                      paperPanel=ref("HUD/PaperView"),
                                                      papers=[ref(f"HUD/PaperView/Frame/Sheet/Picture{i}")
                                                              for i in range(len(PICTURES))],
                                                      paperText=ref("HUD/PaperView/Frame/Sheet/Code"))]),
        obj("PhoneLine", components=[emitter(clip=clip("dial_tone"), loop=True)]),
        obj("BombSounds", components=[emitter()]),
    ])


def objects(layout):
    camera = obj("Player", children=[obj("CameraPivot", children=[obj("MainCamera", components=[
        component("CameraShake", realTime=True)])])])
    floor1 = obj(floor_path(1), children=[obj("Doors", children=[keypad()]),
                                          obj("Flat2", children=[zombie_waiting()] + matrix_corner())])
    floor3 = obj(floor_path(3), children=[obj("Flat3", children=[photo(), telephone("Phone", (-5.5, 0.8, -2.6), False),
                                                                 box("PhoneTable", (-5.5, 0.37, -2.6), (0.6, 0.74, 0.5),
                                                                     WOOD, layer=ROOM_LAYER)])])
    huds = obj("HUD", children=[keypad_view(), paper_view(), photo_view(), phone_view(), bomb_panel()])
    return ([hub(), camera, floor1, floor3, cake_prank(), bomb(), bomb_tool(), huds, flash()]
            + paper_objects() + plates() + bomb_keys())
