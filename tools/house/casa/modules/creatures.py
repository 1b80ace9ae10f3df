"""Cats, their beds and their rounds; the bats of the grounds with their flight paths, resting
points and the three trigger zones that wake and calm the path-following bat, and the wandering
bat asleep in a tree."""
from ..scene import box_collider, layer_mask, material, obj, point, trigger
from ..ui import canvas, full_rect, image, rect
from .doll import SIGHT_LAYERS, find_named

B, A = 0.0, 3.2

CAT_ROUTES = {
    "Gato1": [(19.0, B, 2.0), (24.0, B, 7.6), (23.8, B, 12.0), (19.0, B, 16.0), (14.5, B, 8.0), (10.0, B, 16.0)],
    "Gato2": [(3.0, A, 10.0), (5.5, A, 15.0), (12.0, A, 9.0), (15.0, A, 16.0), (20.0, A, 11.5)],
}
BEDS = [("CamaGato1", (24.6, B, 3.6), "Gato1"), ("CamaGato2", (1.4, A, 14.6), "Gato2")]
# The black cat roams the ground floor, the ginger one the upper floor.
FUR = {"Gato1": ((0.09, 0.085, 0.08), (0.2, 0.19, 0.18)), "Gato2": ((0.62, 0.36, 0.16), (0.9, 0.82, 0.7))}

# The path-following bat rests on the ground, under the bunker's eaves, and at the grave.
PUNTO_TIERRA = (24.0, 0.05, 36.0)
PUNTO_TECHO = (28.7, 2.55, 31.5)
PUNTO_TUMBA = (8.0, 1.0, 37.35)
# Its circuit: ground to eaves, eaves to grave by one of two ways, grave back to the ground.
VUELOS = {
    "Vuelo1": [PUNTO_TIERRA, (25.0, 2.0, 34.5), (27.0, 3.2, 32.5), PUNTO_TECHO],
    "Vuelo2": [PUNTO_TECHO, (24.0, 3.5, 30.0), (16.0, 3.8, 32.0), (10.0, 2.5, 36.0), PUNTO_TUMBA],
    "Vuelo3": [PUNTO_TECHO, (26.0, 3.0, 36.5), (18.0, 4.2, 39.0), (11.0, 2.8, 39.0), PUNTO_TUMBA],
    "Vuelo4": [PUNTO_TUMBA, (12.0, 2.6, 35.0), (18.0, 3.0, 34.0), (22.5, 1.5, 35.5), PUNTO_TIERRA],
}
BAT_TRIGGERS = [("Trigger1", (-2.0, B, 8.0), (3.0, 2.5, 4.0), True),     # on the way back in (the back door)
                ("Trigger2", (10.0, B, 31.0), (6.0, 2.5, 3.0), False),   # between, by the grave
                ("Trigger3", (22.0, B, 21.0), (4.0, 2.5, 3.0), True)]    # on the way out (the garden door)
# The wandering bat hangs from a branch of the tree at (35, 20) and wakes for a player within
# a few metres of the trunk.
MURCIELAGO_DORMIDO = (34.6, 3.1, 20.6)
WANDERING_BAT = [(31.0, 3.5, 22.0), (36.0, 4.0, 26.0), (33.0, 3.0, 36.0), (26.0, 4.5, 28.0)]
# Over the bunker's roof (x 29..34) it flies half a metre higher.
EVITAR = [(29.0, 3.0, 29.0), (34.0, 3.0, 29.0)]

EYES = material((0.75, 0.8, 0.2), emission=(0.55, 0.6, 0.1))
NOSE = material((0.55, 0.3, 0.3), gloss=0.5)
WHISKER = material((0.85, 0.85, 0.8))
# Near black would vanish against the night sky: a dusky brown with a faint glow of its own, the
# membrane a shade lighter, and red eyes that catch the light.
BAT_SKIN = material((0.2, 0.15, 0.13), gloss=0.2, emission=(0.035, 0.025, 0.022))
BAT_WING = material((0.3, 0.2, 0.17), gloss=0.3, two_sided=True, emission=(0.05, 0.03, 0.025))
BAT_EYES = material((0.9, 0.1, 0.05), emission=(0.9, 0.08, 0.03))
# Larger than life, so that it reads at a few metres on a phone's screen.
BAT_SIZE = 1.8


