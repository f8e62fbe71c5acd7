"""The app shell inside the building: the command hub the end screens' buttons
call, the graphics settings applied on entry, the death screen, and the
buttons that lead on from both end screens (Play again, Menu)."""

from layout import *  # noqa: F403

PALE = (0.9, 0.9, 1, 1)
BUTTON = (0.16, 0.17, 0.3, 0.95)


def button(name, label, pos, calls, size=(360, 56), extra=(), anchor=(0.5, 0.5)):
    """A menu button: a tinted panel with a centred label."""
    return ui(name, anchor=anchor, pos=pos, size=size, components=[image(BUTTON), component("Button", onClick=calls), *extra],
              children=[ui("Label", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0),
                           components=[text(label, 28, PALE)])])


def way_on(target="Shell"):
    """Play again and Menu, both through the loading scene (which starts time again)."""
    hub = ref(target, "Utils")
    return [button("PlayAgain", "Play again", (-200, -150), [call(hub, "LoadScene", "game")], size=(320, 56)),
            button("Menu", "Menu", (200, -150), [call(hub, "LoadScene", "menu")], size=(320, 56))]


def shell():
    return obj("Shell", components=[
        component("Utils"),
        # Entering the building applies the graphics settings stored by the menu.
        component("settings", changeQuality=True, changeAntialiasing=True),
        component("DeathScreen", screen=ref("DeathScreen"), scoreTxt=ref("DeathScreen/FinalScore", "Text")),
        # Due five minutes into the game; the stairs' floor triggers ask for it.
        component("RateGameTime", timer=300, ratePause=ref("RatePanel"), thanksPanel=ref("ThanksPanel")),
    ])


def panel(name, message, buttons):
    """A small card in the middle of the screen over the running game."""
    return obj(name, active=False, components=[component("Canvas", sortingOrder=9), component("MenuNavigator")],
               children=[ui("Card", size=(640, 300), components=[image((0.05, 0.05, 0.12, 0.95))]),
                         ui("Message", pos=(0, 60), size=(600, 100), components=[text(message, 32, PALE)]),
                         *buttons])


def rating_panels():
    hub, rate = ref("Shell", "Utils"), ref("Shell", "RateGameTime")
    close = lambda name: call(ref(name), "SetActive", False)  # noqa: E731
    return [
        panel("RatePanel", "Enjoying the quiet?\nPlease rate the game.", [
            button("RateNow", "Rate", (-150, -70), [call(hub, "RateAppGP"), call(rate, "ClickOnLink"),
                                                   close("RatePanel")], size=(260, 56)),
            button("Later", "Later", (150, -70), [close("RatePanel")], size=(260, 56))]),
        panel("ThanksPanel", "Thank you!", [button("Close", "Close", (0, -70), [close("ThanksPanel")],
                                                   size=(260, 56))]),
    ]


def end_screen():
    return obj("EndScreen", active=False, components=[component("MenuNavigator")], children=way_on())


def death_screen():
    return obj("DeathScreen", active=False, components=[component("Canvas", sortingOrder=11),
                                                         component("MenuNavigator")], children=[
        ui("Shade", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image((0.25, 0, 0, 0.8))]),
        ui("Message", pos=(0, 60), size=(900, 120), components=[text("You were knocked out.", 44, PALE)]),
        ui("FinalScore", pos=(0, -40), size=(700, 60), components=[text("", 40, (1, 0.85, 0.3, 1))]),
        *way_on(),
    ])


INTRO_CLIPS = [f"video/intro_{n}.webm" for n in range(3)]


def intro_video():
    """A clip at the top of the view as the building is entered, a different one each
    visit; it closes itself after one pass, or at Skip."""
    close = call(ref("IntroVideo"), "SetActive", False)
    return obj("IntroVideo", components=[
        component("Canvas", sortingOrder=8),
        component("AudioSource", playOnAwake=False, spatialBlend=0, volume=0.8),
        component("VideoPlayer", loopPointReached=[close]),
        component("VideoOnSceneEnter", videoClips=INTRO_CLIPS),
    ], children=[
        ui("Screen", anchor=(0.5, 1), pivot=(0.5, 1), pos=(0, -60), size=(400, 225), components=[
            image((1, 1, 1, 1), sprite="video:IntroVideo", raycastTarget=False)]),
        # inside the picture, so it covers nothing of the HUD
        button("Skip", "Skip", (150, -262), [close], size=(90, 36), anchor=(0.5, 1)),
    ])


def objects(layout):
    return [shell(), end_screen(), death_screen(), *rating_panels(), intro_video()]
