"""The doll and what belongs to its patrol: a stand-in body carrying the parts the later doll
will animate (head, jaw, hat, eyes, bones), its navigation agent, the route sets, the point it
waits at after a catch, the creaking zones, the noisy toy and the volumes that start its patrol.

Route sets are in order; the last two points of each set are the far ones used only at the
hardest difficulties.
"""
from ..scene import box_collider, material, obj, point, trigger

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


def bone(name, position, radius, height, direction=1, children=None):
    return obj(name, position=position, tag="Hueso", layer="Hueso",
               components=[{"type": "CapsuleCollider", "radius": radius, "height": height, "direction": direction},
                           {"type": "Rigidbody", "mass": 2.0, "isKinematic": True}], children=children)


def doll_body():
    skin = material((0.85, 0.75, 0.68), gloss=0.3)
    dress = material((0.35, 0.08, 0.1), gloss=0.1)
    hat = material((0.12, 0.1, 0.12), gloss=0.2)
    look = lambda mesh, mat, pos, scale, name: obj(name, position=pos, scale=scale,
                                                   components=[{"type": "MeshFilter", "mesh": mesh},
                                                               {"type": "MeshRenderer", "material": mat}])
    head = obj("Cabeza", position=(0, 1.05, 0), children=[
        look("sphere", skin, (0, 0, 0), (0.26, 0.28, 0.26), "Cara"),
        obj("Mandibula", position=(0, -0.08, 0.05), children=[look("box", skin, (0, -0.03, 0.02), (0.16, 0.05, 0.12), "Menton")]),
        obj("Gorro", position=(0, 0.13, 0), children=[look("cylinder", hat, (0, 0.06, 0), (0.3, 0.06, 0.3), "Ala"),
                                                      look("cylinder", hat, (0, 0.14, 0), (0.18, 0.1, 0.18), "Copa")]),
        obj("Ojos", position=(0, 0.03, 0.12)),
    ])
    bones = obj("Huesos", children=[
        bone("Cadera", (0, 0.55, 0), 0.16, 0.4),
        bone("Torso", (0, 0.8, 0), 0.17, 0.4),
        bone("CabezaHueso", (0, 1.05, 0), 0.14, 0.3),
        bone("Codo_I", (-0.22, 0.78, 0), 0.05, 0.25), bone("Mano_I", (-0.24, 0.58, 0.03), 0.05, 0.14),
        bone("Codo_D", (0.22, 0.78, 0), 0.05, 0.25), bone("Mano_D", (0.24, 0.58, 0.03), 0.05, 0.14),
        bone("Pierna_I", (-0.08, 0.22, 0), 0.06, 0.44), bone("Pierna_D", (0.08, 0.22, 0), 0.06, 0.44),
    ])
    cuerpo = obj("CuerpoYRopa", children=[look("capsule", dress, (0, 0.62, 0), (0.38, 0.32, 0.3), "Vestido"),
                                          look("capsule", skin, (-0.23, 0.7, 0), (0.09, 0.16, 0.09), "BrazoI"),
                                          look("capsule", skin, (0.23, 0.7, 0), (0.09, 0.16, 0.09), "BrazoD"),
                                          look("capsule", skin, (-0.08, 0.2, 0), (0.1, 0.2, 0.1), "PiernaI"),
                                          look("capsule", skin, (0.08, 0.2, 0), (0.1, 0.2, 0.1), "PiernaD")])
    return obj("Muñeco", position=START, rotation=(0, 180, 0), tag="Enemigo", layer="Enemigo",
               comment="Stand-in body of the doll: 1.2 m, a kinematic body so doors and volumes hear it.",
               components=[{"type": "CapsuleCollider", "radius": 0.28, "height": 1.2, "direction": 1},
                           {"type": "Rigidbody", "mass": 30, "isKinematic": True},
                           {"type": "NavMeshAgent", "speed": 1.45, "acceleration": 8, "angularSpeed": 360,
                            "stoppingDistance": 0.6, "radius": 0.3, "height": 1.2}],
               children=[cuerpo, head, bones,
                         trigger("VolumenObjetos", (0, 0.6, 0.2), (0.8, 1.2, 1.0), tag="Enemigo", layer="Enemigo")])


def build(scene, plan):
    d = doll_body()
    # The capsule's centre is at the feet plus half its height.
    d["components"][0]["center"] = [0, 0.6, 0]
    scene.claim("Muñeco", "the doll")
    scene.add("Enemigo", d)
    scene.add("Enemigo", point("PosicionLuegoDeMatar", AFTER_CATCH))
    scene.walkable_checks.append(("point", "PosicionLuegoDeMatar", AFTER_CATCH))
    scene.walkable_checks.append(("point", "InicioMuñeco", START))
    for set_name, points in ROUTES.items():
        scene.route(set_name, points)
        scene.add("Enemigo/Recorridos/%s" % set_name, *[point(n, p) for n, p in points])
    scene.add("Enemigo", obj("ZonasDeCrujido", children=[
        trigger(n, (p[0], p[1] + 0.5, p[2]), (2.2, 1.0, 1.6)) for n, p in CREAKING]))
    for n, p, s in FORCE_PATROL:
        scene.add("Enemigo/ForzarPatrulla", trigger(n, (p[0], p[1] + 1.0, p[2]), s))
    toy = obj("MuñecoRuidoso", position=TOY, rotation=(0, 150, 0),
              components=[box_collider((1.8, 1.5, 1.8), (0, 0.75, 0), trigger=True),
                          {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 12, "outputAudioMixerGroup": "Juego/Efectos"}],
              children=[obj("Modelo", children=[
                  obj("Cuerpo", position=(0, 0.15, 0), scale=(0.16, 0.15, 0.12),
                      components=[{"type": "MeshFilter", "mesh": "capsule"},
                                  {"type": "MeshRenderer", "material": material((0.8, 0.55, 0.6), gloss=0.4)}]),
                  obj("Cabeza", position=(0, 0.36, 0), scale=(0.13, 0.13, 0.13),
                      components=[{"type": "MeshFilter", "mesh": "sphere"},
                                  {"type": "MeshRenderer", "material": material((0.9, 0.8, 0.72), gloss=0.4)}])])])
    scene.claim("MuñecoRuidoso", "the noisy toy")
    scene.add("Enemigo", toy)
