"""The building at night: a warm lamp in every flat, dim lamps along each
corridor and a cold light on each stair landing and half landing. The renderer
shades each frame with the few nearest lamps in view, so every floor can have
its own without costing more.

Paths this module adds (floor-local coordinates):
  Floor{n}/Flat{k}/Lamp           a warm point light under the ceiling, with its glowing shade
  Floor{n}/Lights/Corridor{i}     dim point lights along the corridor, with their shades
  Floor{n}/Lights/Stair, StairHalf  the staircase's landing and half-landing lights
  Player/CameraPivot/MainCamera/FillLight  a faint short light at the eye, so what is in hand and
                                  what one walks up to read at night from the side one sees
"""

from layout import *  # noqa: F403 - the layout is this module's vocabulary

FLAT_LAMP = ((1.0, 0.72, 0.42, 1), 0.9, 6.5)       # colour, intensity, range
CORRIDOR_LAMP = ((1.0, 0.78, 0.5, 1), 0.55, 5.0)
STAIR_LAMP = ((0.80, 0.88, 1.0, 1), 0.9, 6.5)
FILL_LIGHT = ((0.90, 0.86, 0.80, 1), 0.4, 2.5)
CORRIDOR_XS = (-11.0, 0.0, 11.0)
LAMP_DROP = 0.25   # below the ceiling


def lamp(name, pos, light, shade=(0.5, 0.08, 0.5)):
    """A point light with a small glowing shade above it, so one sees where the light comes from."""
    color, intensity, reach = light
    glow = [round(min(1.0, c * intensity * 0.9), 3) for c in color[:3]] + [1]
    return obj(name, pos, components=[component("Light", type=1, color=list(color), intensity=intensity,
                                                range=reach)],
               children=[obj("Shade", (0, LAMP_DROP - shade[1] / 2, 0), mesh={
                   "shape": "box", "size": list(shade), "materials": [{"color": [0.1, 0.1, 0.1, 1],
                                                                       "emission": glow}]})])


def objects(layout):
    y = WALL_HEIGHT - LAMP_DROP
    half = STEPS * RISE
    floors = []
    for n in FLOORS:
        flats = [obj(f"Flat{k}", ((x0 + x1) / 2, 0, (z0 + z1) / 2), children=[lamp("Lamp", (0, y, 0), FLAT_LAMP)])
                 for k, (x0, x1, z0, z1, *_rest) in FLATS.items()]
        corridor = [lamp(f"Corridor{i}", (x, y, 0), CORRIDOR_LAMP) for i, x in enumerate(CORRIDOR_XS)]
        stair = [lamp("Stair", (STAIR_LANDING[0], y, STAIR_LANDING[1]), STAIR_LAMP)]
        if n < max(FLOORS):
            stair.append(lamp("StairHalf", (STAIR_LANDING[0], half + y - 0.6, BUILDING_Z[0] + 1.0), STAIR_LAMP))
        floors.append(obj(floor_path(n), children=flats + [obj("Lights", children=corridor + stair)]))
    color, intensity, reach = FILL_LIGHT
    fill = obj("FillLight", components=[component("Light", type=1, color=list(color), intensity=intensity,
                                                  range=reach)])
    return floors + [obj("Player", children=[obj("CameraPivot", children=[obj("MainCamera", children=[fill])])])]
