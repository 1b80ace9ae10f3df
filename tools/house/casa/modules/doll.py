"""The doll and what belongs to its patrol: an articulated body (a porcelain head with a moving
jaw and a hat, a torso, two arms and two legs, each part its own object with its own collider on
the bone layer), its navigation agent, sight, routes, voice and animation; the route sets, the
point it waits at after a catch, the creaking zones, the noisy toy and the volumes that start its
patrol early.

Route sets are in order; the last two points of each set are the far ones used only at the
hardest difficulties.
"""
import json
import math
import os

from ..scene import LayoutError, box_collider, layer_mask, material, obj, point, trigger

B, A, S = 0.0, 3.2, -3.2
START = (21.5, B, 7.6)        # the dining room, by the door to the hall
AFTER_CATCH = (9.5, S, 9.5)   # the basement, far from where the player wakes

ROUTES = {
    "puntosRecorrido": [("Sala", (12.5, B, 11.0)), ("Cocina", (23.5, B, 12.5)), ("Comedor", (19.5, B, 6.8)),
                        ("Vestibulo", (14.5, B, 3.5)), ("Cine", (6.5, B, 14.5)), ("Rellano", (12.5, A, 12.0)),
                        ("Habitacion1", (22.5, A, 12.0)), ("Sotano", (6.0, S, 6.0))],
    "zonaCocina": [("Puerta", (18.3, B, 10.5)), ("Mesa", (19.5, B, 12.8)), ("Encimera", (21.4, B, 16.5)),
                   ("Ventana", (24.5, B, 14.0)), ("Nevera", (24.2, B, 16.6)), ("Despensa", (24.0, B, 10.2))],
    "zonaSalaPrincipal": [("Centro", (12.5, B, 10.5)), ("Sofa", (12.5, B, 15.8)), ("Escalera", (10.4, B, 8.6)),
                          ("Telefono", (15.7, B, 14.5)), ("Rincon", (16.0, B, 6.0)), ("Ventana", (15.4, B, 17.0))],
    "zonaSotano": [("Escalera", (7.3, S, 1.8)), ("Centro", (7.0, S, 6.0)), ("Estantes", (12.6, S, 3.6)),
                   ("Caldera", (2.8, S, 10.5)), ("Rincon", (12.5, S, 10.2)), ("Ventana", (10.2, S, 1.2))],
    "zonaCine": [("Pasillo", (6.6, B, 12.2)), ("Pantalla", (4.0, B, 9.6)), ("Butacas", (1.5, B, 12.2)),
                 ("Maquinas", (2.5, B, 15.0)), ("Fondo", (4.5, B, 16.2)), ("Conducto", (4.2, B, 17.3))],
    "zonaPuertaFinal": [("Arco", (12.5, B, 4.5)), ("Oeste", (9.6, B, 3.4)), ("Este", (15.2, B, 3.4)),
                        ("Reja", (12.6, B, 2.5)), ("RinconOeste", (9.2, B, 2.3)), ("RinconEste", (15.6, B, 2.3))],
}

CREAKING = [("CrujidoSala", (11.0, B, 9.0)), ("CrujidoCocina", (19.5, B, 10.8)), ("CrujidoRellano", (11.5, A, 15.0)),
            ("CrujidoHabitacion1", (21.5, A, 11.0)), ("CrujidoSotano", (8.5, S, 4.0)), ("CrujidoVestibulo", (11.0, B, 3.4))]
FORCE_PATROL = [("ForzarPatrullaArco", (12.5, B, 5.6), (3.0, 2.0, 0.8)),
                ("ForzarPatrullaLavadero", (8.9, B, 6.5), (0.8, 2.0, 1.2)),
                ("ForzarPatrullaEscalera", (8.75, B, 8.5), (1.3, 2.0, 0.8)),
                ("ForzarPatrullaCocina", (17.9, B, 10.5), (0.8, 2.0, 1.2))]

TOY = (3.2, A, 12.6)

# The doll's lines: the table tools/voicegen speaks from. Each line is one group of takes.
VOICE_LINES = os.path.join(os.path.dirname(__file__), "..", "..", "..", "voicegen", "lines.json")


