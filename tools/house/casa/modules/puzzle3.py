"""Puzzle 3, the wish: the claw machine in the cinema with its carriages, claw, camera and three
plush toys inside; the four coin-giving arcade machines; the coin template; the scanner door in
the vestibule (its lid light, its turntable), with open floor on its world -x side."""
from ..props import prop
from ..scene import box_collider, material, obj, point
from . import puzzle_common as C

B = 0.0
CLAW = ((0.62, B, 16.4), 90)
ARCADES = [("Maquina1", (2.0, B, 17.5), 180), ("Maquina2", (2.9, B, 17.5), 180),
           ("Maquina3", (0.52, B, 13.0), 90), ("Maquina4", (0.52, B, 14.0), 90)]
PLUSH_COLOURS = [(0.85, 0.25, 0.3), (0.25, 0.6, 0.85), (0.35, 0.8, 0.35)]


def build(scene, plan):
    base, yaw = CLAW
    peluches = []
    for i, (x, z) in enumerate(((-0.2, -0.15), (0.15, 0.1), (0.0, -0.25))):
        name = "Peluche%d" % (i + 1)
        p = obj(name, position=(x, 0.95, z), tag="ObjetoDeMaquina", layer="ObjetoDeMaquina",
                components=[box_collider((0.16, 0.16, 0.16)), {"type": "Rigidbody", "mass": 0.3, "isKinematic": True}],
                children=[obj("Modelo", scale=(0.15, 0.15, 0.15), components=[
                    {"type": "MeshFilter", "mesh": "sphere"},
                    {"type": "MeshRenderer", "material": material(PLUSH_COLOURS[i], gloss=0.1)}])])
        scene.claim(name, "puzzle 3")
        peluches.append(p)
    gancho = obj("Gancho", position=(0, 1.5, 0), components=[box_collider((0.15, 0.2, 0.15), trigger=True)],
                 children=[point("PosicionExpulsion", (0, -1.1, 0.75))])
    carro_h = obj("ControladorH", position=(0, 1.7, 0), children=[obj("ControladorV", children=[gancho])])
    camara = obj("CamaraMaquina", position=(0, 1.6, 0.9), rotation=(25, 180, 0),
                 components=[{"type": "Camera", "enabled": False, "fieldOfView": 60, "depth": 1,
                              "backgroundColor": [0.015, 0.02, 0.04]},
                             {"type": "AudioListener", "enabled": False}])
    maquina = prop("MaquinaPeluche", "maquina_garra", base, yaw, layer="Interactivo",
                   children=[carro_h, camara, *peluches, point("Eje1", (0, 0, 1.0)), point("Eje2", (0, 0, 1.2)),
                             obj("Sonido", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 10,
                                                        "outputAudioMixerGroup": "Juego/Efectos"}])])
    scene.claim("MaquinaPeluche", "puzzle 3")
    C.add(scene, 3, maquina, obj("Peluches", comment="The plush set: the scanner's door, the three toys and their colours."))
    scene.reach_targets.append(("MaquinaPeluche", base))
    scene.walkable_checks.append(("object", "MaquinaPeluche", base))
    for name, at, y in ARCADES:
        scene.claim(name, "puzzle 3")
        C.add(scene, 3, prop(name, "recreativa", at, y, layer="Interactivo",
                             children=[point("PosicionMoneda", (0, 0.84, 0.32))]))
        scene.reach_targets.append((name, at))
        scene.walkable_checks.append(("object", name, at))
    # The coin the arcade machines copy for every coin they give.
    scene.templates.append(obj("Moneda", id=scene.new_id("plantillaMoneda"), layer="Interactivo",
                               components=[box_collider((0.04, 0.01, 0.04)), {"type": "Rigidbody", "mass": 0.01}],
                               children=[obj("Modelo", scale=(0.04, 0.004, 0.04), components=[
                                   {"type": "MeshFilter", "mesh": "cylinder"},
                                   {"type": "MeshRenderer", "material": material((0.85, 0.7, 0.3), gloss=0.9)}])]))
    luz = obj("Luz", position=(0.33, 0.8, 0.08), scale=(0.08, 0.08, 0.02),
              components=[{"type": "MeshFilter", "mesh": "sphere"},
                          {"type": "MeshRenderer", "material": material((0.9, 0.9, 0.85), shader="Unlit")}])
    C.cabinet(scene, 3, "PuertaPuzle3", [], door_children=[luz],
              body_children=[point("PosicionPeluche", (0, 0.25, 0))])
