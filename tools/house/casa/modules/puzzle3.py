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
                components=[box_collider((0.16, 0.16, 0.16)), {"type": "Rigidbody", "mass": 0.3, "isKinematic": True},
                            {"type": "PZ_3_Peluche", "VisibleParaMano": True, "posicionBrazo": [0.0, -0.05, 0.12],
                             "rotacionBrazo": [0, 0, 0], "escalaBrazo": 1.0, "posicionEnCaja": [0, 0.1, 0]}],
                children=[obj("Modelo", scale=(0.15, 0.15, 0.15), components=[
                    {"type": "MeshFilter", "mesh": "sphere"},
                    {"type": "MeshRenderer", "material": material(PLUSH_COLOURS[i], gloss=0.1)}])])
        scene.claim(name, "puzzle 3")
        peluches.append(p)
    # The claw: two carriages, each moved along the x of the space it sits in; the second sits in
    # a guide turned a quarter, so it runs across the first (along the machine's -z). The claw
    # hangs below them with its fingers; the chute's point is at the front.
    dedos = obj("Dedos", children=[
        obj("Dedo%d" % i, position=(0.05 * dx, -0.06, 0.05 * dz), rotation=(20 * dz, 0, -20 * dx), scale=(0.015, 0.1, 0.015),
            components=[{"type": "MeshFilter", "mesh": "box"},
                        {"type": "MeshRenderer", "material": material((0.8, 0.8, 0.82), gloss=0.8)}])
        for i, (dx, dz) in enumerate(((1, 0), (-1, 0), (0, 1), (0, -1)))])
    cuerpo_garra = obj("Cuerpo", scale=(0.08, 0.06, 0.08), components=[
        {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": material((0.8, 0.8, 0.82), gloss=0.8)}])
    cable = obj("Cable", position=(0, 0.25, 0), scale=(0.01, 0.5, 0.01), components=[
        {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": material((0.2, 0.2, 0.2))}])
    expulsion = point("PosicionExpulsion", (0.3, 0.45, 0.62))
    gancho = obj("Gancho", id=scene.new_id("garraMaquina"), position=(0, 1.55, 0), components=[box_collider((0.15, 0.2, 0.15), trigger=True)],
                 children=[cuerpo_garra, dedos, cable])
    gancho["components"].append({"type": "PZ_3_Gancho", "animator": scene.ref(dedos),
                                 "posicionExpulsion": scene.ref(expulsion), "fuerzaExpulsion": [1.2, 0, 0]})
    carro_v = obj("ControladorV", children=[gancho])
    guia_v = obj("GuiaV", rotation=(0, 90, 0), children=[carro_v])
    carro_h = obj("ControladorH", children=[guia_v])
    camara = obj("CamaraMaquina", position=(0, 1.6, 0.9), rotation=(25, 180, 0),
                 components=[{"type": "Camera", "enabled": False, "fieldOfView": 60, "depth": 1,
                              "backgroundColor": [0.015, 0.02, 0.04]},
                             {"type": "AudioListener", "enabled": False}])
    maquina = prop("MaquinaPeluche", "maquina_garra", base, yaw, layer="Interactivo",
                   children=[carro_h, camara, *peluches, expulsion,
                             # Its motor loop runs from the start, faded in only while a drop runs.
                             obj("Sonido", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 10,
                                                        "volume": 0.0, "outputAudioMixerGroup": "Juego/Efectos"}])])
    sonido = maquina["children"][-1]
    maquina["components"].append({
        "type": "PZ_3_Maquina", "jugador": "jugador", "controlador_H": scene.ref(carro_h), "controlador_V": scene.ref(carro_v),
        "gancho": scene.ref(gancho), "camara": scene.ref(camara), "audioSource": scene.ref(sonido),
        "velocidad_H": 0.3, "velocidad_V": 0.3, "minimo_C": -0.3, "maximo_C": 0.3, "minimo_G": 1.0, "maximo_G": 1.55,
        # The exit: the front corner over the chute (the second carriage's x runs along the machine's -z).
        "eje1": 0.3, "eje2": -0.3})
    scene.claim("MaquinaPeluche", "puzzle 3")
    colores = [material(c, gloss=0.1) for c in PLUSH_COLOURS]
    set_peluches = obj("Peluches", comment="The plush set: the scanner's door, the three toys and their colours.",
                       components=[{"type": "PZ_3_Peluches", "peluches": [scene.ref(p) for p in peluches],
                                    "materiales": colores}])
    C.add(scene, 3, maquina, set_peluches)
    scene.reach_targets.append(("MaquinaPeluche", base))
    scene.walkable_checks.append(("object", "MaquinaPeluche", base))
    for name, at, y in ARCADES:
        scene.claim(name, "puzzle 3")
        arcade = prop(name, "recreativa", at, y, layer="Interactivo", children=[point("PosicionMoneda", (0, 0.84, 0.5))])
        # The coin drops out in front of the cabinet's coin door.
        arcade["components"].append({"type": "PZ_3_Maquina_Moneda", "posicionMoneda": [0, 0.7, 0.55], "fuerza": 2,
                                     "movimiento": 0.75, "moneda": "plantillaMoneda"})
        C.add(scene, 3, arcade)
        scene.reach_targets.append((name, at))
        scene.walkable_checks.append(("object", name, at))
    # The coin the arcade machines copy for every coin they give.
    scene.templates.append(obj("PlantillaMoneda", id=scene.new_id("plantillaMoneda"), layer="Interactivo",
                               components=[box_collider((0.04, 0.01, 0.04)), {"type": "Rigidbody", "mass": 0.01},
                                           {"type": "PZ_3_Moneda", "VisibleParaMano": True, "tipoDeSonido": "Metal",
                                            "posicionBrazo": [0.0, 0.0, 0.1], "rotacionBrazo": [90, 0, 0],
                                            "escalaBrazo": 1.5}],
                               children=[obj("Modelo", scale=(0.04, 0.004, 0.04), components=[
                                   {"type": "MeshFilter", "mesh": "cylinder"},
                                   {"type": "MeshRenderer", "material": material((0.85, 0.7, 0.3), gloss=0.9)}])]))
    luz = obj("Luz", position=(0.33, 0.8, 0.08), scale=(0.08, 0.08, 0.02),
              components=[{"type": "MeshFilter", "mesh": "sphere"},
                          {"type": "MeshRenderer", "material": material((0.9, 0.9, 0.85), shader="Unlit")}])
    plato = point("PosicionPeluche", (0, 0.25, 0))
    door, body = C.cabinet(scene, 3, "PuertaPuzle3", [], door_children=[luz], body_children=[plato])
    door["components"].append({"type": "PZ_3_Puerta", "jugador": "jugador", "enemigo": "muneco", "luz": scene.ref(luz),
                               "peluches": scene.ref(set_peluches), "posicionPeluche": scene.ref(plato)})
    set_peluches["components"][0]["puerta"] = scene.ref(door)
