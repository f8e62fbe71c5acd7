"""Models made by tools/art/ placed in the building, each with a greybox shape
of its size that stands in where the model cannot be drawn (the browser today).

Paths this module adds (floor-local coordinates):
  Floor3/Models/DogStatue        the art pipeline's dog, standing by the corridor wall of the starting floor
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

DOG_SIZE = (0.3, 0.8, 1.05)   # the model's box, metres
COAT = (0.45, 0.28, 0.14, 1)


def objects(layout):
    dog = obj("DogStatue", (-7.8, DOG_SIZE[1] / 2, -1.0), rot=(0, -60, 0), children=[
        obj("Model", (0, -DOG_SIZE[1] / 2, 0), mesh={"shape": "box", "size": list(DOG_SIZE), "color": list(COAT),
                                                    "model": "models/dog.glb"})])
    return [obj(floor_path(START_FLOOR), children=[obj("Models", children=[dog])])]
