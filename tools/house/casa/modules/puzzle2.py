"""Puzzle 2, the invocation: two mirrors (one in the bedroom, one in the study) with open floor
in front, each with its key floating before it (hidden until the mirror is thrown) and its cross
elsewhere; the chest in the basement with the goat's head inside; the cabinet door that wears
the goat's head once solved."""
from ..props import prop, size
from ..scene import box_collider, material, obj
from . import puzzle_common as C
from .items import small_item

B, A, S = 0.0, 3.2, -3.2
# name, base of the mirror (on the wall), yaw (facing), its cross's place
MIRRORS = [("Espejo1", (23.5, A + 1.0, 0.14), 0, "Cruz1", (4.9, A + 0.75, 2.0)),
           ("Espejo2", (0.14, A + 1.0, 6.2), 90, "Cruz2", (11.2, S + 0.5, 0.6))]
CHEST = ((4.0, S, 11.45), 180)


def build(scene, plan):
    gold = material((0.85, 0.7, 0.3), gloss=0.9)
    for i, (name, base, yaw, cruz, cruz_at) in enumerate(MIRRORS):
        w, d, h = size("espejo")
        llave = obj("Llave%d" % (i + 1), position=(0, 0.2, 0.55), active=False, layer="Interactivo",
                    components=[box_collider((0.05, 0.12, 0.02)), {"type": "Rigidbody", "isKinematic": True}],
                    children=[obj("Modelo", scale=(0.03, 0.12, 0.01), components=[
                        {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": gold}])])
        mirror = prop(name, "espejo", base, yaw, collider=False, layer="Interactivo",
                      children=[llave, obj("Voz", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 10,
                                                               "outputAudioMixerGroup": "Juego/Voces"}])])
        mirror["components"] += [box_collider((w, h, d + 0.02), (0, h / 2, 0)),
                                 {"type": "Rigidbody", "mass": 8, "isKinematic": True}]
        mirror["layer"] = "Interactivo"
        for n in (name, "Llave%d" % (i + 1), cruz):
            scene.claim(n, "puzzle 2")
        C.add(scene, 2, mirror)
        C.add(scene, 2, small_item(cruz, (0.12, 0.02, 0.2), (0.2, 0.14, 0.08), cruz_at, yaw=30))
        scene.reach_targets += [(name, base), (cruz, cruz_at)]
        scene.walkable_checks += [("object", name, base), ("item", cruz, cruz_at)]
    base, yaw = CHEST
    w, d, h = size("cofre")
    cabra = obj("Cabra", position=(0, 0.15, 0), active=False, layer="Interactivo",
                components=[box_collider((0.25, 0.25, 0.3)), {"type": "Rigidbody", "isKinematic": True}],
                children=[obj("Modelo", scale=(0.2, 0.22, 0.28), components=[
                    {"type": "MeshFilter", "mesh": "sphere"},
                    {"type": "MeshRenderer", "material": material((0.75, 0.7, 0.62), gloss=0.2)}])])
    tapa = obj("Tapa", position=(0, h * 0.7, -d / 2))
    baul = prop("Baul", "cofre", base, yaw, layer="Interactivo", children=[tapa, cabra])
    for n in ("Baul", "Cabra"):
        scene.claim(n, "puzzle 2")
    C.add(scene, 2, baul)
    scene.reach_targets.append(("Baul", base))
    scene.walkable_checks.append(("object", "Baul", base))
    cabeza = obj("CabraPuerta", position=(0.33, 0.45, 0.06), active=False, scale=(0.2, 0.22, 0.2),
                 components=[{"type": "MeshFilter", "mesh": "sphere"},
                             {"type": "MeshRenderer", "material": material((0.75, 0.7, 0.62))}])
    C.cabinet(scene, 2, "PuertaPuzle2", [], door_children=[cabeza])
