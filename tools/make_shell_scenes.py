#!/usr/bin/env python3
"""Writes the app's own scenes around the building: assets/scenes/splash.json
(the logo), menu.json (best score, Play, Settings, More games, Rate, Quit,
the version) and loading.json (the scene every change passes through, with
its progress). The output is the same on every run."""

import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE / "level"))

from layout import call, component, image, obj, ref, text, ui  # noqa: E402
import superhit  # noqa: E402  (the ad service every scene shares; the first one made survives)
from shell import PALE, button  # noqa: E402

SCENES = HERE.parent / "assets" / "scenes"
NIGHT = [0.03, 0.03, 0.08, 1]
GOLD = (1, 0.85, 0.3, 1)


def camera(name="Camera"):
    return obj(name, (0, 0, -4), tag="MainCamera", components=[
        component("Camera", clearColor=NIGHT), component("AudioListener")])


def canvas(name, children, sorting=0, active=True, components=()):
    return obj(name, active=active, children=children, components=[
        component("Canvas", referenceResolution=[1280, 720], sortingOrder=sorting), *components])


def utils(op, arg=None, target="Menu"):
    return call(ref(target, "Utils"), op, arg)


def splash():
    logo = obj("Logo", (0, 0, 0), scale=(3.2, 1.6, 1), mesh={"shape": "quad", "size": [1, 1, 1],
               "materials": [{"color": [1, 1, 1, 1], "texture": "textures/logo.png"}]})
    return {"scene": "splash", "objects": [
        camera(), logo,
        obj("Splash", components=[component("SplatchScreen", _Logo=ref("Logo"), _FadeInTime=0.8,
                                            _WaitingTime=1.2, _FadeOutTime=0.6, _nextScene="menu")]),
    ]}


def settings_panel():
    save = [call(ref("Menu", "settings"), "Save")]
    slider = ui("QualitySlider", pos=(90, 40), size=(300, 24), components=[
        image((0.1, 0.1, 0.16, 1)),
        component("Slider", minValue=0, maxValue=2, wholeNumbers=True, value=0, onValueChanged=save,
                  fillRect=ref("Menu/SettingsPanel/QualitySlider/Fill", "RectTransform"),
                  handleRect=ref("Menu/SettingsPanel/QualitySlider/Handle", "RectTransform")),
    ], children=[
        ui("Fill", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[image((0.45, 0.5, 0.9, 1), raycastTarget=False)]),
        ui("Handle", size=(24, 36), components=[image(PALE, raycastTarget=False)]),
    ])
    toggle = ui("AntialiasingToggle", pos=(-50, -40), size=(40, 40), components=[
        image((0.1, 0.1, 0.16, 1)),
        component("Toggle", isOn=False, onValueChanged=save,
                  graphic=ref("Menu/SettingsPanel/AntialiasingToggle/Check", "Image")),
    ], children=[ui("Check", size=(26, 26), components=[image(GOLD, raycastTarget=False)])])
    return ui("SettingsPanel", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), active=False, components=[
        image((0.02, 0.02, 0.06, 0.97)), component("MenuNavigator")], children=[
        ui("Heading", pos=(0, 160), size=(600, 60), components=[text("SETTINGS", 44, PALE)]),
        ui("QualityLabel", pos=(-190, 40), size=(260, 40), components=[text("Quality (best - fast)", 24, PALE)]),
        slider,
        ui("AntialiasingLabel", pos=(-190, -40), size=(260, 40), components=[text("Anti-aliasing", 24, PALE)]),
        toggle,
        button("Back", "Back", (0, -160), [call(ref("Menu/SettingsPanel"), "SetActive", False)]),
    ])


def menu():
    market = lambda **shown: component("MarketSwitcher", **shown)  # noqa: E731
    buttons = [
        button("Play", "Play", (0, -20), [utils("LoadScene", "game")]),
        button("Settings", "Settings", (0, -84), [call(ref("Menu/SettingsPanel"), "SetActive", True)]),
        button("MoreGames", "More games", (0, -148), [call(ref("Ads", "AdsManager"), "ShowMoreGames")],
               extra=[market(showOnGoogle=True, showOnAmazon=True)]),
        button("Rate", "Rate", (0, -212), [utils("RateAppGP")],
               extra=[market(showOnGoogle=True, showOnAmazon=True)]),
        button("Quit", "Quit", (0, -276), [utils("Quit")]),
    ]
    return {"scene": "menu", "objects": [
        camera("MenuCamera"),
        canvas("Menu", components=[component("Utils"), component("MenuNavigator"),
                                   component("settings", antialiasingToggle=ref("Menu/SettingsPanel/AntialiasingToggle", "Toggle"),
                                             qualitySlider=ref("Menu/SettingsPanel/QualitySlider", "Slider"),
                                             changeQuality=True, changeAntialiasing=True)], children=[
            ui("Logo", pos=(0, 232), size=(384, 192), components=[image((1, 1, 1, 1), sprite="textures/logo.png",
                                                                        raycastTarget=False)]),
            ui("BestLabel", pos=(0, 112), size=(600, 36), components=[text("BEST SCORE", 26, (0.7, 0.7, 0.8, 1))]),
            ui("BestScore", pos=(0, 66), size=(600, 56), components=[text("0", 48, GOLD),
                                                                     component("LoadScoreMainMenu")]),
            *buttons,
            ui("Version", anchor=(1, 0), pivot=(1, 0), pos=(-16, 12), size=(240, 30),
               components=[text("", 20, (0.6, 0.6, 0.7, 1), 5), component("Version")]),
            settings_panel(),
        ]),
        superhit.ads(),
    ]}


def loading():
    return {"scene": "loading", "objects": [
        camera(),
        canvas("Loading", components=[component("SceneLoader", progressText=ref("Loading/Progress", "Text"),
                                                progressFill=ref("Loading/Bar/Fill", "Image"))], children=[
            ui("Progress", pos=(0, 40), size=(600, 60), components=[text("LOADING 0%", 40, PALE)]),
            ui("Bar", pos=(0, -30), size=(600, 20), components=[image((0.1, 0.1, 0.16, 1), raycastTarget=False)],
               children=[ui("Fill", anchor=(0, 0), anchor_max=(1, 1), size=(0, 0), components=[
                   image((0.45, 0.5, 0.9, 1), type=1, fillMethod=0, fillAmount=0, raycastTarget=False)])]),
        ]),
    ]}


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else SCENES
    for scene in (splash(), menu(), loading()):
        path = folder / f"{scene['scene']}.json"
        path.write_text(json.dumps(scene, indent=2) + "\n")
        print(f"wrote {path}", file=sys.stderr)


if __name__ == "__main__":
    main()
