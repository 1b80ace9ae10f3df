"""Puzzle 5, the drone and the shotgun: the toy drone in room 1 (its camera and magnet), the gun
case's key under the bed where only the drone reaches, zones that keep the drone upright on
the way, the gun case on the chest of drawers with the shotgun inside, five cartridges about the
house, and the padlocked cabinet door (tag Candado) with its padlock and hasp."""
from ..scene import box_collider, material, obj, point, trigger
from . import puzzle_common as C
from .items import small_item

B, A, S = 0.0, 3.2, -3.2
DRONE = (21.5, A, 11.2)
KEY = (19.6, A + 0.01, 17.1)          # under the bed of room 1
CASE = (17.4, A + 0.9, 14.3)
CARTRIDGES = [(17.4, B + 0.9, 3.35), (9.8, A, 16.5), (4.2, A + 0.75, 2.35), (19.3, B + 0.9, 17.6), (12.4, S, 5.5)]


def build(scene, plan):
    grey = material((0.3, 0.3, 0.33), gloss=0.5)
    dron = obj("Dron", position=DRONE, layer="Interactivo",
               components=[box_collider((0.32, 0.1, 0.32), (0, 0.05, 0)), {"type": "Rigidbody", "mass": 0.5, "isKinematic": True},
                           {"type": "AudioSource", "loop": True, "spatialBlend": 1, "maxDistance": 10,
                            "outputAudioMixerGroup": "Juego/Efectos"},
                           {"type": "ES_ExtrasSkin", "tipoSkin": "Dron"}],
               children=[obj("Cuerpo", position=(0, 0.05, 0), scale=(0.2, 0.06, 0.2), components=[
                   {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": grey}]),
                   obj("CamaraDron", position=(0, 0.08, 0.12), active=False,
                       components=[{"type": "Camera", "fieldOfView": 75, "nearClip": 0.03, "depth": 1,
                                    "backgroundColor": [0.015, 0.02, 0.04]}, {"type": "AudioListener"}]),
                   obj("Iman", position=(0, 0.0, 0), children=[point("PosicionLlave", (0, -0.01, 0))])])
    llave = small_item("LlaveEstuche", (0.04, 0.01, 0.09), (0.8, 0.7, 0.35), KEY, yaw=20)
    case = obj("CajaArma", position=CASE, rotation=(0, 90, 0), layer="Interactivo",
               components=[box_collider((0.95, 0.16, 0.32), (0, 0.08, 0))],
               children=[obj("Caja", position=(0, 0.06, 0), scale=(0.95, 0.12, 0.32), components=[
                   {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": material((0.2, 0.15, 0.1))}]),
                   obj("Tapa", position=(0, 0.12, -0.16), children=[obj("Modelo", position=(0, 0.02, 0.16), scale=(0.95, 0.04, 0.32),
                                                                         components=[{"type": "MeshFilter", "mesh": "box"},
                                                                                     {"type": "MeshRenderer", "material": material((0.25, 0.18, 0.12))}])]),
                   obj("Escopeta", position=(0, 0.07, 0), active=False, layer="Interactivo",
                       components=[box_collider((0.85, 0.06, 0.1)), {"type": "Rigidbody", "isKinematic": True},
                                   {"type": "AudioSource", "spatialBlend": 0, "outputAudioMixerGroup": "Juego/Efectos"},
                                   # Hidden in its case until opened; it puts the skin on when first shown.
                                   {"type": "ES_ExtrasSkin", "tipoSkin": "Arma"}],
                       children=[obj("Modelo", scale=(0.85, 0.05, 0.06), components=[
                           {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": grey}])])])
    for n in ("Dron", "LlaveEstuche", "CajaArma", "Escopeta"):
        scene.claim(n, "puzzle 5")
    C.add(scene, 5, dron, llave, case)
    scene.reach_targets += [("Dron", DRONE), ("CajaArma", CASE)]
    scene.walkable_checks += [("object", "Dron", DRONE), ("object", "CajaArma", CASE)]
    for i, at in enumerate(CARTRIDGES):
        name = "Cartucho%d" % (i + 1)
        scene.claim(name, "puzzle 5")
        C.add(scene, 5, small_item(name, (0.025, 0.07, 0.025), (0.7, 0.1, 0.08), at))
        scene.reach_targets.append((name, at))
        scene.walkable_checks.append(("item", name, at))
    C.add(scene, 5, trigger("BloquearDronCama", (19.6, A + 0.3, 16.9), (2.2, 0.6, 2.6), tag="BloquearDron"),
          trigger("BloquearDronPuerta", (17.8, A + 0.3, 12.5), (1.4, 0.6, 1.4), tag="BloquearDron"))
    metal = material((0.55, 0.55, 0.52), gloss=0.8)
    part = lambda n, pos, s: obj(n, position=pos, components=[
        box_collider(s), {"type": "Rigidbody", "mass": 0.3, "isKinematic": True}], children=[
        obj("Modelo", scale=s, components=[{"type": "MeshFilter", "mesh": "box"},
                                           {"type": "MeshRenderer", "material": metal}])])
    candado, cierre = part("Candado", (0.62, 0.45, 0.06), (0.07, 0.09, 0.03)), part("Cierre", (0.6, 0.5, 0.04), (0.12, 0.03, 0.02))
    for p in (candado, cierre):
        p["components"][0]["enabled"] = False
    C.cabinet(scene, 5, "PuertaPuzle5", [], door_children=[candado, cierre], tag="Candado")
