"""Puzzle 6, bone, grave and sarcophagus: the shed key turning in the air on its spot in the
grounds, the shovel inside the locked shed, the grave's slab with the bone under it, and the
sarcophagus with its lid.

The slab and the lid move to fixed places of their parents' space, so each has a parent laid out
for them: the slab's `Sepultura` puts its open place on the grass east of the kerb; the lid's
`Caja` is scaled so that its slide opens half the sarcophagus, its x running along the length;
`InteriorHueso` is the space the bone is laid in (scaled so the bone's placement keeps its
size)."""
from ..props import prop, size
from ..scene import box_collider, material, obj
from . import grounds as G
from . import items as I
from . import puzzle_common as C
from .items import small_item

# The slab's open place in its parent's space, and how far east of the grave it lies.
SLAB_OPEN = (0.4, -0.215, -0.824)
SLAB_SLIDE = 1.15
SLAB_TURN = 20.0
# The lid's places in the space of its parent, metres per unit of it.
LID_SHUT_X, LID_Y = 7.1, 3.69
LID_UNIT = 0.06
BONE_UNIT = 1 / 65.0


def build(scene, plan):
    name, spot = I.LLAVE_COBERTIZO[0]
    key_at = (spot[0], spot[1] + 0.9, spot[2])
    llave = small_item("LlaveCobertizo", (0.05, 0.12, 0.015), (0.75, 0.65, 0.3), key_at)
    pala_at = world_of_shed((0.9, 0.0, -0.7))
    pala = obj("Pala", position=pala_at, rotation=(0, 30, 0), layer="Interactivo",
               components=[box_collider((0.25, 1.2, 0.08), (0, 0.6, 0)), {"type": "Rigidbody", "mass": 1.2, "isKinematic": True},
                           {"type": "Pala_Para_Tumba", "VisibleParaMano": True, "tipoDeSonido": "Metal",
                            "posicionBrazo": [0.05, -0.35, 0.2], "rotacionBrazo": [-20, 0, 0], "escalaBrazo": 0.6}],
               children=[obj("Mango", position=(0, 0.75, 0), scale=(0.035, 0.45, 0.035), components=[
                   {"type": "MeshFilter", "mesh": "cylinder"},
                   {"type": "MeshRenderer", "material": material((0.45, 0.32, 0.2), texture="generated/veta_madera", tiling=(1, 1))}]),
                   obj("Hoja", position=(0, 0.15, 0), scale=(0.22, 0.3, 0.02), components=[
                       {"type": "MeshFilter", "mesh": "box"},
                       {"type": "MeshRenderer", "material": material((0.45, 0.45, 0.47), texture="generated/metal", tiling=(1, 1))}])])
    # The slab, in a parent placed so that its open place lies SLAB_SLIDE east of the grave.
    gx, gy, gz = G.GRAVE_AT
    w, d, h = size("tumba")
    cerrada = (SLAB_OPEN[0] - SLAB_SLIDE, 0.0, SLAB_OPEN[2])
    losa_y = 0.3 - h + 0.02
    tumba = prop("Tumba", "tumba", cerrada, 0, collider=False, layer="Interactivo")
    tumba["components"].append(box_collider((w, 0.06, d), (0, h - 0.03, 0)))
    tumba["components"].append({"type": "Tumba", "_grados": SLAB_TURN, "_velocidad": 1.0})
    sepultura = obj("Sepultura", position=(gx - cerrada[0], losa_y, gz - cerrada[2]), children=[tumba])
    hueso = obj("Hueso", position=(gx + 0.1, 0.06, gz - 0.2), rotation=(0, 35, 90), layer="Interactivo",
                components=[box_collider((0.06, 0.45, 0.06)), {"type": "Rigidbody", "mass": 0.3, "isKinematic": True},
                            {"type": "Hueso", "VisibleParaMano": True, "tipoDeSonido": "SinSonido",
                             "posicionBrazo": [0.0, -0.05, 0.15], "rotacionBrazo": [0, 0, 80], "escalaBrazo": 0.8}],
                children=[obj("Modelo", scale=(0.05, 0.22, 0.05), components=[
                    {"type": "MeshFilter", "mesh": "capsule"},
                    {"type": "MeshRenderer", "material": material((0.88, 0.85, 0.75), gloss=0.2)}])])
    scene.ref(hueso)
    # The sarcophagus: the body, the lid's parent and the lid, which carries the puzzle.
    sw, sd, sh = size("sarcofago")
    tapa_modelo = prop("Modelo", "sarcofago_tapa", (0, 0, 0), 90, collider=False)
    tapa = obj("Sarcofago", position=(LID_SHUT_X, LID_Y, 0), scale=[1 / LID_UNIT] * 3, layer="Interactivo",
               # Its collider in its own axes, which run along the parent's: the length first.
               components=[box_collider((sd + 0.03, 0.14, sw + 0.03), (0, 0.06, 0))],
               children=[tapa_modelo])
    caja = obj("Caja", position=(0, sh - LID_Y * LID_UNIT, -LID_SHUT_X * LID_UNIT), rotation=(0, -90, 0),
               scale=[LID_UNIT] * 3, children=[tapa])
    interior = obj("InteriorHueso", position=(0, 0.45, 0), scale=[BONE_UNIT] * 3)
    scene.ref(interior)
    tapa["components"].append({"type": "PZ_6_Sarcofago", "hueso": hueso["id"], "padreHueso": interior["id"]})
    sepulcro = prop("Sepulcro", "sarcofago", G.SARCOPHAGUS_AT, 0, collider=False,
                    children=[caja, interior, obj("Cuerpo", layer="Estatico", components=[box_collider((sw, sh, sd), (0, sh / 2, 0))])])
    for n in ("LlaveCobertizo", "Pala", "Tumba", "Hueso", "Sarcofago", "Sepultura", "Sepulcro"):
        scene.claim(n, "puzzle 6")
    C.add(scene, 6, llave, pala, sepultura, hueso, sepulcro)
    for n, p in (("LlaveCobertizo", spot), ("Pala", pala_at), ("Tumba", G.GRAVE_AT), ("Sarcofago", G.SARCOPHAGUS_AT)):
        scene.reach_targets.append((n, p))
        scene.walkable_checks.append(("object", n, p))


def world_of_shed(local):
    from ..scene import world_of
    return world_of(G.SHED_AT, G.SHED_YAW, local)