def look(name, mesh_name, mat, position, scale, rotation=None):
    return obj(name, position=position, rotation=rotation, scale=scale,
               components=[{"type": "MeshFilter", "mesh": mesh_name}, {"type": "MeshRenderer", "material": mat}])


def joint(name, position, children, rotation=None):
    """A bone: an empty pivot the clips turn, its looks as children."""
    return obj(name, position=position, rotation=rotation, children=children)


def cat_figure(name):
    fur, light = (material(c, gloss=0.2) for c in FUR[name])
    ear = lambda side, x: look("Oreja" + side, "generated/oreja_gato", fur, (x, 0.04, -0.005), (1, 1, 1),
                               rotation=(0, 0, -14 if x > 0 else 14))
    whiskers = [look("Bigote%d" % i, "box", WHISKER, (s * 0.045, -0.022 + 0.008 * (i % 2), 0.06), (0.075, 0.0015, 0.0015),
                     rotation=(0, s * 12, s * (6 if i % 2 else -6)))
                for i, s in enumerate((-1, -1, 1, 1))]
    head = joint("Cabeza", (0, 0.085, 0.235), [
        look("Craneo", "sphere", fur, (0, 0, 0), (0.125, 0.11, 0.115)),
        look("Mejillas", "sphere", fur, (0, -0.018, 0.025), (0.13, 0.07, 0.08)),
        look("Hocico", "sphere", light, (0, -0.025, 0.052), (0.055, 0.04, 0.04)),
        look("Nariz", "sphere", NOSE, (0, -0.012, 0.072), (0.016, 0.011, 0.01)),
        look("OjoI", "sphere", EYES, (-0.029, 0.012, 0.05), (0.026, 0.02, 0.012), rotation=(0, -20, 0)),
        look("OjoD", "sphere", EYES, (0.029, 0.012, 0.05), (0.026, 0.02, 0.012), rotation=(0, 20, 0)),
        ear("I", -0.036), ear("D", 0.036)] + whiskers)

    def leg(n, x, y, z, thigh):
        parts = [look("Pierna", "capsule", fur, (0, -0.085, 0), (0.045, 0.09, 0.045)),
                 look("Zarpa", "sphere", light if name == "Gato1" else fur, (0, -0.17, 0.012), (0.05, 0.03, 0.06))]
        if thigh:
            parts.insert(0, look("Muslo", "sphere", fur, (0, -0.02, -0.005), (0.08, 0.11, 0.1)))
        return joint(n, (x, y, z), parts)

    tail_tip = joint("Cola2", (0, 0.17, 0), [look("Punta", "capsule", fur, (0, 0.07, 0), (0.032, 0.08, 0.032))],
                     rotation=(-30, 0, 0))
    tail = joint("Cola", (0, 0.03, -0.2), [look("Base", "capsule", fur, (0, 0.085, 0), (0.036, 0.09, 0.036)), tail_tip],
                 rotation=(-40, 0, 0))
    return joint("Cuerpo", (0, 0.2, 0), [
        look("Torso", "capsule", fur, (0, 0, -0.01), (0.16, 0.21, 0.165), rotation=(90, 0, 0)),
        look("Pecho", "sphere", light if name == "Gato2" else fur, (0, -0.005, 0.13), (0.15, 0.15, 0.14)),
        head,
        leg("PataDI", -0.045, -0.02, 0.14, False), leg("PataDD", 0.045, -0.02, 0.14, False),
        leg("PataTI", -0.05, 0.0, -0.14, True), leg("PataTD", 0.05, 0.0, -0.14, True),
        tail])


