#!/usr/bin/env python3
"""Writes assets/scenes/EscenaMuestrario.json: every generated prop and texture laid out in
dimly lit groups, each with its own camera, for looking at them the way the game will show them.

    python3 tools/modelgen/preview/make_scene.py
    SDL_VIDEODRIVER=offscreen build/vigilia --size 1280x720 --scene EscenaMuestrario \
        --script tools/modelgen/preview/shots.txt
"""
import json
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
models = json.load(open(os.path.join(ROOT, "tools/modelgen/catalogue.json")))["models"]
textures = json.load(open(os.path.join(ROOT, "tools/texgen/catalogue.json")))["textures"]
by_name = {m["name"]: m for m in models}


def material(texture, color, tiling=(1, 1), gloss=0.15):
    m = {"shader": "Standard", "color": list(color) if len(color) == 4 else list(color) + [1]}
    if texture:
        m["texture"] = texture
        m["tiling"] = list(tiling)
    m["floats"] = [{"name": "_Glossiness", "value": gloss}]
    return m


def shape(name, mesh, mat, position, rotation=(0, 0, 0), scale=(1, 1, 1), children=None):
    o = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
         "components": [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "material": mat}]}
    if children:
        o["children"] = children
    return o


def prop(name, position, yaw=0):
    m = by_name[name]
    children = []
    if "second" in m:
        s = m["second"]
        children.append(shape(s["name"], "generated/" + s["name"], material(s["texture"], s["color"]), (0, 0, 0)))
    return shape(name, "generated/" + name, material(m["texture"], m["color"]), position, (0, yaw, 0), children=children)


def room(name, x, floor, wall, width=10, depth=8):
    """A floor and a back wall, tiled at the textures' true 2 m scale."""
    return [
        shape(name + "Suelo", "plane", material("generated/" + floor, (1, 1, 1), (width / 2, depth / 2)), (x, 0, 0),
              scale=(width / 10, 1, depth / 10)),
        shape(name + "Pared", "box", material("generated/" + wall, (1, 1, 1), (width / 2, 1.5)), (x, 1.5, -2.0),
              scale=(width, 3, 0.1)),
    ]


def lamp(name, position, intensity=1.2, color=(1.0, 0.82, 0.6), rng=9):
    return {"name": name, "position": list(position),
            "components": [{"type": "Light", "lightType": "Point", "color": list(color), "intensity": intensity, "range": rng}]}


def camera(name, position, pitch, yaw, enabled):
    return {"name": name, "tag": "MainCamera", "position": list(position), "rotation": [pitch, yaw, 0],
            "components": [{"type": "Camera", "enabled": enabled, "fieldOfView": 60, "nearClip": 0.1, "farClip": 60,
                            "clearFlags": "Color", "backgroundColor": [0.02, 0.02, 0.03]}]}


objects = [{"name": "Luna", "rotation": [40, 150, 0],
            "components": [{"type": "Light", "lightType": "Directional", "color": [0.55, 0.6, 0.8], "intensity": 0.35}]}]
views = []

# Each group sits on its own floor, 14 m from the next, seen from 4 m in front (+Z).
groups = [
    ("Dormitorio", "suelo_madera", "papel_pared", [("cama", -2.6, 0), ("comoda", 0.2, 0), ("armario", 2.2, 0),
                                                    ("silla", 3.6, 0), ("lampara", -4.0, 0)]),
    ("Salon", "moqueta", "papel_pared_2", [("sofa", -2.2, 0), ("estanteria", 0.6, 0), ("espejo", 1.9, 0),
                                            ("puerta", 2.6, 0), ("cofre", 4.2, 0)]),
    ("Cocina", "azulejos_cocina", "yeso", [("caja_fuerte", -2.0, 0), ("cajon", -0.8, 0), ("comoda", 0.6, 0),
                                            ("silla", 2.0, 0), ("lampara", 3.2, 0)]),
    ("Cine", "moqueta", "hormigon", [("pantalla_cine", 0, 0), ("butaca_cine", -1.4, 0), ("butaca_cine", -0.7, 0),
                                      ("butaca_cine", 0.0, 0), ("maquina_garra", 2.6, 0), ("recreativa", -3.2, 0)]),
    ("Cementerio", "cesped", "ladrillo", [("lapida", -3.4, 0), ("tumba", -2.0, 0), ("sarcofago", 0.0, 0),
                                           ("sarcofago_tapa", 1.4, 0), ("valla", 3.4, 0)]),
    ("Jardin", "tierra", "piedra", [("cobertizo", -1.6, 0), ("arbol", 2.8, 0), ("valla", -4.2, 0)]),
]
for i, (name, floor, wall, props) in enumerate(groups):
    x = i * 14.0
    objects += room(name, x, floor, wall)
    for k, (p, dx, yaw) in enumerate(props):
        z = -1.6 if p in ("pantalla_cine", "espejo") else 0.0
        y = 1.0 if p == "espejo" else 0.0
        obj = prop(p, (x + dx, y, z), yaw)
        obj["name"] = f"{name}{k}_{p}"
        # The cinema seats stand in front of the screen; the lid lies beside its sarcophagus.
        if p == "butaca_cine":
            obj["position"] = [x + dx, 0, 0.6]
        if p == "pantalla_cine":
            obj["position"] = [x, 0.4, -1.9]
        objects.append(obj)
    objects.append(lamp(name + "Luz", (x + 0.5, 2.6, 1.5)))
    views.append(camera("Vista" + name, (x, 1.6, 4.6), 12, 180, i == 0))
    views.append(camera("Cerca" + name, (x, 1.4, 3.0), 14, 180, False))

# The garden again from farther off, so the tree's crown and the shed's roof are in view.
views.append(camera("LejosJardin", (5 * 14.0, 2.2, 10.0), -4, 180, False))

# A wall of every texture, 2 m squares at their true scale, in two rows of seven.
tx = len(groups) * 14.0
for k, t in enumerate(textures):
    row, col = divmod(k, 7)
    objects.append(shape("Muestra_" + t["name"], "box", material("generated/" + t["name"], (1, 1, 1)),
                         (tx + (col - 3) * 2.1, 1.0 + row * 2.1, -2.0), scale=(2, 2, 0.1)))
objects.append(lamp("TexturasLuz", (tx, 2.6, 2.0), 1.6, rng=12))
views.append(camera("VistaTexturas", (tx, 2.1, 6.5), 0, 180, False))

scene = {"settings": {"render": {"ambientColor": [0.10, 0.10, 0.12], "fog": True, "fogMode": "Linear",
                                 "fogColor": [0.02, 0.02, 0.03], "fogStart": 8, "fogEnd": 30}},
         "objects": [{"name": "Muestrario", "children": objects + views}]}
out = os.path.join(ROOT, "assets/scenes/EscenaMuestrario.json")
with open(out, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print("wrote", out, "with", len(views), "views")

# The script that visits every view in turn and takes its picture into out/muestrario/.
lines = ["# Written by make_scene.py: one screenshot per view of EscenaMuestrario.", "frames 20"]
previous = None
for v in views:
    if previous:
        lines.append(f"set Muestrario/{previous}:Camera.enabled false")
        lines.append(f"set Muestrario/{v['name']}:Camera.enabled true")
        lines.append("frames 3")
    lines.append(f"screenshot out/muestrario/{v['name']}.png")
    previous = v["name"]
lines.append("quit")
with open(os.path.join(os.path.dirname(__file__), "shots.txt"), "w") as f:
    f.write("\n".join(lines) + "\n")
