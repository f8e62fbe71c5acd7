#!/usr/bin/env python3
"""Writes the whole-game walks of this folder: a player who starts on floor 3
and plays the building to its end by walking (the walker's own controller, so
walls, shut doors and stairs count), turning to look, using what is under the
crosshair, swinging, yelling and riding the lift; buttons are pressed only on
the screen's own panels. No step teleports the player or calls an operation. Rerun after moving things in the building:

    python3 tests/e2e/wholegame/make_walks.py
"""

import json
import math
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
FLOOR_Y = {1: 0.0, 2: 3.5, 3: 7.0, 4: 10.5, 5: 14.0, 6: 17.5}   # 6: the roof
DOORWAY_X = {1: -8.0, 2: 8.0, 3: -8.0, 4: 8.0}                   # flats 1, 2 north; 3, 4 south
WALK_SPEED = 3.6   # a little under the walker's 4 m/s, for turns
COUNT = "Hub:GameController.eliminatedNoiseSourcesCount"
WEAPON = "Player/CameraPivot/MainCamera/Weapons:PlayerWeapons.currentWeapon"


class Walk:
    def __init__(self):
        self.steps, self.t, self.at, self.floor = [], 0.5, (-12.0, 0.0), 3

    def add(self, **step):
        self.steps.append(dict(t=round(self.t, 2), **step))

    def wait(self, seconds):
        self.t += seconds

    def note(self, text):
        self.add(do="dump", ref="@/" + COUNT, comment=text)

    def walk(self, x, z, slack=0.6):
        self.add(do="walk", to=[x, FLOOR_Y[self.floor], z])
        self.wait(math.hypot(x - self.at[0], z - self.at[1]) / WALK_SPEED + slack)
        self.at = (x, z)

    def look(self, path):
        self.add(do="look", ref="@/" + path)
        self.wait(0.1)

    def use(self, path, then=0.5):
        self.look(path)
        self.add(do="use", ref="@/" + path)
        self.wait(then)

    def press(self, key, seconds=0.1, then=0.5):
        self.add(do="hold", input=key)
        self.wait(seconds)
        self.add(do="release", input=key)
        self.wait(then)

    def hit(self, path, blows=2):
        self.look(path)
        for _ in range(blows):
            self.press("attack", then=0.6)

    def dump(self, ref, real=False):
        self.add(do="dump", ref="@/" + ref, **({"real": True} if real else {}))

    def stairs(self, up):
        """Flight A runs south on the east lane, the half landing, flight B north on the west lane."""
        a, b = (-17.0, -1.0), (-19.0, -1.0)
        first, second = (a, b) if up else (b, a)
        self.walk(-15.0, 0.0)
        self.walk(*first)
        self.walk(first[0], -5.0, 1.0)
        self.walk(second[0], -5.0)
        self.floor += 1 if up else -1
        self.walk(*second, 1.0)
        self.walk(-15.0, 0.0)

    def enter_flat(self, k, opener=None):
        """From the corridor: the opener beside the latch, then straight in past the hinge."""
        x, side = DOORWAY_X[k], 1 if k <= 2 else -1
        if opener:
            self.walk(x + 0.8, side * 0.8)
            self.use(opener, 1.6)
        self.walk(x - 0.3, side * 0.2, 1.2 if not opener else 0.6)
        self.walk(x - 0.3, side * 3.0)

    def leave_flat(self, k):
        """An auto door swings into the flat as the player comes near: wait clear of its
        sweep, then go out on the latch side."""
        x, side = DOORWAY_X[k], 1 if k <= 2 else -1
        self.walk(x - 0.4, side * 3.0)
        self.wait(1.6)
        self.walk(x - 0.3, side * 2.0)
        self.walk(x - 0.3, 0.0)

    def ride(self, call_button, to):
        """Call the cabin, wait for its doors, step in, press the floor, ride."""
        self.walk(14.3, 0.4 if self.floor == 1 else -0.4)
        self.use(call_button, 4.0)
        self.walk(17.3, 0.0, 3.0)
        self.use(f"Lift/Cabin/Panel/Button{to}", 10.0 if abs(to - self.floor) > 2 else 8.0)
        self.floor = to
        self.walk(14.5, 0.0)