def cat(scene, name, route):
    cuerpo = obj(name, position=route[0], tag="Gato", layer="Animal",
                 comment="A cat: a kinematic body so doors and volumes feel it, its parts bones of the clips. The "
                         "volume in front, tagged Gato, is what bumps into doors and what the player walks into.",
                 components=[box_collider((0.2, 0.3, 0.5), (0, 0.16, 0)),
                             {"type": "Rigidbody", "mass": 4, "isKinematic": True},
                             {"type": "NavMeshAgent", "speed": 0.9, "acceleration": 6, "angularSpeed": 300,
                              "stoppingDistance": 0.25, "radius": 0.2, "height": 0.35},
                             {"type": "Animator", "controller": "gato"},
                             {"type": "AudioSource", "spatialBlend": 1, "minDistance": 1.0, "maxDistance": 11,
                              "playOnAwake": False, "outputAudioMixerGroup": "Juego/Efectos"}],
                 children=[cat_figure(name),
                           trigger("Ataque", (0, 0.2, 0.32), (0.5, 0.4, 0.45), tag="Gato", layer="Animal")])
    scene.ref(cuerpo)
    puntos = [point("Punto%d" % (i + 1), p) for i, p in enumerate(route)]
    for p in puntos:
        scene.ref(p)
    cuerpo["components"].append({"type": "GT_Gato", "jugador": "jugador", "agente": cuerpo["id"], "animator": cuerpo["id"],
                                 "audioSource": cuerpo["id"], "sangre": "sangreGatos", "gato": name,
                                 "gritoMorir": "generated/gato_muere",
                                 "puntosDeRecorrido": [p["id"] for p in puntos]})
    return cuerpo, puntos


def blood_overlay():
    """The scratch's blood: a red wash and dark streaks over the screen, faded in by the cat."""
    def streak(i, x, y, a):
        # A long thin disc: a streak that tapers to its ends, as a claw's drag does.
        o = image("Rasguño%d" % i, rect((x, y), size=(30, 540)), (0.35, 0.0, 0.0, 0.8), sprite="ui_circle",
                  raycast=False)
        o["components"][1]["rotation"] = float(a)
        return o
    marks = [streak(i, x, y, a) for i, (x, y, a) in enumerate(
        [(0.12, 0.55, -28), (0.17, 0.5, -26), (0.22, 0.46, -30), (0.84, 0.6, 24), (0.89, 0.55, 22)])]
    wash = image("Mancha", full_rect(), (0.45, 0.0, 0.0, 0.4), raycast=False)
    group = canvas("CanvasSangre", sort_order=40, id="sangreGatos", active=False, children=[wash] + marks)
    group["components"].append({"type": "CanvasGroup", "alpha": 0.0, "blocksRaycasts": False, "interactable": False})
    return group


def bat_figure(sleeping_pose):
    """A bat's body and wings. The pose the figure is built in is the one it keeps while no clip
    plays: folded and hanging head down."""
    def wing(side, s):
        return joint("Ala" + side, (s * 0.03, 0.012, 0.0), [
            look("Membrana", "generated/ala_murcielago", BAT_WING, (0, 0, 0), (s, 1, 1))],
            rotation=(0, 0, s * 95) if sleeping_pose else None)
    body = [look("Torso", "sphere", BAT_SKIN, (0, 0, 0), (0.065, 0.06, 0.1)),
            joint("Cabeza", (0, 0.012, 0.06), [
                look("Craneo", "sphere", BAT_SKIN, (0, 0, 0), (0.048, 0.042, 0.048)),
                look("Morro", "sphere", BAT_SKIN, (0, -0.006, 0.024), (0.024, 0.02, 0.026)),
                look("OrejaI", "generated/oreja_gato", BAT_SKIN, (-0.013, 0.017, -0.004), (0.55, 1.25, 0.6), rotation=(0, 0, 22)),
                look("OrejaD", "generated/oreja_gato", BAT_SKIN, (0.013, 0.017, -0.004), (0.55, 1.25, 0.6), rotation=(0, 0, -22)),
                look("OjoI", "sphere", BAT_EYES, (-0.011, 0.006, 0.02), (0.008, 0.008, 0.006)),
                look("OjoD", "sphere", BAT_EYES, (0.011, 0.006, 0.02), (0.008, 0.008, 0.006))]),
            joint("Patas", (0, -0.012, -0.05), [look("PataI", "capsule", BAT_SKIN, (-0.012, -0.015, 0), (0.008, 0.018, 0.008)),
                                                 look("PataD", "capsule", BAT_SKIN, (0.012, -0.015, 0), (0.008, 0.018, 0.008))]),
            wing("I", -1), wing("D", 1)]
    # Hanging: head down, feet up.
    figura = joint("Figura", (0, 0, 0), body, rotation=(180, 0, 0) if sleeping_pose else None)
    return obj("Escala", scale=(BAT_SIZE, BAT_SIZE, BAT_SIZE), children=[figura])


