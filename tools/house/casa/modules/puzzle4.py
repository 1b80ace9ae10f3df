"""Puzzle 4, the board: the spirit board on the library table (its face holds the planchette and
the eighteen marks named by one character each, and the four hidden board pieces), the four
loose pieces about the house, and the cabinet door with its three dials and sliding bolt. Each
mark and each face of a dial shows its character from the glyph sheet `generated/glifos_ouija`
(8 x 8 cells, the characters of GLYPHS in order, row by row from the top)."""
import math

from ..scene import box_collider, material, obj, point
from . import puzzle_common as C
from .items import small_item

B, A, S = 0.0, 3.2, -3.2
BOARD = (12.5, A + 0.79, 2.4)
PIECES = [(12.9, B + 0.45, 14.6), (5.8, B, 16.2), (10.8, S + 0.45, 1.3), (4.2, A + 0.53, 13.3)]
MARKS = [("ABCDEF", 0.1), ("RSTUVW", 0.0), ("123456", -0.1)]
GLYPHS = "ABCDEFRSTUVW123456"
DIAL_TYPES = ["Letra1", "Letra2", "Numero"]


def glyph(ch, color=(0.92, 0.86, 0.7)):
    """A material showing one character of the glyph sheet."""
    i = GLYPHS.index(ch)
    m = material(color, texture="generated/glifos_ouija")
    # The box's faces map u against the way the player reads them: the cell is read right to left.
    m["tiling"] = [-0.125, 0.125]
    m["offset"] = [(i % 8 + 1) * 0.125, 1 - (i // 8 + 1) * 0.125]
    return m


def build(scene, plan):
    wood = material((0.45, 0.3, 0.2), texture="generated/veta_madera", tiling=(1, 1), gloss=0.4)
    visor = obj("Visor", position=(0, 0.012, 0.2), scale=(0.08, 0.01, 0.1), components=[
        {"type": "MeshFilter", "mesh": "cylinder"},
        {"type": "MeshRenderer", "material": material((0.85, 0.8, 0.7), alpha=0.55)}])
    scene.ref(visor)
    cara_kids = [visor]
    marks = []
    for chars, z in MARKS:
        row = []
        for i, ch in enumerate(chars):
            scene.claim(ch, "a mark of the spirit board")
            mark = obj(ch, position=(-0.25 + i * 0.1, 0.006, z), scale=(0.07, 0.002, 0.07), components=[
                {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": glyph(ch)}])
            row.append(scene.ref(mark))
            cara_kids.append(mark)
        marks.append(row)
    tablero = []
    for i in range(4):
        t = obj("TrozoTablero%d" % (i + 1), active=False, position=(-0.22 + (i % 2) * 0.44, 0.004, -0.15 + (i // 2) * 0.3),
                scale=(0.14, 0.006, 0.1), components=[
                    {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wood}])
        tablero.append(scene.ref(t))
        cara_kids.append(t)
    ouija = obj("Ouija", position=BOARD, layer="Interactivo",
                components=[box_collider((0.66, 0.03, 0.46), (0, 0.015, 0))],
                children=[obj("Tabla", position=(0, 0.01, 0), scale=(0.66, 0.02, 0.46), components=[
                    {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wood}]),
                    obj("Cara", position=(0, 0.02, 0), children=cara_kids)])
    scene.claim("Ouija", "puzzle 4")
    C.add(scene, 4, ouija)
    scene.reach_targets.append(("Ouija", BOARD))
    scene.walkable_checks.append(("object", "Ouija", BOARD))
    pieces = []
    for i, at in enumerate(PIECES):
        name = "TrozoOuija%d" % (i + 1)
        scene.claim(name, "puzzle 4")
        piece = small_item(name, (0.14, 0.01, 0.1), (0.45, 0.3, 0.2), at, yaw=i * 40)
        piece["components"].append({"type": "PZ_4_TrozoOuija", "VisibleParaMano": True, "tipoDeSonido": "SinSonido",
                                    "posicionBrazo": [0.0, -0.02, 0.12], "rotacionBrazo": [60, 0, 0],
                                    "escalaBrazo": 1.0})
        pieces.append(scene.ref(piece))
        C.add(scene, 4, piece)
        scene.reach_targets.append((name, at))
        scene.walkable_checks.append(("item", name, at))
    brass = material((0.7, 0.55, 0.25), gloss=0.9)
    dials = []
    for i in range(3):
        chars = MARKS[i][0]
        # The first dial nearest the bolt, so the three read left to right as the board spells them.
        # Six faces round the wheel, each turned a sixth of a turn back from the last, so a turn of
        # the dial by 60 degrees about its x brings the next character to the front (+z).
        faces = []
        for k, ch in enumerate(chars):
            a = math.radians(-60 * k)
            faces.append(obj("Cara" + ch, position=(0, -0.052 * math.sin(a), 0.052 * math.cos(a)),
                             rotation=(-60 * k, 0, 0), scale=(0.045, 0.05, 0.004),
                             components=[{"type": "MeshFilter", "mesh": "box"},
                                         {"type": "MeshRenderer", "material": glyph(ch, (0.95, 0.8, 0.5))}]))
        dial = obj("Marcador%d" % (i + 1), position=(0.44 - i * 0.12, 0.5, 0.08), layer="Interactivo",
                   components=[box_collider((0.08, 0.12, 0.12)),
                               {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 8, "loop": True,
                                "outputAudioMixerGroup": "Juego/Efectos"}],
                   children=[obj("Rueda", rotation=(0, 0, 90), scale=(0.1, 0.05, 0.1), components=[
                       {"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": brass}])] + faces)
        scene.ref(dial)
        dial["components"].append({"type": "PZ_4_Marcador", "tipo": DIAL_TYPES[i], "audioSource": dial["id"]})
        scene.claim("Marcador%d" % (i + 1), "puzzle 4")
        dials.append(dial)
    cierre = obj("Cerrojo", position=(0.6, 0.45, 0.04), scale=(0.12, 0.03, 0.03), components=[
        {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": brass}])
    scene.ref(cierre)
    door, _ = C.cabinet(scene, 4, "PuertaPuzle4", [], door_children=dials + [cierre, point("PosicionFinalCerrojo", (0.75, 0.45, 0.04))])
    door["components"].append({"type": "PZ_4_Puerta", "marcador1": dials[0]["id"], "marcador2": dials[1]["id"],
                               "marcador3": dials[2]["id"], "marcador": cierre["id"],
                               "posicionFinalMarcador": [0.75, 0.45, 0.04]})
    for d in dials:
        next(c for c in d["components"] if c["type"] == "PZ_4_Marcador")["puerta"] = door["id"]
    ouija["components"].append({"type": "PZ_4_Ouija", "trozosScript": pieces, "trozosTablero": tablero,
                                "visorOuija": visor["id"], "letras_1": marks[0], "letras_2": marks[1],
                                "numeros": marks[2], "tiempoMovimiento": 1.2, "tiempoSobreLetra": 1.0,
                                "puerta": door["id"]})
