"""Puzzle 4, the board: the spirit board on the library table (its face holds the planchette and
the eighteen marks named by one character each, and the four hidden board pieces), the four
loose pieces about the house, and the cabinet door with its three dials and sliding bolt."""
from ..scene import box_collider, material, obj, point
from . import puzzle_common as C
from .items import small_item

B, A, S = 0.0, 3.2, -3.2
BOARD = (12.5, A + 0.75, 2.4)
PIECES = [(12.9, B + 0.45, 14.6), (5.8, B, 16.2), (10.8, S + 0.45, 1.3), (4.2, A + 0.53, 13.3)]
MARKS = [("ABCDEF", 0.1), ("RSTUVW", 0.0), ("123456", -0.1)]


def build(scene, plan):
    wood = material((0.45, 0.3, 0.2), texture="generated/veta_madera", tiling=(1, 1), gloss=0.4)
    ink = material((0.1, 0.08, 0.06))
    cara_kids = [obj("Visor", position=(0, 0.012, 0), scale=(0.08, 0.01, 0.1), components=[
        {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": material((0.85, 0.8, 0.7))}])]
    for chars, z in MARKS:
        for i, ch in enumerate(chars):
            scene.claim(ch, "a mark of the spirit board")
            cara_kids.append(obj(ch, position=(-0.25 + i * 0.1, 0.006, z), scale=(0.04, 0.002, 0.04), components=[
                {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": ink}]))
    for i in range(4):
        cara_kids.append(obj("TrozoTablero%d" % (i + 1), active=False, position=(-0.22 + (i % 2) * 0.44, 0.004, -0.15 + (i // 2) * 0.3),
                             scale=(0.14, 0.006, 0.1), components=[
                                 {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wood}]))
    ouija = obj("Ouija", position=BOARD, layer="Interactivo",
                components=[box_collider((0.66, 0.03, 0.46), (0, 0.015, 0))],
                children=[obj("Tabla", position=(0, 0.01, 0), scale=(0.66, 0.02, 0.46), components=[
                    {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wood}]),
                    obj("Cara", position=(0, 0.02, 0), children=cara_kids)])
    scene.claim("Ouija", "puzzle 4")
    C.add(scene, 4, ouija)
    scene.reach_targets.append(("Ouija", BOARD))
    scene.walkable_checks.append(("object", "Ouija", BOARD))
    for i, at in enumerate(PIECES):
        name = "TrozoOuija%d" % (i + 1)
        scene.claim(name, "puzzle 4")
        C.add(scene, 4, small_item(name, (0.14, 0.01, 0.1), (0.45, 0.3, 0.2), at, yaw=i * 40))
        scene.reach_targets.append((name, at))
        scene.walkable_checks.append(("item", name, at))
    brass = material((0.7, 0.55, 0.25), gloss=0.9)
    dials = []
    for i in range(3):
        dials.append(obj("Marcador%d" % (i + 1), position=(0.2 + i * 0.12, 0.5, 0.04), layer="Interactivo",
                         components=[box_collider((0.08, 0.1, 0.06)),
                                     {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 8,
                                      "outputAudioMixerGroup": "Juego/Efectos"}],
                         children=[obj("Rueda", rotation=(0, 0, 90), scale=(0.1, 0.03, 0.1), components=[
                             {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": brass}])]))
        scene.claim("Marcador%d" % (i + 1), "puzzle 4")
    cierre = obj("Cerrojo", position=(0.6, 0.45, 0.04), scale=(0.12, 0.03, 0.03), components=[
        {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": brass}])
    C.cabinet(scene, 4, "PuertaPuzle4", [], door_children=dials + [cierre, point("PosicionFinalCerrojo", (0.75, 0.45, 0.04))])