def voice_sets():
    """The Spanish and the English voice set: every array of the table the doll speaks, one group a line."""
    with open(VOICE_LINES, encoding="utf-8") as f:
        table = json.load(f)
    takes = "abcdefgh"[:table["takes"]]
    sets = {}
    for lang, field in (("es", "vocesEspañol"), ("en", "vocesIngles")):
        sets[field] = {g["group"]: [{"audios": ["generated/voz_%s_%s_%s" % (lang, line["clip"], t) for t in takes]}
                                    for line in g["lines"]]
                       for g in table["groups"] if "speaker" not in g}
    return sets

# What the doll's eyes cannot see through: everything solid but its own body and bones.
SIGHT_LAYERS = ["Default", "Jugador", "Suelo", "Interactivo", "Estatico", "Llave", "Puerta", "Escalera",
                "Interactivo_C", "Estatico_F", "Candado", "Cobertizo"]

# The house's lamps are strong: the doll's colours are chosen dark so that under them it reads as
# aged ivory porcelain in a dried-blood dress, not as a bright toy.
PORCELAIN = material((0.7, 0.66, 0.58), gloss=0.6)
CHEEK = material((0.42, 0.12, 0.12), gloss=0.4)
SOCKET = material((0.005, 0.004, 0.004), gloss=0.0)
PUPIL = material((0.9, 0.85, 0.7), emission=(1.0, 0.95, 0.8))
LIPS = material((0.22, 0.01, 0.02), gloss=0.5)
CRACK = material((0.06, 0.05, 0.04), gloss=0.0)
HAIR = material((0.025, 0.02, 0.018), gloss=0.15)
DRESS = material((0.1, 0.012, 0.018), gloss=0.0)
LACE = material((0.3, 0.28, 0.22), gloss=0.0)
HAT = material((0.012, 0.01, 0.012), gloss=0.05)
SHOE = material((0.015, 0.012, 0.012), gloss=0.4)


def look(name, mesh, mat, pos, scale, rotation=None):
    return obj(name, position=pos, rotation=rotation, scale=scale,
               components=[{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "material": mat}])


def bone_components(radius, height, center=(0, 0, 0), direction=1, mass=2.0, joint=None):
    """A bone's capsule and body: kinematic while the animation moves it; knocked down, simulated,
    with a little damping so that the limp body settles rather than rocks."""
    comps = [{"type": "CapsuleCollider", "radius": radius, "height": height, "direction": direction, "center": list(center)},
             {"type": "Rigidbody", "mass": mass, "isKinematic": True, "drag": 0.05, "angularDrag": 0.6}]
    if joint:
        comps.append(joint)
    return comps


def part(name, position, radius, height, center, looks, children=(), rotation=None, mass=2.0, joint=None, **kw):
    """A part of the body: its own object on the bone layer, with its collider, its joint to the
    torso (all but the torso) and its looks."""
    return obj(name, position=position, rotation=rotation, tag="Hueso", layer="Hueso",
               components=bone_components(radius, height, center, mass=mass, joint=joint),
               children=list(looks) + list(children), **kw)


# The joints of the limp body, each to the torso, in the rest pose the scene builds: the neck and
# shoulders swing within a cone, the hips bend forward and back only. Their limits are wider than
# the animation ever bends them, so a doll knocked down in mid-stride is not wrenched straight.
NECK = {"type": "ConeTwistJoint", "connectedBody": "munecoTorso", "anchor": [0, -0.15, 0], "axis": [0, 1, 0],
        "secondaryAxis": [0, 0, 1], "swingLimit1": 35, "swingLimit2": 30, "twistLimit": 70}


def shoulder():
    return {"type": "ConeTwistJoint", "connectedBody": "munecoTorso", "anchor": [0, 0, 0], "axis": [0, -1, 0],
            "secondaryAxis": [0, 0, 1], "swingLimit1": 80, "swingLimit2": 60, "twistLimit": 30}


def hip():
    # About the sideways axis: a negative turn brings the foot forward.
    return {"type": "HingeJoint", "connectedBody": "munecoTorso", "anchor": [0, 0, 0], "axis": [1, 0, 0],
            "useLimits": True, "minAngle": -95, "maxAngle": 35}


