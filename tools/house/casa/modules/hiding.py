"""The ten hiding places: wardrobes and cupboards in most rooms and the bed of the bedroom.

Each is one object with its collider on the gaze's layer; its first child is the hiding camera
(inactive while the place is empty, with its own listener, since the player's is switched off
inside); a second child is the solid body the doll's paths go round.
"""
from ..props import prop, size
from ..scene import box_collider, obj

A, B, S = 3.2, 0.0, -3.2

# name, model, base, yaw, camera's local position (it looks out of the front, +z)
PLACES = [
    ("Escondite1", "armario", (18.5, A, 0.4), 0),
    ("Escondite2", "armario", (24.2, A, 17.6), 180),
    ("Escondite3", "armario", (2.0, A, 7.6), 180),
    ("Escondite4", "cama", (21.5, A, 7.9), 180),
    ("Escondite5", "armario", (25.6, B, 10.6), -90),
    ("Escondite6", "armario", (5.8, B, 7.6), 180),
    ("Escondite7", "armario", (11.2, S, 11.6), 180),
    ("Escondite8", "armario", (0.4, B, 9.4), 90),
    ("Escondite9", "armario", (6.4, A, 17.6), 180),
    ("Escondite10", "armario", (8.4, A, 2.6), 90),
]


def mirada(model):
    """The hiding camera's look: out through the wardrobe's doors, a little down, or from under
    the bed along the floor and up to the room; in degrees."""
    if model == "cama":
        return {"type": "EC_Camara", "_rotacionInicial": [-4, 0], "sensibilidad": 10, "suavidad": 12,
                "minimoX": -60, "maximoX": 60, "minimoY": -6, "maximoY": 18}
    return {"type": "EC_Camara", "_rotacionInicial": [8, 0], "sensibilidad": 10, "suavidad": 12,
            "minimoX": -50, "maximoX": 50, "minimoY": -35, "maximoY": 25}


def build(scene, plan):
    for name, model, base, yaw in PLACES:
        w, d, h = size(model)
        # Under a bed the eye lies at the front edge, by the floor; in a wardrobe behind its doors.
        eye = (0, 0.2, d / 2 + 0.04) if model == "cama" else (0, 1.55, d / 2 - 0.1)
        id_camara = "camara" + name
        camara = obj("CamaraEscondite", id=id_camara, position=eye, active=False,
                     components=[{"type": "Camera", "fieldOfView": 70, "nearClip": 0.05, "farClip": 40,
                                  "backgroundColor": [0.015, 0.02, 0.04], "depth": 1},
                                 {"type": "AudioListener"},
                                 dict(mirada(model), jugador="jugador", vision="cabeza", camara=id_camara)])
        cuerpo = obj("Cuerpo", layer="Estatico",
                     components=[box_collider((w - 0.02, h - 0.02, d - 0.02), (0, h / 2, 0), walkable=False)])
        o = prop(name, model, base, yaw, collider=False, children=[camara, cuerpo])
        # The gaze's collider, a little larger than the body so the ray meets it first.
        o["components"].append(box_collider((w + 0.03, h + 0.02, d + 0.03), (0, h / 2, 0)))
        o["components"].append({"type": "EC_Collider", "Nombre": "Escondite", "jugador": "jugador", "enemigo": "muneco",
                                "brazo": "brazo", "camara": id_camara})
        o["layer"] = "Interactivo"
        # The first child must be the camera: the second look of a model goes after it.
        o["children"].sort(key=lambda c: c["name"] != "CamaraEscondite")
        scene.claim(name, "a hiding place")
        room = plan.room_at(*base)
        scene.add("Escondites", o)
        scene.reach_targets.append((name, base))
        scene.walkable_checks.append(("object", name, base))
