"""Puzzle 1, the call: the landline telephone in the main hall (with its look-only shell and the
floor point beside it that the doll walks to), the mobile phone and the code paper in drawers,
the safe in the study with the diamond button inside, and the puzzle's cabinet door."""
from ..layout import tex
from ..scene import box, box_collider, material, obj, point, world_of
from . import puzzle_common as C
from .items import small_item

B, A = 0.0, 3.2
PHONE = (16.6, B + 0.9, 14.1)
PHONE_FLOOR = (15.9, B, 14.1)
SAFE = ((7.45, A, 6.9), -90)


def build(scene, plan):
    black = material((0.06, 0.06, 0.07), gloss=0.6)
    red = material((0.5, 0.06, 0.05), gloss=0.5)
    sano = obj("TelefonoSano", children=[obj("Base", position=(0, 0.04, 0), scale=(0.22, 0.08, 0.18),
                                             components=[{"type": "MeshFilter", "mesh": "box"},
                                                         {"type": "MeshRenderer", "material": red}]),
                                         obj("Auricular", position=(0, 0.1, 0), scale=(0.22, 0.04, 0.05),
                                             components=[{"type": "MeshFilter", "mesh": "box"},
                                                         {"type": "MeshRenderer", "material": black}])])
    roto = obj("TelefonoRoto", active=False, children=[obj("Pedazos", position=(0, 0.02, 0), scale=(0.26, 0.04, 0.22),
                                                            components=[{"type": "MeshFilter", "mesh": "box"},
                                                                        {"type": "MeshRenderer", "material": red}])])
    shell = obj("TelefonoObservar", layer="Interactivo", components=[box_collider((0.24, 0.14, 0.2), (0, 0.07, 0)),
                                                                     {"type": "IT_SoloObservar"}])
    particulas = obj("Particulas", active=False, children=[
        obj("Chispa%d" % i, position=(0.09 * dx, 0.12 + 0.05 * i, 0.09 * dz), scale=(0.025, 0.025, 0.025),
            components=[{"type": "MeshFilter", "mesh": "box"},
                        {"type": "MeshRenderer", "material": material((1.0, 0.7, 0.3), shader="Unlit")}])
        for i, (dx, dz) in enumerate(((1, 0), (-1, 0.5), (0.3, -1), (-0.6, -0.6), (0.7, 0.8)))])
    destruir = obj("SonidoDestruir", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 15,
                                                  "clip": "generated/metal_2", "playOnAwake": False,
                                                  "outputAudioMixerGroup": "Juego/Efectos"}])
    telefono = obj("Telefono", position=PHONE, rotation=(0, -90, 0), tag="ObjetoEnemigo", layer="ObjetoEnemigo",
                   comment="The landline: its volume meets the doll's; the look-only shell is a child.",
                   components=[box_collider((0.7, 0.6, 0.7), (0, 0.2, 0), trigger=True),
                               {"type": "AudioSource", "clip": "generated/telefono_timbre", "loop": True,
                                "playOnAwake": False, "spatialBlend": 1, "maxDistance": 20, "outputAudioMixerGroup": "Juego/Efectos"}],
                   children=[sano, roto, particulas, shell, destruir])
    punto = point("PuntoNavMeshTelefono", PHONE_FLOOR)
    ids = {n: scene.ref(o) for n, o in (("sano", sano), ("roto", roto), ("particulas", particulas), ("shell", shell),
                                        ("destruir", destruir), ("punto", punto), ("telefono", telefono))}
    C.add(scene, 1, telefono, punto)
    scene.walkable_checks.append(("point", "PuntoNavMeshTelefono", PHONE_FLOOR))
    scene.reach_targets.append(("Telefono", PHONE))
    for n in ("Telefono", "PuntoNavMeshTelefono"):
        scene.claim(n, "puzzle 1")

    # The mobile phone and the code paper lie in drawers (random placement picks among them).
    items = {}
    for (name, dims, color), (sname, spot, world) in zip(
            [("Celular", (0.07, 0.012, 0.14), (0.1, 0.1, 0.12)), ("Codigo", (0.15, 0.005, 0.2), (0.85, 0.82, 0.7))],
            scene.small_spots[7:9]):
        scene.claim(name, "puzzle 1")
        item = small_item(name, dims, color, (0, 0, 0))
        if name == "Codigo":
            # The note shows its figures, so it reads as the safe's code and not as a blank card.
            item["children"][0]["components"][1]["material"] = material((1, 1, 1), texture="generated/nota_codigo")
        item["components"].append({"type": "PZ_1_" + name, "VisibleParaMano": True, "tipoDeSonido": "Metal",
                                   "posicionBrazo": [0.0, -0.02, 0.08], "rotacionBrazo": [-60, 0, 0], "escalaBrazo": 1.0})
        item["id"] = scene.new_id("objeto" + name)
        ids[name] = item["id"]
        items[name] = item
        spot.setdefault("children", []).append(item)
    telefono["components"].append({"type": "PZ_1_Telefono", "telefonoSano": ids["sano"], "telefonoRoto": ids["roto"],
                                   "particulasExplosion": ids["particulas"], "enemigo": "muneco",
                                   "celular": ids["Celular"], "audioLlamada": ids["telefono"],
                                   "audioDestruirTelefono": ids["destruir"], "puntoNavMesh": ids["punto"],
                                   "scriptObservar": ids["shell"]})
    celular = next(c for c in items["Celular"]["components"] if c["type"] == "PZ_1_Celular")
    celular["telefono"] = ids["telefono"]

    base, yaw = SAFE
    boton = obj("BotonDiamante", position=(0, 0.2, 0.17), active=False, layer="Interactivo",
                components=[box_collider((0.08, 0.08, 0.08)), {"type": "Rigidbody", "isKinematic": True},
                            {"type": "PZ_1_BotonDiamante", "VisibleParaMano": True, "tipoDeSonido": "Metal",
                             "posicionBrazo": [0.0, 0.0, 0.1], "rotacionBrazo": [0, 0, 0], "escalaBrazo": 1.0}],
                children=[obj("Modelo", scale=(0.07, 0.07, 0.07), rotation=(45, 0, 45),
                              components=[{"type": "MeshFilter", "mesh": "box"},
                                          {"type": "MeshRenderer", "material": material((0.6, 0.85, 1.0), shader="Unlit")}])])
    # The safe, built of its walls so that the open lid shows the button inside: the lid is hinged
    # on the left of the front (+z), with its dial and handle.
    acero = tex("metal", 0.5, 0.6, color=(0.45, 0.5, 0.48))
    oscuro = material((0.05, 0.05, 0.06))
    # The lid has no collider of its own: the gaze meets the safe's back wall through it, and the
    # open lid never pens the player in.
    tapa = obj("Tapa", position=(-0.22, 0.05, 0.26),
               children=[box("Hoja", (0.22, 0.25, 0), (0.44, 0.5, 0.03), acero, collider=False),
                         obj("Dial", position=(0.22, 0.3, 0.02), rotation=(90, 0, 0), scale=(0.1, 0.01, 0.1),
                             components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                         {"type": "MeshRenderer", "material": material((0.7, 0.7, 0.65), gloss=0.8)}]),
                         box("Manija", (0.36, 0.15, 0.03), (0.03, 0.1, 0.03), material((0.7, 0.7, 0.65), gloss=0.8),
                             collider=False)])
    paredes = [("Fondo", (0, 0.3, -0.225), (0.5, 0.6, 0.05)), ("Izquierda", (-0.225, 0.3, 0), (0.05, 0.6, 0.5)),
               ("Derecha", (0.225, 0.3, 0), (0.05, 0.6, 0.5)), ("Techo", (0, 0.575, 0), (0.5, 0.05, 0.5)),
               ("Piso", (0, 0.025, 0), (0.5, 0.05, 0.5))]
    safe = obj("CajaFuerte", position=base, rotation=(0, yaw, 0), layer="Interactivo",
               components=[box_collider(size, centre, walkable=False) for _, centre, size in paredes],
               children=[box(n, c, sz, acero, collider=False) for n, c, sz in paredes]
               + [box("Interior", (0, 0.3, -0.19), (0.4, 0.5, 0.02), oscuro, collider=False), tapa, boton])
    safe["components"].append({"type": "PZ_1_CajaFuerte", "caja": scene.ref(tapa), "botonDeDiamante": scene.ref(boton),
                               "_grados": -110, "_velocidad": 2})
    scene.claim("CajaFuerte", "puzzle 1")
    scene.claim("BotonDiamante", "puzzle 1")
    C.add(scene, 1, safe)
    scene.reach_targets.append(("CajaFuerte", base))
    scene.walkable_checks.append(("object", "CajaFuerte", base))

    C.cabinet(scene, 1, "PuertaPuzle1", [{"type": "PZ_1_Puerta"}])


def finish(scene, plan):
    """The call button shows while the mobile phone is held and it has not yet called."""
    from .items import find_path, walk
    celular = scene.ref(find_path(scene, "PosicionPequeña08/Celular"))
    for _, o in walk(scene.roots):
        for c in o.get("components", []):
            if c["type"] == "UI_Celular":
                c["celular"] = celular
