"""Random-placement spots and the house's loose items.

Spots of the size groups lie inside a drawer or behind a cupboard door (one spot each, named by
that drawer or door); the battery's and the shed key's spots lie in the open grounds; clutter
spots stand on tables, shelves and floors near the doll's routes. The eighteen throwables (seven
bottles, seven vases, four plates) start on the first clutter spots, and the seven tapes in
drawers.
"""
from ..layout import tex
from ..scene import box_collider, material, obj, world_of

GROUND = 0.0

# Open spots in the grounds.
BATERIA = [("PosicionBateria1", (-8.5, GROUND, 20.0)), ("PosicionBateria2", (34.5, GROUND, 37.0))]
LLAVE_COBERTIZO = [("PosicionLlaveCobertizo1", (2.0, GROUND, 40.5)), ("PosicionLlaveCobertizo2", (30.0, GROUND, 19.5))]
# Clutter spots: on furniture tops and floors by the routes (y is the surface).
PARA_TIRAR = [
    (20.6, 0.9, 17.6), (22.3, 0.9, 17.6), (21.5, 0.75, 12.3), (21.5, 0.75, 13.3),   # kitchen counter and table
    (21.0, 0.75, 4.3), (22.0, 0.75, 4.8), (17.4, 0.9, 2.8),                          # dining table, sideboard
    (16.6, 0.9, 14.95), (12.2, 0.45, 14.6), (8.9, 0.0, 16.9),                         # hall
    (16.5, 0.0, 2.2), (9.2, 0.0, 4.6),                                               # vestibule floor
    (6.8, 0.0, 16.2), (2.0, 0.0, 10.5),                                              # cinema floor
    (12.0, 3.2 + 0.75, 2.4), (4.5, 3.2 + 0.75, 2.2), (4.5, 3.2 + 0.53, 13.5),          # upper tables
    (15.5, 3.2, 6.0), (25.6, 3.2 + 0.9, 1.5),                                          # landing, bedroom chest
    (10.5, -3.2 + 0.6, 0.6), (6.0, -3.2, 9.0), (12.0, -3.2, 6.0),                        # basement
]

THROWABLES = ([("Botella%d" % i, "botella") for i in range(1, 8)] + [("Jarron%d" % i, "jarron") for i in range(1, 8)] +
              [("Plato%d" % i, "plato") for i in range(1, 5)])
SHAPES = {  # cylinder scale, colour, alpha
    "botella": ((0.08, 0.13, 0.08), (0.25, 0.45, 0.3), 0.85),
    "jarron": ((0.2, 0.14, 0.2), (0.55, 0.35, 0.6), None),
    "plato": ((0.24, 0.012, 0.24), (0.9, 0.9, 0.86), None),
}


def pickup(name, shape, position, yaw=0.0, tag=None):
    """A pickup: its collider and a rigid body on the same object, on the gaze's layer. Kinematic
    until the item's own component takes over, so nothing falls or rolls before then."""
    scale, color, alpha = SHAPES[shape]
    h = scale[1] * 2
    return obj(name, position=position, rotation=(0, yaw, 0), layer="Interactivo", tag=tag,
               components=[box_collider((scale[0], h, scale[2]), (0, h / 2, 0)),
                           {"type": "Rigidbody", "mass": 0.4, "isKinematic": True}],
               children=[obj("Modelo", position=(0, h / 2, 0), scale=scale,
                             components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                         {"type": "MeshRenderer",
                                          "material": material(color, gloss=0.8, alpha=alpha)}])])


def small_item(name, dims, color, position, yaw=0.0, parent_yaw=0.0, tag=None, layer="Interactivo", comment=None):
    """A small boxy pickup (tape, phone, key...), its base at `position`."""
    w, h, d = dims
    return obj(name, position=position, rotation=(0, yaw, 0), layer=layer, tag=tag, comment=comment,
               components=[box_collider(dims, (0, h / 2, 0)), {"type": "Rigidbody", "mass": 0.2, "isKinematic": True}],
               children=[obj("Modelo", position=(0, h / 2, 0), scale=dims,
                             components=[{"type": "MeshFilter", "mesh": "box"},
                                         {"type": "MeshRenderer", "material": material(color, gloss=0.5)}])])


def build(scene, plan):
    scene.small_spots = []
    # ------------------------------------------------------------ spots in drawers (small things)
    for i, (dname, (drawer, world, yaw)) in enumerate(sorted(scene.drawers.items())):
        sname = "PosicionPequeña%02d" % (i + 1)
        local = (0, 0.05, 0)
        spot = scene.spot(sname, "TamañoPequeño", world_of(world, yaw, local))
        spot["position"] = list(local)
        drawer.setdefault("children", []).append(spot)
        scene.contains(dname, sname)
        scene.small_spots.append((sname, spot, world_of(world, yaw, local)))
    # ------------------------------------------------------------ spots behind cupboard doors
    counts = {"TamañoGrande": 0, "TamañoMuyGrande": 0}
    for name, (body, base, yaw, dims, door) in sorted(scene.cupboards.items()):
        group = "TamañoGrande" if name.startswith("Alacena") else "TamañoMuyGrande"
        counts[group] += 1
        sname = "Posicion%s%02d" % ("Grande" if group == "TamañoGrande" else "MuyGrande", counts[group])
        local = (0, 0.1, 0)
        spot = scene.spot(sname, group, world_of(base, yaw, local))
        spot["position"] = list(local)
        body["children"].append(spot)
        scene.contains(door, sname)
    # ------------------------------------------------------------ open spots
    for name, p in BATERIA:
        scene.add("Posiciones/Bateria", scene.spot(name, "Bateria", p, open_air=True))
    for name, p in LLAVE_COBERTIZO:
        scene.add("Posiciones/LlaveCobertizo", scene.spot(name, "LlaveCobertizo", p, open_air=True))
    clutter = []
    for i, p in enumerate(PARA_TIRAR):
        sname = "PosicionParaTirar%02d" % (i + 1)
        clutter.append((sname, p))
        scene.add("Posiciones/ParaTirar", scene.spot(sname, "ParaTirar", p, open_air=True))
    # ------------------------------------------------------------ the throwables, on the first clutter spots
    for (name, shape), (sname, p) in zip(THROWABLES, clutter):
        scene.claim(name, "a throwable")
        scene.add("Objetos/ParaTirar", pickup(name, shape, p, yaw=(len(name) * 37) % 180 - 90))
    # ------------------------------------------------------------ the tapes, one in each of the first drawers
    for i in range(7):
        sname, spot, world = scene.small_spots[i]
        name = "Casete%d" % (i + 1)
        scene.claim(name, "a tape")
        spot.setdefault("children", []).append(
            small_item(name, (0.1, 0.02, 0.065), (0.08, 0.08, 0.09), (0, 0, 0), comment="Tape %d of 7." % (i + 1)))