def bat(name, at, kind, wake_size=None, sleeping_pose=False):
    comps = [box_collider(wake_size or (0.3, 0.1, 0.15), trigger=True),
             {"type": "Animator", "controller": "murcielago"},
             {"type": "AudioSource", "spatialBlend": 1, "minDistance": 1.5, "maxDistance": 25, "volume": 0.9,
              "playOnAwake": False, "outputAudioMixerGroup": "Juego/Efectos"}]
    o = obj(name, position=at, tag="Murcielago", layer="Animal", comment="A bat (%s)." % kind, components=comps,
            children=[bat_figure(sleeping_pose)])
    return o


def flight_path(name, points):
    return obj(name, components=[{"type": "PathCurve", "points": [list(map(float, p)) for p in points], "localSpace": False}])


def build(scene, plan):
    cats = {}
    for name, route in CAT_ROUTES.items():
        scene.claim(name, "a cat")
        cuerpo, puntos = cat(scene, name, route)
        cats[name] = cuerpo
        scene.add("Criaturas/Gatos", cuerpo)
        scene.add("Criaturas/Gatos/Recorrido%s" % name, *puntos)
        for i, p in enumerate(route):
            scene.walkable_checks.append(("route point", "Recorrido%s/Punto%d" % (name, i + 1), p))
    scene.claim("CanvasSangre", "the cats' blood overlay")
    scene.add_root(blood_overlay())
    cushion = material((0.55, 0.2, 0.25), texture="generated/moqueta", tiling=(1, 1))
    rim = material((0.4, 0.14, 0.18), texture="generated/moqueta", tiling=(1, 1))
    for name, at, cat_name in BEDS:
        scene.claim(name, "a cat bed")
        scene.add("Criaturas/Camas", obj(name, position=at, components=[
            box_collider((1.6, 1.2, 1.6), (0, 0.6, 0), trigger=True),
            {"type": "Pet_Bed_Controller", "jugador": "jugador", "gato": cats[cat_name]["id"]}],
            children=[obj("Cojin", position=(0, 0.05, 0), scale=(0.55, 0.05, 0.55), components=[
                {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": cushion}]),
                obj("Borde", position=(0, 0.09, 0), scale=(0.65, 0.06, 0.65), components=[
                    {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": rim}])]))
        scene.reach_targets.append((name, at))

    # The path-following bat.
    scene.claim("Murcielago", "the path-following bat")
    seguidor = bat("Murcielago", PUNTO_TIERRA, "it follows its paths between its resting points")
    scene.ref(seguidor)
    rests = {n: point(n, p) for n, p in (("PuntoTierra", PUNTO_TIERRA), ("PuntoTecho", PUNTO_TECHO), ("PuntoTumba", PUNTO_TUMBA))}
    # Perched under the eaves and at the grave it hangs head down; on the ground it faces the house.
    rests["PuntoTecho"]["rotation"] = [0.0, 90.0, 0.0]
    rests["PuntoTumba"]["rotation"] = [0.0, 180.0, 0.0]
    for r in rests.values():
        scene.ref(r)
    vuelos = [flight_path(n, pts) for n, pts in VUELOS.items()]
    for v in vuelos:
        scene.ref(v)
    aleteo = obj("Aleteo", components=[{"type": "AudioSource", "clip": "generated/murcielago_aleteo", "loop": True,
                                        "playOnAwake": True, "spatialBlend": 1, "minDistance": 0.5, "maxDistance": 8,
                                        "volume": 0.35, "outputAudioMixerGroup": "Juego/Efectos"}])
    seguidor["children"].append(aleteo)
    seguidor["components"].append({
        "type": "Follower", "jugador": "jugador", "enemigo": "muneco", "animator": seguidor["id"],
        "audioSource": seguidor["id"], "layer": layer_mask(SIGHT_LAYERS), "speed": 2.6,
        "audios": ["generated/murcielago_chillido_1", "generated/murcielago_chillido_2"],
        "pathCreator": vuelos[0]["id"], "pathCreator2": vuelos[1]["id"], "pathCreator3": vuelos[2]["id"],
        "pathCreator4": vuelos[3]["id"], "endPath": "Stop", "endPath2": "Stop", "endPath3": "Stop", "endPath4": "Stop",
        "puntoTecho": rests["PuntoTecho"]["id"], "puntoTumba": rests["PuntoTumba"]["id"],
        "puntoTierra": rests["PuntoTierra"]["id"]})
    scene.add("Criaturas/Murcielagos", seguidor, *rests.values())
    scene.add("Criaturas/Murcielagos/Vuelos", *vuelos)

    zonas = {}
    for name, at, size, enabled in BAT_TRIGGERS:
        t = trigger(name, (at[0], at[1] + size[1] / 2, at[2]), size)
        if not enabled:
            t["components"][0]["enabled"] = False
        scene.ref(t)
        zonas[name] = t
    zonas["Trigger1"]["components"].append({"type": "Trigger1Controller", "murcielago": seguidor["id"],
                                            "Trigger3": zonas["Trigger3"]["id"], "Trigger2": zonas["Trigger2"]["id"]})
    zonas["Trigger2"]["components"].append({"type": "Trigger2Controller", "Trigger1": zonas["Trigger1"]["id"],
                                            "Trigger3": zonas["Trigger3"]["id"]})
    zonas["Trigger3"]["components"].append({"type": "Trigger3Controller", "murcielago": seguidor["id"],
                                            "Trigger1": zonas["Trigger1"]["id"], "Trigger2": zonas["Trigger2"]["id"]})
    scene.add("Criaturas/Murcielagos/Zonas", *zonas.values())

    # The wandering bat, asleep until the player comes near.
    scene.claim("MurcielagoErrante", "the wandering bat")
    errante = bat("MurcielagoErrante", MURCIELAGO_DORMIDO, "it sleeps in the tree, then wanders between its waypoints",
                  wake_size=(7.0, 7.0, 7.0), sleeping_pose=True)
    scene.ref(errante)
    # Asleep, its clips stand still; waking starts them.
    errante["components"][1]["enabled"] = False
    posiciones = [point("Posicion%d" % (i + 1), p) for i, p in enumerate(WANDERING_BAT)]
    evitar = [point("Evitar%d" % (i + 1), p) for i, p in enumerate(EVITAR)]
    for p in posiciones + evitar:
        scene.ref(p)
    errante["components"].append({"type": "Mu_Chillidos", "audioMurcielago_source": errante["id"], "chillidos": {
        "chillar": [{"audios": ["generated/murcielago_chillido_1", "generated/murcielago_chillido_3"]},
                    {"audios": ["generated/murcielago_chillido_2"]}]}})
    errante["components"].append({
        "type": "Murcielago", "jugador": "jugador", "enemigo": "muneco", "posiciones": [p["id"] for p in posiciones],
        "posicionesEvitar": [p["id"] for p in evitar], "posicionInicialMurcielago": errante["id"],
        "chillidos": errante["id"], "animator": errante["id"], "layer": layer_mask(SIGHT_LAYERS)})
    scene.add("Criaturas/Murcielagos", errante, obj("PosicionesErrante", children=posiciones),
              obj("EvitarErrante", children=evitar))


def finish(scene, plan):
    """The cats' clips in the sound bank."""
    sonidos = find_named(scene.roots, "Sonidos")
    banco = next(c for c in sonidos["components"] if c["type"] == "Sonidos")
    for field, clip in (("razguñada", "razgunada"), ("ronroneo", "ronroneo"), ("maullido", "maullido"),
                        ("gato_atacar", "gato_atacar")):
        banco[field] = "generated/" + clip