def doll_body(scene):
    jaw = obj("Mandibula", id="munecoMandibula", position=(0, -0.085, 0.035),
              components=[{"type": "Animator", "controller": "muneco_mandibula"},
                          {"type": "EN_Mandibula", "animator": "munecoMandibula", "tiempoDeRotacion": 0.15, "grados": 28}],
              children=[look("Menton", "sphere", PORCELAIN, (0, -0.035, 0.045), (0.15, 0.07, 0.13)),
                        look("Boca", "box", SOCKET, (0, -0.01, 0.085), (0.1, 0.024, 0.04))])
    eyes = obj("Ojos", id="munecoOjos", position=(0, 0.035, 0.13))
    # Long, lank hair: a cap over the crown and strands hanging round the back and sides.
    strands = [look("Mechon%d" % i, "capsule", HAIR, (0.13 * math.sin(a), -0.1, -0.13 * math.cos(a) + 0.01),
                    (0.07, 0.2 + 0.03 * (i % 3), 0.05), rotation=(0, math.degrees(a), 0))
               for i, a in enumerate([math.radians(d) for d in (-100, -70, -40, -12, 12, 40, 70, 100)])]
    head = part("Cabeza", (0, 1.04, 0), 0.14, 0.3, (0, 0.02, 0), id="munecoCabeza", mass=1.5, joint=NECK, looks=[
        look("Cara", "sphere", PORCELAIN, (0, 0.03, 0), (0.26, 0.29, 0.25)),
        look("Pelo", "sphere", HAIR, (0, 0.09, -0.045), (0.275, 0.24, 0.27)),
        obj("Mechones", children=strands),
        look("MejillaI", "sphere", CHEEK, (-0.078, -0.015, 0.1), (0.045, 0.03, 0.02)),
        look("MejillaD", "sphere", CHEEK, (0.078, -0.015, 0.1), (0.045, 0.03, 0.02)),
        # Hollow eyes, each with a pinpoint of light at its bottom.
        look("CuencaI", "sphere", SOCKET, (-0.052, 0.04, 0.1), (0.085, 0.095, 0.05)),
        look("CuencaD", "sphere", SOCKET, (0.052, 0.04, 0.1), (0.085, 0.095, 0.05)),
        obj("Pupilas", id="munecoPupilas", position=(0, 0.035, 0.124), components=[{"type": "EN_Ojos", "mirada": "pecho"}],
            children=[look("PupilaI", "sphere", PUPIL, (-0.052, 0, 0.004), (0.012, 0.012, 0.008)),
                      look("PupilaD", "sphere", PUPIL, (0.052, 0, 0.004), (0.012, 0.012, 0.008))]),
        # A grin painted too wide, and a crack from the brow down past the left eye.
        look("SonrisaI", "box", LIPS, (-0.045, -0.058, 0.112), (0.07, 0.009, 0.01), rotation=(0, -20, -14)),
        look("SonrisaD", "box", LIPS, (0.045, -0.058, 0.112), (0.07, 0.009, 0.01), rotation=(0, 20, 14)),
        look("Grieta1", "box", CRACK, (-0.03, 0.105, 0.1), (0.004, 0.05, 0.006), rotation=(-25, 0, 18)),
        look("Grieta2", "box", CRACK, (-0.088, 0.0, 0.093), (0.004, 0.045, 0.006), rotation=(0, -40, -25)),
        obj("Gorro", position=(0, 0.16, -0.015), rotation=(-10, 0, 9),
            children=[look("Ala", "cylinder", HAT, (0, 0.0, 0), (0.3, 0.012, 0.3)),
                      look("Copa", "cylinder", HAT, (0, 0.075, 0), (0.17, 0.075, 0.17)),
                      look("Cinta", "cylinder", DRESS, (0, 0.02, 0), (0.175, 0.018, 0.175))]),
        jaw, eyes,
    ])
    torso = part("Torso", (0, 0.62, 0), 0.17, 0.5, (0, 0, 0), id="munecoTorso", mass=4.0, looks=[
        look("Vestido", "capsule", DRESS, (0, -0.02, 0), (0.36, 0.3, 0.28)),
        look("Cuello", "cylinder", LACE, (0, 0.26, 0), (0.15, 0.03, 0.13)),
        look("Falda", "cylinder", DRESS, (0, -0.17, 0), (0.46, 0.09, 0.4)),
        look("Puntilla", "cylinder", LACE, (0, -0.26, 0), (0.47, 0.015, 0.41)),
    ])

    def arm(side, x):
        return part("Brazo_" + side, (x, 0.84, 0), 0.05, 0.42, (0, -0.17, 0), id="munecoBrazo" + side, mass=0.8,
                    joint=shoulder(), looks=[
            look("Manga", "capsule", DRESS, (0, -0.07, 0), (0.1, 0.1, 0.1)),
            look("Antebrazo", "capsule", PORCELAIN, (0, -0.23, 0.01), (0.065, 0.12, 0.065)),
            look("Mano", "sphere", PORCELAIN, (0, -0.36, 0.02), (0.07, 0.08, 0.05)),
        ], rotation=(0, 0, 8 if x > 0 else -8))

    def leg(side, x):
        return part("Pierna_" + side, (x, 0.42, 0), 0.06, 0.44, (0, -0.2, 0), id="munecoPierna" + side, mass=1.5,
                    joint=hip(), looks=[
            look("Media", "capsule", LACE, (0, -0.18, 0), (0.085, 0.2, 0.085)),
            look("Zapato", "sphere", SHOE, (0, -0.39, 0.035), (0.09, 0.06, 0.15)),
        ])

    body = obj("Cuerpo", id="munecoCuerpo", children=[torso, head, arm("I", -0.22), arm("D", 0.22), leg("I", -0.085), leg("D", 0.085)])
    voice = {"type": "AudioSource", "spatialBlend": 1, "minDistance": 1.5, "maxDistance": 18, "volume": 1.0,
             "playOnAwake": False, "outputAudioMixerGroup": "Juego/Voces"}
    doll = obj("Muñeco", id="muneco", position=START, rotation=(0, 180, 0), tag="Enemigo", layer="Enemigo",
               comment="The doll: 1.2 m, a kinematic body so doors and volumes feel it; its parts are bones.",
               components=[{"type": "CapsuleCollider", "radius": 0.28, "height": 1.2, "direction": 1, "center": [0, 0.6, 0]},
                           {"type": "Rigidbody", "mass": 30, "isKinematic": True},
                           {"type": "NavMeshAgent", "speed": 1.45, "acceleration": 8, "angularSpeed": 360,
                            "stoppingDistance": 0.6, "radius": 0.3, "height": 1.2},
                           {"type": "Animator", "controller": "muneco"},
                           voice,
                           {"type": "EN_Enemigo", "jugador": "jugador", "agente": "muneco", "vision": "muneco",
                            "recorrido": "muneco", "voces": "muneco", "mandibula": "munecoMandibula",
                            "animator": "muneco", "distanciaMinimaAtacar": 1.1,
                            "_posicionLuegoDeMatarAlJugador": list(AFTER_CATCH)},
                           {"type": "EN_Vision", "enemigo": "muneco", "jugador": "jugador", "ojos": "munecoOjos",
                            "pechoJugador": "pecho", "gradosDeVision": 120, "_ignorarJugador": False,
                            "layer": layer_mask(SIGHT_LAYERS)},
                           dict({"type": "EN_Voces", "enemigo": "muneco", "audioEnemigo": "muneco", "tiempoMinimo": 9,
                                 "tiempoMaximo": 18, "musicaPersecucion": "musicaPersecucion"}, **voice_sets()),
                           # The drone it notices is wired in by the drone's module.
                           {"type": "EN_Sensor", "enemigo": "muneco", "distanciaMinima": 3.0},
                           {"type": "EN_Ragdoll", "jugador": "jugador", "enemigo": "muneco", "animator": "muneco",
                            "huesos": ["munecoTorso", "munecoCabeza", "munecoBrazoI", "munecoBrazoD", "munecoPiernaI",
                                       "munecoPiernaD"],
                            "cuerpoDePie": "muneco", "apariencia": "munecoCuerpo"}],
               children=[body, trigger("VolumenObjetos", (0, 0.6, 0.2), (0.8, 1.2, 1.0), tag="Enemigo", layer="Enemigo")])
    return doll