def upper_floors(w):
    """Floors 3 to 5 first: ten sources before the senior's key."""
    w.note("start")
    w.dump("Hub:GameController.allNoiseSourcesCount")
    w.walk(-10.5, -0.9)                                   # the bat, taken on touch
    w.walk(-3.6, -0.7)
    w.hit("Floor3/Radio")
    w.note("floor 3: the radio broken")
    w.walk(-10.5, 0.5)
    w.use("Floor3/SausagePickup")
    w.dump(WEAPON)
    w.stairs(up=True)
    w.enter_flat(2, "Floor4/Doors/Flat2Door/Hinge/Leaf/Handle")
    w.walk(8.0, 5.2, 1.5)                                 # the sausage in hand, into the feeding spot
    w.note("floor 4 flat 2: both dogs fed")
    w.press("weapon2")
    w.walk(10.0, 4.9)
    w.hit("Floor4/Speaker")
    w.note("floor 4 flat 2: the speaker broken")
    w.leave_flat(2)
    w.enter_flat(4, "Floor4/Doors/Flat4Handle")
    w.walk(8.0, -4.75)
    w.press("yell", 0.3)
    w.note("floor 4 flat 4: the party yelled quiet (stereo, two dancers)")
    w.leave_flat(4)
    w.stairs(up=True)
    w.walk(-5.0, 0.3)
    w.hit("Floor5/AlarmClock")
    w.note("floor 5: the alarm clock broken")
    w.enter_flat(3, "Floor5/Doors/Flat3Handle")
    w.walk(-6.0, -5.9)
    w.hit("Floor5/Renovation/Builder", 3)
    w.note("floor 5 flat 3: the builder knocked out")
    w.walk(-6.3, -6.6)
    w.hit("Floor5/Renovation/Drill")
    w.note("floor 5 flat 3: the drill broken, the tenth")
    w.dump("Floor3/Flat2/Senior/KeyHand/Key.active")
    w.leave_flat(3)


def the_key_and_the_fish(w):
    w.stairs(up=False)
    w.stairs(up=False)
    w.walk(7.1, 0.7)
    w.use("Floor3/Doors/Flat2Bell", 5.0)                  # the senior opens and holds out her key
    w.walk(7.5, 1.6)
    w.use("Floor3/Flat2/Senior/KeyHand/Key", 1.0)
    w.dump("HUD/KeyIcon1.active")
    w.walk(7.5, 0.0)
    w.enter_flat(1)                                       # the front door opens as the player comes
    w.walk(-12.8, 5.0)
    w.use("Floor3/Flat1/FishPickup")
    w.dump(WEAPON)
    w.leave_flat(1)


def lower_floors(w):
    w.stairs(up=False)
    w.enter_flat(3, "Floor2/Doors/Flat3Handle")
    w.walk(-10.0, -4.5)
    w.press("weapon2")
    w.hit("Floor2/TV")
    w.note("floor 2 flat 3: the TV broken")
    w.leave_flat(3)
    w.stairs(up=False)
    w.press("weapon9")
    w.walk(-12.0, -0.6, 2.0)                              # the fish for the cat
    w.dump("Hub:GameController.calmedNeighborsCount")
    w.enter_flat(1, "Floor1/Doors/Flat1Handle")
    w.press("weapon2")
    w.walk(-10.0, 5.0)                                    # round the partition of the music room
    w.walk(-12.2, 5.0)
    w.walk(-12.8, 2.9)
    for drum in ("Kick", "Snare", "TomHigh", "TomLow", "HiHat"):
        w.hit("Floor1/MusicRoom/Drums/" + drum)
    w.note("floor 1 flat 1: the music beaten silent at its fifth drum")
    w.walk(-12.2, 5.0)
    w.walk(-10.0, 5.0)
    w.leave_flat(1)
    w.enter_flat(3, "Floor1/Doors/Flat3Handle")
    w.walk(-4.0, -6.9)
    w.use("Floor1/Bathroom/ValveWheel", 3.0)
    w.note("floor 1 flat 3: the valve shut")
    w.leave_flat(3)
    w.enter_flat(2, "Floor1/Doors/Flat2Handle")
    w.walk(4.4, 3.8)
    w.hit("Floor1/Boombox")
    w.note("floor 1 flat 2: the boombox broken")
    w.walk(14.5, 3.5)
    w.use("Floor1/Flat2/MatrixPhone")                     # picked up: the room's hum is gone for good
    w.note("floor 1 flat 2: the matrix phone picked up")
    w.add(do="press", ref="@/HUD/PhoneView/Handset/HangUp")
    w.wait(0.5)
    w.leave_flat(2)


