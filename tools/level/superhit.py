"""The super power hit: its service and charge store on the hub, its HUD (the
charge ring, the fist that arms a charge, the plus button that plays a
rewarded advertisement, the prize popup), and the app's advertising service
with its settings."""

from layout import *  # noqa: F403

GOLD = (1.0, 0.78, 0.2, 1)
DARK = (0.1, 0.1, 0.12, 0.7)

# Settings of the advertising service (the simulated SDK takes any game id).
ADS_GAME_ID = "hush-desktop"
STORE_URLS = dict(
    googlePlayUrl="https://play.google.com/store/apps/details?id=org.hush.game",
    profileGooglePlayUrl="https://play.google.com/store/apps/dev?id=hush",
)

RING = "HUD/SuperHit"


def hub():
    return obj("Hub", components=[
        component("PlayerPrefsSuperHitStorage"),
        component("SuperHitService", _maxCharges=4, _defaultChargesOnFirstRun=1,
                  _storageBehaviour=ref("Hub", "PlayerPrefsSuperHitStorage")),
    ])


def hud():
    fist = ui("Fist", size=(84, 84), components=[
        image((0.14, 0.14, 0.17, 1)),
        component("Button"),
    ], children=[
        ui("FistFill", anchor=(0, 0), anchor_max=(1, 1), size=(-10, -10), components=[
            image((0.95, 0.35, 0.15, 0.95), raycastTarget=False, type=1, fillMethod=1, fillAmount=0)]),
        ui("Label", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[text("FIST", 20, (1, 1, 1, 1))]),
    ])
    plus = ui("Plus", pos=(58, -58), size=(44, 44), components=[
        image((0.2, 0.55, 0.25, 0.95)),
        component("Button"),
    ], children=[
        ui("Label", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[text("+", 32, (1, 1, 1, 1))]),
    ])
    ring = ui("SuperHit", anchor=(1, 0.5), pos=(-110, 130), size=(124, 124), components=[
        image(DARK, raycastTarget=False),
    ], children=[
        ui("RingFill", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[
            image(GOLD, raycastTarget=False, type=1, fillMethod=2, fillOrigin=2, fillAmount=0)]),
        fist,
        plus,
        obj("Controller", components=[
            component("SuperHitUIController", _service=ref("Hub", "SuperHitService"),
                      _fistButton=ref(f"{RING}/Fist", "Button"), _plusButton=ref(f"{RING}/Plus", "Button"),
                      _ringFillImage=ref(f"{RING}/RingFill", "Image"),
                      _fistFillImage=ref(f"{RING}/Fist/FistFill", "Image"),
                      _prizePopup=ref("HUD/PrizePopup", "UIPopup"),
                      _refillAnimSeconds=1.0, _armUpAnimSeconds=0.6, _armDownAnimSeconds=1.0),
        ]),
    ])
    prize = ui("PrizePopup", size=(420, 44), components=[
        text("", 30, GOLD),
        component("UIPopup", _origin=ref("HUD/PopupStart", "RectTransform"),
                  _target=ref(RING, "RectTransform"), _duration=1.6),
    ])
    return obj("HUD", children=[ring, prize])


def ads():
    return obj("Ads", components=[
        component("AdsManager", market=0, vantorGameId=ADS_GAME_ID, vantorZoneV4VC="rewardedVideo",
                  vantorDefaultZone="video", isTestMode=True, **STORE_URLS),
    ])


def objects(layout):
    return [hub(), hud(), ads()]
