"""Puzzle 6, bone, grave and sarcophagus: the shed key turning in the air on its spot in the
grounds, the shovel inside the locked shed, the grave's slab with the bone under it, and the
sarcophagus with its lid."""
from ..props import prop, size
from ..scene import box_collider, material, obj, world_of
from . import grounds as G
from . import items as I
from . import puzzle_common as C
from .items import small_item


def build(scene, plan):
    name, spot = I.LLAVE_COBERTIZO[0]
    key_at = (spot[0], spot[1] + 0.9, spot[2])
    llave = small_item("LlaveCobertizo", (0.05, 0.12, 0.015), (0.75, 0.65, 0.3), key_at)
    pala_at = world_of(G.SHED_AT, G.SHED_YAW, (0.9, 0.0, -0.7))
    pala = obj("Pala", position=pala_at, rotation=(0, 30, 0), layer="Interactivo",
               components=[box_collider((0.25, 1.2, 0.08), (0, 0.6, 0)), {"type": "Rigidbody", "isKinematic": True}],
               children=[obj("Mango", position=(0, 0.75, 0), scale=(0.035, 0.45, 0.035), components=[
                   {"type": "MeshFilter", "mesh": "cylinder"},
                   {"type": "MeshRenderer", "material": material((0.45, 0.32, 0.2), texture="generated/veta_madera", tiling=(1, 1))}]),
                   obj("Hoja", position=(0, 0.15, 0), scale=(0.22, 0.3, 0.02), components=[
                       {"type": "MeshFilter", "mesh": "box"},
                       {"type": "MeshRenderer", "material": material((0.45, 0.45, 0.47), texture="generated/metal", tiling=(1, 1))}])])
    gx, gy, gz = G.GRAVE_AT
    w, d, h = size("tumba")
    tumba = prop("Tumba", "tumba", (gx, 0.3 - h + 0.02, gz), 0, collider=False, layer="Interactivo")
    tumba["components"].append(box_collider((w, 0.06, d), (0, h - 0.03, 0)))
    tumba["layer"] = "Interactivo"
    hueso = obj("Hueso", position=(gx + 0.1, 0.06, gz - 0.2), rotation=(0, 35, 90), layer="Interactivo",
                components=[box_collider((0.06, 0.45, 0.06)), {"type": "Rigidbody", "isKinematic": True}],
                children=[obj("Modelo", scale=(0.05, 0.22, 0.05), components=[
                    {"type": "MeshFilter", "mesh": "capsule"},
                    {"type": "MeshRenderer", "material": material((0.88, 0.85, 0.75), gloss=0.2)}])])
    sw, sd, sh = size("sarcofago")
    tapa = prop("Tapa", "sarcofago_tapa", (0, sh, 0), 0, collider=False)
    sarcofago = prop("Sarcofago", "sarcofago", G.SARCOPHAGUS_AT, 0, collider=False, layer="Interactivo",
                     children=[tapa, obj("Cuerpo", layer="Estatico", components=[box_collider((sw, sh, sd), (0, sh / 2, 0))])])
    sarcofago["components"].append(box_collider((sw + 0.03, sh + 0.14, sd + 0.03), (0, (sh + 0.12) / 2, 0)))
    sarcofago["layer"] = "Interactivo"
    for n in ("LlaveCobertizo", "Pala", "Tumba", "Hueso", "Sarcofago"):
        scene.claim(n, "puzzle 6")
    C.add(scene, 6, llave, pala, tumba, hueso, sarcofago)
    for n, p in (("LlaveCobertizo", spot), ("Pala", pala_at), ("Tumba", G.GRAVE_AT), ("Sarcofago", G.SARCOPHAGUS_AT)):
        scene.reach_targets.append((n, p))
        scene.walkable_checks.append(("object", n, p))
