"""Puzzle 5, the drone and the shotgun: the toy drone in room 1 (its camera with the freezing
picture, its magnet, the interference drawn over its view), the gun case's key under the bed
where only the drone reaches, zones that keep the drone upright on the way, the gun case on the
chest of drawers with the shotgun inside, five cartridges about the house, the padlocked cabinet
door (tag Candado) with its padlock and hasp, and the shot's pull on each bone of the doll."""
from ..scene import box_collider, light, material, obj, point, trigger
from ..ui import canvas, full_rect, image, rect
from . import puzzle_common as C
from .items import component, small_item, walk

B, A, S = 0.0, 3.2, -3.2
DRONE = (21.5, A, 11.2)
KEY = (19.6, A + 0.01, 17.1)          # under the bed of room 1
CASE = (17.4, A + 0.9, 14.3)
# The box the flown drone stays in: the house's storeys, wall to wall.
DRONE_BOUNDS = ((0.15, -3.2, 0.15), (25.85, 6.2, 17.85))
CARTRIDGES = [(17.4, B + 0.9, 3.35), (9.8, A, 16.5), (4.2, A + 0.75, 2.35), (19.3, B + 0.9, 17.6), (12.4, S, 5.5)]


def interference(scene):
    """Over the drone's picture: a faint green cast, scan lines, the corners of a viewfinder and a
    red light that says it is live."""
    lines = [image("Linea%d" % i, rect((0, 0), (1, 0), size=(0, 2), pos=(0, 30 + 60 * i)), (0.75, 1.0, 0.8, 0.07),
                   raycast=False) for i in range(12)]
    corners = []
    for i, (ax, ay) in enumerate(((0, 0), (1, 0), (0, 1), (1, 1))):
        sx, sy = (1 if ax == 0 else -1), (1 if ay == 0 else -1)
        corners += [image("EsquinaH%d" % i, rect((ax, ay), size=(70, 4), pos=(sx * 75, sy * 40)), (0.85, 1, 0.9, 0.6),
                          raycast=False),
                    image("EsquinaV%d" % i, rect((ax, ay), size=(4, 70), pos=(sx * 40, sy * 75)), (0.85, 1, 0.9, 0.6),
                          raycast=False)]
    rec = image("Grabando", rect((0, 1), size=(22, 22), pos=(70, -70)), (0.95, 0.1, 0.1, 0.9), sprite="ui_circle",
                raycast=False)
    tinte = image("Tinte", full_rect(), (0.2, 0.55, 0.35, 0.12), raycast=False)
    return canvas("CanvasInterferencia", sort_order=5, id=scene.new_id("canvasInterferencia"), active=False,
                  children=[tinte] + lines + corners + [rec])


