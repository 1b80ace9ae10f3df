"""The night's wind in the yard: one wind zone blowing across it from the south-west, the controller
whose "Aplicar" sets how hard this night blows, and what the wind moves where a player sees it:
reeds round the grave and along the north path, and sheets on a clothes line south of the grave."""
import math
import os
import sys

from ..scene import box, material, obj

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "authoring"))
from scene_commands import wind_zone_controller  # noqa: E402

# Reed clumps (centre x, z), each a few stalks leaning on their own.
REEDS = [(6.3, 34.6), (9.8, 34.9), (7.2, 38.1), (11.5, 36.8), (4.6, 32.4), (14.2, 32.2), (18.5, 34.0), (-1.8, 31.8)]
CLOTHES_LINE = ((3.8, 31.4), (7.0, 31.4))   # the two poles; the sheets hang between them
LINE_HEIGHT = 1.9
# This night's wind against the zone's own strengths: a windy night.
NIGHT = 1.4


def reeds(scene):
    stalk = material((0.34, 0.4, 0.22), gloss=0.05)
    for i, (cx, cz) in enumerate(REEDS):
        kids = []
        for k in range(5):
            a = math.radians(i * 61 + k * 137)
            r = 0.12 + 0.07 * k
            h = 0.9 + 0.15 * ((i + 2 * k) % 4)
            sway = {"type": "WindSway", "bend": 7.0 + k, "maxAngle": 22.0}
            kids.append(obj("Tallo%d" % (k + 1), position=(r * math.cos(a), 0, r * math.sin(a)), components=[sway],
                            children=[box("Hoja", (0, h / 2, 0), (0.04, h, 0.04), stalk, collider=False)]))
        scene.add("Jardin/Viento/Juncos", obj("Juncos%02d" % (i + 1), position=(cx, 0, cz), children=kids))


def clothes_line(scene):
    (x0, z), (x1, _) = CLOTHES_LINE
    wood = material((0.35, 0.27, 0.2), gloss=0.1)
    parts = [box("Poste%d" % (n + 1), (x, LINE_HEIGHT / 2 + 0.05, z), (0.07, LINE_HEIGHT + 0.1, 0.07), wood,
                 collider=False) for n, x in enumerate((x0, x1))]
    parts.append(box("Cuerda", ((x0 + x1) / 2, LINE_HEIGHT, z), (x1 - x0, 0.015, 0.015), material((0.8, 0.78, 0.7)),
                     collider=False))
    # Sheets hang from the line: a negative bend swings their lower edge the way the wind blows.
    cloth = [material((0.5, 0.48, 0.43), two_sided=True), material((0.4, 0.42, 0.46), two_sided=True)]
    width = (x1 - x0 - 0.4) / 3
    for n in range(3):
        x = x0 + 0.2 + width * (n + 0.5)
        sway = {"type": "WindSway", "bend": -9.0, "maxAngle": 35.0}
        parts.append(obj("Sabana%d" % (n + 1), position=(x, LINE_HEIGHT, z), components=[sway],
                         children=[box("Tela", (0, -0.5, 0), (width - 0.06, 1.0, 0.01), cloth[n % 2],
                                       collider=False)]))
    scene.add("Jardin/Viento", obj("Tendedero", children=parts))


def build(scene, plan):
    zone = obj("ZonaViento", position=(10, 2, 30), rotation=(0, 30, 0), components=[
        {"type": "WindZone", "mode": "Directional", "radius": 30.0, "windMain": 1.0, "windTurbulence": 0.6,
         "windPulseMagnitude": 0.5, "windPulseFrequency": 0.3}])
    scene.add("Jardin/Viento", zone)
    scene.add("Jardin/Viento", obj("ControlViento", id=scene.new_id("controlViento"), components=[
        {"type": "WindZoneController", "windZones": [scene.ref(zone)], "valor": NIGHT}]))
    reeds(scene)
    clothes_line(scene)


def finish(scene, plan):
    wind_zone_controller({"objects": scene.roots, "templates": scene.templates}, "Aplicar", "controlViento",
                         file_name="EscenaJuego")