def the_roof_and_bed(w):
    w.ride("Floor1/LiftCallButton", 5)
    w.walk(12.0, -0.9)
    w.use("Floor5/Ladder/Steps", 7.0)                     # the key opens the hatch
    w.floor = 6
    w.walk(13.5, 2.1)
    w.hit("RoofAntenna")
    w.note("the roof: the antenna broken, the last")
    w.dump("GameOverZone.active")
    w.walk(12.2, 1.3)
    w.use("Floor5/Ladder/Down", 7.0)
    w.floor = 5
    w.at = (12.0, -0.7)
    w.ride("Floor5/LiftCallButton", 3)
    w.walk(-10.0, -0.6, 2.0)                              # the way out: to bed


def silence_everything():
    w = Walk()
    upper_floors(w)
    the_key_and_the_fish(w)
    lower_floors(w)
    the_roof_and_bed(w)
    # The end screen stops game time, so what follows runs by the real clock.
    w.t += 1.0
    for ref in ("EndScreen.active", "EndScreen/FinalScore:Text.text", "Hub:ScoreService.Total", COUNT,
                "Floor3/Soundscape/Music:AudioSource.isPlaying",
                "Hub:GameController.calmedNeighborsCount", "HUD/Neighbors:Text.text"):
        w.dump(ref, real=True)
    return w.steps


def the_bomb():
    """Ten sources for the senior's key, which also opens the bomb's flat; the tool
    from her floor, a key from each of two flats, and the bomb's own panel."""
    w = Walk()
    upper_floors(w)
    w.stairs(up=False)
    w.stairs(up=False)
    w.walk(7.1, 0.7)
    w.use("Floor3/Doors/Flat2Bell", 5.0)
    w.walk(7.5, 1.6)
    w.use("Floor3/Flat2/Senior/KeyHand/Key", 1.0)
    w.dump("HUD/KeyIcon1.active")
    w.walk(7.7, 3.0)                                      # past the senior, to the tool on her floor
    w.walk(11.0, 5.6)
    w.use("Floor3/Flat2/ToolPickUp")
    w.dump(WEAPON)
    w.walk(7.7, 3.0)
    w.leave_flat(2)
    w.stairs(up=False)
    w.stairs(up=False)
    w.enter_flat(2, "Floor1/Doors/Flat2Handle")
    w.walk(1.8, 6.6)
    w.use("Floor1/Flat2/BombKey1")
    w.leave_flat(2)
    w.ride("Floor1/LiftCallButton", 4)
    w.enter_flat(2)                                       # the dogs' door stays an automatic door
    w.walk(2.3, 6.5)
    w.use("Floor4/Flat2/BombKey2")
    w.dump("Floor4/Flat3/Bomb:AtomicBomb.keyCounter")
    w.walk(7.7, 3.0)
    w.leave_flat(2)
    w.walk(-7.2, -0.8)
    w.use("Floor4/Doors/Flat3Door/Hinge/Leaf/Lock", 2.0)  # the senior's key
    w.walk(-8.3, -0.2)
    w.walk(-8.3, -3.3)                                    # round the open leaf
    w.walk(-5.4, -3.3)
    w.use("Floor4/Flat3/Bomb/BombCap", 1.0)               # the tool in hand lifts the cap
    w.use("Floor4/Flat3/Bomb", 0.5)
    w.dump("HUD/BombPanel.active")
    for button, then in (("Hole1", 0.3), ("Hole2", 1.5), ("BtnOn", 0.5)):
        w.add(do="press", ref=f"@/HUD/BombPanel/Frame/{button}")
        w.wait(then)
    w.dump("Floor4/Flat3/Bomb:AtomicBomb.armed")
    # The countdown and the ending run by the real clock.
    w.t += 16.0
    for ref in ("EndScreen.active", "EndScreen/Message:Text.text", "EndScreen/FinalScore:Text.text",
                "Hub:ScoreService.Total", COUNT):
        w.dump(ref, real=True)
    return w.steps


def write(name, steps):
    text = "[\n" + ",\n".join(" " + json.dumps(s) for s in steps) + "\n]\n"
    (HERE / name).write_text(text)
    print(f"wrote {name}: {len(steps)} steps, {steps[-1]['t']:.0f} s")


if __name__ == "__main__":
    write("walk_whole_game.json", silence_everything())
    write("walk_to_the_bomb.json", the_bomb())
