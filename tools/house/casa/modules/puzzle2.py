"""Puzzle 2, the invocation: two mirrors (one in the bedroom, one in the study) with open floor
in front, each with its key floating before it (hidden until the mirror is thrown) and its cross
elsewhere; the chest in the basement with the goat's head inside; the cabinet door that wears
the goat's head once solved."""
import math

from ..props import prop, size
from ..scene import box_collider, material, obj
from . import puzzle_common as C
from .items import small_item

B, A, S = 0.0, 3.2, -3.2
# name, base of the mirror (on the wall), yaw (facing), its cross's place
MIRRORS = [("Espejo1", (23.5, A + 1.0, 0.14), 0, "Cruz1", (4.9, A + 0.75, 2.0)),
           ("Espejo2", (0.14, A + 1.0, 6.2), 90, "Cruz2", (11.2, S + 0.5, 0.6))]
CHEST = ((4.0, S, 11.45), 180)


# What a mirror says to its cross, one clip a use (the Spanish and the English takes).
VOICES = ["espejo_1", "espejo_2", "espejo_3"]
# The key hangs this far before the mirror's base (up, out from the wall), in the mirror's frame.
KEY_OFFSET = (0.0, 0.3, 0.55)
# The throw: out from the wall and a little up, tumbling forwards, in the mirror's frame.
THROW, SPIN = (0.0, 1.2, 2.6), (3.0, 0.0, 0.6)


def _turn(v, yaw):
    """`v` in the frame of an object turned by `yaw` degrees about the vertical."""
    a = math.radians(yaw)
    x, y, z = v
    return (round(x * math.cos(a) + z * math.sin(a), 4), y, round(-x * math.sin(a) + z * math.cos(a), 4))


def build(scene, plan):
    gold = material((0.85, 0.7, 0.3), gloss=0.9)
    for i, (name, base, yaw, cruz, cruz_at) in enumerate(MIRRORS):
        w, d, h = size("espejo")
        dx, dy, dz = _turn(KEY_OFFSET, yaw)
        # The key hangs free of the mirror, so that the throw leaves it where it was.
        llave = obj("Llave%d" % (i + 1), position=(base[0] + dx, base[1] + dy, base[2] + dz), active=False,
                    layer="Interactivo",
                    components=[box_collider((0.06, 0.14, 0.03)), {"type": "Rigidbody", "mass": 0.1, "isKinematic": True},
                                {"type": "PZ_2_Llave", "tipoDeSonido": "Metal", "posicionBrazo": [0.0, 0.0, 0.08],
                                 "rotacionBrazo": [0, 90, 0], "escalaBrazo": 1.0}],
                    children=[obj("Modelo", scale=(0.03, 0.12, 0.01), components=[
                        {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": gold}]),
                              obj("Ojo", position=(0, 0.07, 0), scale=(0.05, 0.05, 0.01), components=[
                        {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": gold}])])
        voz = obj("Voz", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 10,
                                      "outputAudioMixerGroup": "Juego/Voces"}])
        mirror = prop(name, "espejo", base, yaw, collider=False, layer="Interactivo", children=[voz])
        mirror["components"] += [box_collider((w, h, d + 0.02), (0, h / 2, 0)),
                                 {"type": "Rigidbody", "mass": 8, "isKinematic": True}]
        mirror["layer"] = "Interactivo"
        cross = small_item(cruz, (0.12, 0.02, 0.2), (0.2, 0.14, 0.08), cruz_at, yaw=30)
        cross["components"].append({"type": "PZ_2_Cruz", "tipoDeSonido": "Metal", "posicionBrazo": [0.0, 0.02, 0.1],
                                    "rotacionBrazo": [-80, 0, 0], "escalaBrazo": 1.0})
        mirror["components"].append({
            "type": "PZ_2_Espejo", "audioSource": scene.ref(voz), "cruz": scene.ref(cross), "llave": scene.ref(llave),
            "lanzar": list(_turn(THROW, yaw)), "rotar": list(_turn(SPIN, yaw)),
            "voces": ["generated/voz_es_%s_a" % v for v in VOICES],
            "vocesIngles": ["generated/voz_en_%s_a" % v for v in VOICES]})
        for n in (name, "Llave%d" % (i + 1), cruz):
            scene.claim(n, "puzzle 2")
        C.add(scene, 2, mirror, llave)
        C.add(scene, 2, cross)
        scene.reach_targets += [(name, base), (cruz, cruz_at)]
        scene.walkable_checks += [("object", name, base), ("item", cruz, cruz_at)]
    base, yaw = CHEST
    w, d, h = size("cofre")
    cabra = obj("Cabra", position=(0, 0.15, 0), active=False, layer="Interactivo",
                components=[box_collider((0.25, 0.25, 0.3)), {"type": "Rigidbody", "mass": 1.5, "isKinematic": True},
                            {"type": "PZ_2_Cabra", "tipoDeSonido": "SinSonido", "posicionBrazo": [0.0, 0.0, 0.16],
                             "rotacionBrazo": [0, 180, 0], "escalaBrazo": 0.8}],
                children=[obj("Modelo", scale=(0.2, 0.22, 0.28), components=[
                    {"type": "MeshFilter", "mesh": "sphere"},
                    {"type": "MeshRenderer", "material": material((0.75, 0.7, 0.62), gloss=0.2)}])]
                + [obj("Cuerno%d" % k, position=(0.06 * s, 0.12, -0.04), rotation=(-30, 0, 20 * s), scale=(0.03, 0.1, 0.03),
                       components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                   {"type": "MeshRenderer", "material": material((0.2, 0.17, 0.12))}])
                   for k, s in ((1, -1), (2, 1))])
    # The lid is a plank hinged on the chest's back edge; the gaze still meets the chest's own box.
    tapa = obj("Tapa", position=(0, h, -d / 2),
               children=[obj("Tabla", position=(0, 0.02, d / 2), scale=(w, 0.04, d),
                             components=[{"type": "MeshFilter", "mesh": "box"},
                                         {"type": "MeshRenderer", "material": material((0.3, 0.2, 0.12), gloss=0.3)}])])
    baul = prop("Baul", "cofre", base, yaw, layer="Interactivo", children=[tapa, cabra])
    baul["components"].append({"type": "PZ_2_Baul", "cabra": scene.ref(cabra), "tapa": scene.ref(tapa),
                               "_grados": -105, "_velocidad": 1.5})
    # The goat's head shows on the open chest, above its box, where the gaze meets it first.
    cabra["position"] = [0, h + 0.02, 0]
    for n in ("Baul", "Cabra"):
        scene.claim(n, "puzzle 2")
    C.add(scene, 2, baul)
    scene.reach_targets.append(("Baul", base))
    scene.walkable_checks.append(("object", "Baul", base))
    cabeza = obj("CabraPuerta", position=(0.33, 0.45, 0.06), active=False, scale=(0.2, 0.22, 0.2),
                 components=[{"type": "MeshFilter", "mesh": "sphere"},
                             {"type": "MeshRenderer", "material": material((0.75, 0.7, 0.62))}])
    C.cabinet(scene, 2, "PuertaPuzle2", [{"type": "PZ_2_Puerta", "cabra": scene.ref(cabeza)}],
              door_children=[cabeza])