def find(objects, object_id):
    for o in objects:
        if o.get("id") == object_id:
            return o
        found = find(o.get("children", []), object_id)
        if found:
            return found
    return None


def build(scene, plan):
    d = doll_body(scene)
    scene.claim("Muñeco", "the doll")
    scene.add("Enemigo", d)
    scene.add("Enemigo", point("PosicionLuegoDeMatar", AFTER_CATCH))
    scene.walkable_checks.append(("point", "PosicionLuegoDeMatar", AFTER_CATCH))
    scene.walkable_checks.append(("point", "InicioMuñeco", START))
    recorrido = {"type": "EN_Recorrido"}
    for set_name, points in ROUTES.items():
        scene.route(set_name, points)
        objs = [point(n, p, id=scene.new_id("ruta_%s_%s" % (set_name, n))) for n, p in points]
        scene.add("Enemigo/Recorridos/%s" % set_name, *objs)
        recorrido[set_name] = [scene.ref(o) for o in objs]
    recorrido["puntosSeleccionados"] = list(recorrido["puntosRecorrido"])
    d["components"].append(recorrido)
    zonas = obj("ZonasDeCrujido", id="zonasDeCrujido", children=[
        obj(n, position=(p[0], p[1] + 0.5, p[2]), components=[{"type": "BoxCollider", "size": [2.2, 1.0, 1.6], "isTrigger": True},
                                                              {"type": "ZC_ZonaCrujido", "enemigo": "muneco"}])
        for n, p in CREAKING])
    scene.add("Enemigo", obj("InterruptorCrujidos", components=[{"type": "ZC_ZonasDeCrujido", "zonas": "zonasDeCrujido"}]))
    scene.add("Enemigo", zonas)
    for n, p, s in FORCE_PATROL:
        t = trigger(n, (p[0], p[1] + 1.0, p[2]), s)
        t["components"].append({"type": "ForzarPatrulla", "enemigo": "muneco"})
        scene.add("Enemigo/ForzarPatrulla", t)
    # The chase music plays on the sound bank's own player.
    musica = find(scene.roots, "musicaPersecucion")
    if musica is not None:
        musica["components"].append({"type": "MS_MusicaPersecucion", "audioSource": "musicaPersecucion",
                                     "versiones": ["generated/persecucion_%d" % i for i in (1, 2, 3)]})
    toy = obj("MuñecoRuidoso", id="munecoRuidoso", position=TOY, rotation=(0, 150, 0),
              components=[box_collider((1.8, 1.5, 1.8), (0, 0.75, 0), trigger=True),
                          {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 12, "outputAudioMixerGroup": "Juego/Efectos"},
                          {"type": "Animator", "controller": "muneco_ruidoso"},
                          {"type": "MC_Muñeco", "enemigo": "muneco", "animator": "munecoRuidoso",
                           "audioSource": "munecoRuidoso", "sonido": "generated/murmullo"},
                          # Body and head both wear the toy doll skin in use.
                          {"type": "ES_ExtrasSkin", "tipoSkin": "Muñeco"}],
              children=[obj("Modelo", children=[
                  obj("Cuerpo", position=(0, 0.15, 0), scale=(0.16, 0.15, 0.12),
                      components=[{"type": "MeshFilter", "mesh": "capsule"},
                                  {"type": "MeshRenderer", "material": material((0.8, 0.55, 0.6), gloss=0.4)}]),
                  obj("Cabeza", position=(0, 0.36, 0), scale=(0.13, 0.13, 0.13),
                      components=[{"type": "MeshFilter", "mesh": "sphere"},
                                  {"type": "MeshRenderer", "material": material((0.9, 0.8, 0.72), gloss=0.4)}])])])
    scene.claim("MuñecoRuidoso", "the noisy toy")
    scene.add("Enemigo", toy)


def finish(scene, plan):
    """The objects the difficulty set-up switches: the damaged garden door, and the extras present
    only at the hardest difficulties (the sarcophagus, the shed key and the two cat beds)."""
    muneco = next(c for c in find(scene.roots, "muneco")["components"] if c["type"] == "EN_Enemigo")
    for field, object_id in (("puertaMalograda", "puertaMalograda"), ("sarcofago", "sarcofago"),
                             ("llaveCobertizo", "llaveCobertizo")):
        muneco[field] = scene.ref(needed(find(scene.roots, object_id), "id", object_id))
    for name in ("CamaGato1", "CamaGato2"):
        muneco[name] = scene.ref(needed(find_named(scene.roots, name), "name", name))


def find_named(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
        found = find_named(o.get("children", []), name)
        if found:
            return found
    return None


def needed(o, kind, value):
    if o is None:
        raise LayoutError("the doll's difficulty set-up needs an object with the %s '%s'" % (kind, value))
    return o