def build(scene, plan):
    grey = material((0.3, 0.3, 0.33), gloss=0.5)
    overlay = interference(scene)
    scene.claim("CanvasInterferencia", "the drone's interference")
    scene.add_root(overlay)
    dron = obj("Dron", position=DRONE, layer="Interactivo",
               components=[box_collider((0.32, 0.1, 0.32), (0, 0.05, 0)), {"type": "Rigidbody", "mass": 0.5, "isKinematic": True},
                           {"type": "AudioSource", "loop": True, "spatialBlend": 1, "maxDistance": 10,
                            "outputAudioMixerGroup": "Juego/Efectos"},
                           {"type": "ES_ExtrasSkin", "tipoSkin": "Dron"}],
               children=[obj("Cuerpo", position=(0, 0.05, 0), scale=(0.2, 0.06, 0.2), components=[
                   {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": grey}]),
                   obj("CamaraDron", position=(0, 0.08, 0.12), active=False,
                       components=[{"type": "Camera", "fieldOfView": 75, "nearClip": 0.03, "depth": 1,
                                    "backgroundColor": [0.015, 0.02, 0.04]}, {"type": "AudioListener"},
                                   {"type": "VHS_Effect", "_verticalOffset": 0.006, "_textureIntensity": 0.35,
                                    "offsetColor": 0.004, "_scan": True, "_scanLinesColor": [0, 0, 0, 0.25],
                                    "_VHSNoise": "generated/hormigon"},
                                   {"type": "DR_CongelarFotograma", "tiempoMaximoVariacion": 0.35}]),
                   obj("Iman", position=(0, 0.0, 0), children=[point("PosicionLlave", (0, -0.01, 0))])])
    camara, iman = dron["children"][1], dron["children"][2]
    llave = small_item("LlaveEstuche", (0.04, 0.01, 0.09), (0.8, 0.7, 0.35), KEY, yaw=20)
    # It stays under the bed: the drone fetches it.
    llave["components"].append({"type": "DR_Llave", "VisibleParaMano": True, "tipoDeSonido": "Metal",
                                "posicionBrazo": [0.0, -0.02, 0.07], "rotacionBrazo": [0, 90, 0], "escalaBrazo": 1.0,
                                "posicionarseAleatoriamente": False})
    iman["components"] = [{"type": "DR_Iman", "llave": scene.ref(llave), "posicionLlave": [0, -0.015, 0],
                           "rotacionLlave": [0, 0, 0]}]
    lo, hi = DRONE_BOUNDS
    dron["components"].append({"type": "DR_Dron", "VisibleParaMano": True, "jugador": "jugador", "enemigo": "muneco",
                               "camara": scene.ref(camara), "audioSource": scene.ref(dron), "iman": scene.ref(iman),
                               "canvasInterferencia": overlay["id"], "velocidad": 1.6, "torque": 1.8,
                               "s_Velocidad": 8, "s_Rotacion": 12, "alturaVuelo": 0.1, "limiteMinimo": list(lo),
                               "limiteMaximo": list(hi), "posicionBrazo": [0.0, -0.05, 0.25], "rotacionBrazo": [0, 0, 0],
                               "escalaBrazo": 0.8})
    dron["components"][2]["clip"] = "generated/dron_motor"
    dron["components"][2]["volume"] = 0.0
    case = obj("CajaArma", position=CASE, rotation=(0, 90, 0), layer="Interactivo",
               # Only the case's bottom is solid to the gaze, so the shotgun lying in it is seen.
               components=[box_collider((0.95, 0.07, 0.32), (0, 0.035, 0))],
               children=[obj("Caja", position=(0, 0.06, 0), scale=(0.95, 0.12, 0.32), components=[
                   {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": material((0.2, 0.15, 0.1))}]),
                   obj("Tapa", position=(0, 0.12, -0.16), children=[obj("Modelo", position=(0, 0.02, 0.16), scale=(0.95, 0.04, 0.32),
                                                                         components=[{"type": "MeshFilter", "mesh": "box"},
                                                                                     {"type": "MeshRenderer", "material": material((0.25, 0.18, 0.12))}])]),
                   obj("Escopeta", position=(0, 0.1, 0), active=False, layer="Interactivo",
                       components=[box_collider((0.85, 0.06, 0.1)), {"type": "Rigidbody", "isKinematic": True},
                                   {"type": "AudioSource", "spatialBlend": 0, "outputAudioMixerGroup": "Juego/Efectos"},
                                   # Hidden in its case until opened; it puts the skin on when first shown.
                                   {"type": "ES_ExtrasSkin", "tipoSkin": "Arma"}],
                       children=[obj("Modelo", scale=(0.85, 0.05, 0.06), components=[
                           {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": grey}])])])
    tapa, escopeta = case["children"][1], case["children"][2]
    flash = obj("Destello", position=(0.47, 0.01, 0), active=False, children=[
        light("Luz", (0, 0, 0), color=(1.0, 0.75, 0.4), intensity=4.0, range_=7.0),
        obj("Fogonazo", scale=(0.09, 0.09, 0.14), components=[
            {"type": "MeshFilter", "mesh": "sphere"},
            {"type": "MeshRenderer", "material": material((1.0, 0.8, 0.35), shader="Unlit")}])])
    escopeta["children"].append(flash)
    escopeta["components"].append({"type": "PZ_5_Arma", "VisibleParaMano": True, "jugador": "jugador",
                                   "enemigo": "muneco", "enemigoRagdoll": "muneco", "audioSource": scene.ref(escopeta),
                                   "destello": scene.ref(flash), "tipoDeSonido": "Metal",
                                   # Held at the hip, the barrel along the view.
                                   "posicionBrazo": [0.02, -0.05, 0.3], "rotacionBrazo": [0, 90, 0], "escalaBrazo": 1.0})
    case["components"].append({"type": "PZ_5_CajaArma", "escopeta": scene.ref(escopeta), "tapa": scene.ref(tapa)})
    for n in ("Dron", "LlaveEstuche", "CajaArma", "Escopeta"):
        scene.claim(n, "puzzle 5")
    C.add(scene, 5, dron, llave, case)
    scene.reach_targets += [("Dron", DRONE), ("CajaArma", CASE)]
    scene.walkable_checks += [("object", "Dron", DRONE), ("object", "CajaArma", CASE)]
    for i, at in enumerate(CARTRIDGES):
        name = "Cartucho%d" % (i + 1)
        scene.claim(name, "puzzle 5")
        cartucho = small_item(name, (0.025, 0.07, 0.025), (0.7, 0.1, 0.08), at)
        cartucho["components"].append({"type": "PZ_5_Cartucho", "arma": scene.ref(escopeta)})
        C.add(scene, 5, cartucho)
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
    door, _ = C.cabinet(scene, 5, "PuertaPuzle5", [], door_children=[candado, cierre], tag="Candado")
    door["components"].append({"type": "PZ_5_Puerta", "candado": scene.ref(candado), "cierre": scene.ref(cierre)})
    scene.drone = dron


# The sound bank's clips of the gun and its case: field, generated clip.
BANK_CLIPS = [("escopeta_disparo", "escopeta_disparo"), ("escopeta_recarga", "escopeta_recarga"),
              ("escopeta_vacia", "escopeta_vacia"), ("abrir_puerta_pequeña_1", "abrir_puerta_pequena_1")]


def finish(scene, plan):
    banco = next(component(o, "Sonidos") for _, o in walk(scene.roots) if component(o, "Sonidos"))
    for field, clip in BANK_CLIPS:
        banco[field] = "generated/" + clip
    # Every bone of the doll takes the shot's pull, and the doll's sensor hears the drone.
    for _, o in walk(scene.roots):
        if o.get("tag") == "Hueso" and not component(o, "PZ_5_LanzarHueso"):
            o.setdefault("components", []).append({"type": "PZ_5_LanzarHueso", "enemigo": "muneco"})
        sensor = component(o, "EN_Sensor")
        if sensor is not None:
            sensor["dron"] = scene.ref(scene.drone)
