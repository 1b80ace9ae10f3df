"""The furniture of every room: static props that the walls, the doll's paths and the player go
round. Containers whose doors and drawers open (chests of drawers, cupboards, wardrobes) are
listed here by name; the doors module fits their doors and drawers, the items module their spots."""
from ..layout import tex
from ..props import prop, size
from ..scene import box, box_collider, light, material, obj

B, A, S = 0.0, 3.2, -3.2

# Chests of drawers: name, (x, y, z) of the base, yaw (the front faces +z turned by yaw).
COMODAS = [
    ("ComodaSala", (16.6, B, 14.5), -90),
    ("ComodaComedor", (17.4, B, 3.0), 90),
    ("ComodaCocina", (19.0, B, 17.6), 180),
    ("ComodaDormitorio", (25.6, A, 1.5), -90),
    ("ComodaJuegos", (0.4, A, 10.5), 90),
    ("ComodaLavadero", (7.6, B, 3.5), -90),
]
# Cupboards with one door (large things): name, base, yaw.
ALACENAS = [
    ("AlacenaCocina", (23.2, B, 17.65), 180),
    ("AlacenaRellano", (16.65, A, 16.0), -90),
    ("AlacenaSotano", (0.35, S, 7.0), 90),
]
ALACENA_SIZE = (0.9, 0.5, 0.9)
# Wardrobes with one door (the largest things).
ROPEROS = [
    ("RoperoComedor", (25.6, B, 1.6), -90),
    ("RoperoHabitacion1", (25.6, A, 16.6), -90),
]
ROPERO_SIZE = (1.2, 0.6, 2.0)


def mark_unwalkable(o):
    """Furniture is never stood on: a table's top would make an island of the walkable surface."""
    for c in o.get("components", []):
        if c["type"] == "BoxCollider":
            c["walkable"] = False
    for ch in o.get("children", []):
        mark_unwalkable(ch)


def wood(w, h, color=(0.6, 0.45, 0.33)):
    return tex("veta_madera", w, h, color=color)


def body(name, base, yaw, dims, color=(0.55, 0.4, 0.3)):
    """A plain wooden cupboard body (its door is fitted by the doors module)."""
    w, d, h = dims
    return obj(name, position=base, rotation=(0, yaw, 0), layer="Estatico",
               components=[{"type": "MeshFilter", "mesh": "box"},
                           {"type": "MeshRenderer", "material": wood(w, h, color)},
                           {"type": "BoxCollider", "size": [w, h, d], "center": [0, h / 2, 0], "walkable": False}],
               children=[box("Frente", (0, h / 2, d / 2 - 0.01), (w - 0.04, h - 0.04, 0.02), wood(w, h, (0.2, 0.14, 0.1)),
                             collider=False)])


def picture(name, center, along_x):
    """A framed picture on a wall: a dark frame and a dim canvas a little in front of it."""
    w, h = 0.8, 0.6
    frame = (w + 0.1, h + 0.1, 0.03) if along_x else (0.03, h + 0.1, w + 0.1)
    canvas = (w, h, 0.01) if along_x else (0.01, h, w)
    x, y, z = center
    nudge = (0, 0, -0.02) if along_x else ((0.02 if x < 12 else -0.02), 0, 0)
    return [box(name, center, frame, wood(1, 1, (0.25, 0.16, 0.1)), collider=False),
            box(name + "Lienzo", (x + nudge[0], y, z + nudge[2]), canvas, material((0.32, 0.28, 0.22), gloss=0.3),
                collider=False)]


def fix_body_scale(o, dims):
    # The unit box mesh is drawn at the body's size by a child, so the collider keeps metres.
    w, d, h = dims
    comps = o["components"]
    o["components"] = [c for c in comps if c["type"] == "BoxCollider"]
    o["children"].insert(0, obj("Cuerpo", position=(0, h / 2, 0), scale=(w, h, d),
                                components=[c for c in comps if c["type"] != "BoxCollider"]))
    return o


def cupboard(name, base, yaw, dims, color=(0.55, 0.4, 0.3)):
    return fix_body_scale(body(name, base, yaw, dims, color), dims)


def table_set(scene, group, name, center, yaw=0.0, chairs=4, table="mesa", scale=None):
    x, y, z = center
    # Only the top and the legs are solid, so a crouching player fits underneath.
    mesa = prop(name, table, center, yaw, scale=scale, collider=False, layer="Estatico")
    tw, td, th = size(table)
    grosor, pata = 0.05, 0.06
    mesa["components"].append(box_collider((tw, grosor, td), (0, th - grosor / 2, 0), walkable=False))
    for sx in (-1, 1):
        for sz in (-1, 1):
            mesa["components"].append(box_collider((pata, th - grosor, pata),
                                                    (sx * (tw / 2 - pata), (th - grosor) / 2, sz * (td / 2 - pata)),
                                                    walkable=False))
    scene.add(group, mesa)
    w, d, _ = size(table)
    if scale:
        w, d = w * scale[0], d * scale[2]
    spots = [(0, d / 2 + 0.35, 180), (0, -d / 2 - 0.35, 0), (w / 2 + 0.3, 0, -90), (-w / 2 - 0.3, 0, 90)]
    if chairs == 2:
        spots = spots[2:] + spots[:2]  # two chairs at the ends: the long sides stay open
    for i, (dx, dz, cy) in enumerate(spots[:chairs]):
        scene.add(group, prop("%sSilla%d" % (name, i + 1), "silla", (x + dx, y, z + dz), cy + yaw, collider=True))


def build(scene, plan):
    g = "Muebles"
    # ------------------------------------------------------------ main hall
    scene.add(g + "/SalaPrincipal",
              prop("Sofa", "sofa", (12.5, B, 16.9), 180),
              prop("EstanteriaSala", "estanteria", (8.3, B, 8.0), 90),
              prop("LamparaPie", "lampara", (10.2, B, 17.5), 0,
                   children=[light("Luz", (0, 1.45, 0), (1.0, 0.7, 0.4), 0.8, range_=5)]),
              prop("MesaCentro", "mesa", (12.5, B, 14.6), 0, scale=(0.7, 0.6, 0.6)))
    # ------------------------------------------------------------ kitchen
    k = g + "/Cocina"
    for i, x in enumerate((20.5, 21.4, 22.3)):
        scene.add(k, box("Encimera%d" % (i + 1), (x, B + 0.45, 17.6), (0.9, 0.9, 0.6), wood(0.9, 0.9, (0.7, 0.68, 0.62))))
    scene.add(k, box("Fregadero", (21.4, B + 0.92, 17.6), (0.6, 0.04, 0.45), tex("metal", 0.6, 0.45), collider=False),
              box("Nevera", (25.55, B + 0.95, 16.9), (0.7, 1.9, 0.7), tex("metal", 0.7, 1.9, color=(0.85, 0.86, 0.88))),
              prop("EstanteriaCocina", "estanteria", (25.7, B, 14.2), -90))
    table_set(scene, k, "MesaCocina", (21.5, B, 12.8), 90)
    # ------------------------------------------------------------ dining room
    d = g + "/Comedor"
    table_set(scene, d, "MesaComedor", (21.5, B, 4.5), 0)
    scene.add(d, prop("EstanteriaComedor", "estanteria", (25.7, B, 6.8), -90))
    # ------------------------------------------------------------ cinema
    c = g + "/Cine"
    pantalla = prop("Pantalla", "pantalla_cine", (4.0, B + 0.45, 8.2), 0)
    # The screen's face wears the cinema screen skin in use.
    pantalla["children"][0]["components"].append({"type": "ES_ExtrasSkin", "tipoSkin": "PantallaCine"})
    scene.add(c, pantalla,
              box("Escenario", (4.0, B + 0.2, 8.55), (5.0, 0.4, 0.7), tex("veta_madera", 5, 0.4, color=(0.25, 0.1, 0.1))))
    for r, z in enumerate((11.6, 12.9)):
        for i, x in enumerate((2.6, 3.3, 4.0, 4.7, 5.4)):
            scene.add(c, prop("Butaca%d%d" % (r + 1, i + 1), "butaca_cine", (x, B, z), 180))
    # ------------------------------------------------------------ utility room
    l = g + "/Lavadero"
    scene.add(l, box("Lavadora", (7.55, B + 0.45, 5.6), (0.6, 0.9, 0.6), tex("metal", 0.6, 0.9, color=(0.9, 0.9, 0.92))),
              box("Pila", (7.55, B + 0.45, 1.9), (0.6, 0.9, 0.9), tex("piedra", 0.9, 0.9)),
              prop("EstanteriaLavadero", "estanteria", (4.5, B, 7.7), 180))
    # ------------------------------------------------------------ vestibule
    scene.add(g + "/Vestibulo", prop("LamparaVestibulo", "lampara", (16.5, B, 4.5), 0))
    # ------------------------------------------------------------ upper floor
    scene.add(g + "/Rellano", prop("EstanteriaRellano", "estanteria", (12.5, A, 17.7), 180),
              prop("SillaRellano", "silla", (15.0, A, 17.5), 180))
    # The landing: a runner down its length, a console table and a lamp by the east wall, and
    # pictures, so the long hall upstairs reads lived in.
    r = g + "/Rellano"
    scene.add(r, box("Alfombra", (12.5, A + 0.006, 11.5), (2.4, 0.012, 11.0),
                     tex("moqueta", 2.4, 11.0, color=(0.55, 0.25, 0.22)), collider=False),
              prop("ConsolaRellano", "mesa", (16.6, A, 9.5), 90, scale=(0.9, 1, 0.45)),
              prop("LamparaRellano", "lampara", (16.55, A, 14.4), 0,
                   children=[light("Luz", (0, 1.45, 0), (1.0, 0.7, 0.4), 0.6, range_=4)]))
    for name, c, along_x in (("CuadroRellano1", (16.88, A + 1.6, 9.5), False), ("CuadroRellano2", (8.12, A + 1.6, 14.6), False),
                             ("CuadroRellano3", (10.0, A + 1.6, 17.88), True)):
        scene.add(r, *picture(name, c, along_x))
    # Room 1's bed stands on tall legs: the drone drives under it, the player cannot.
    cama = prop("CamaHabitacion1", "cama", (19.6, A, 16.9), 180, collider=False)
    cama["components"].append({"type": "BoxCollider", "size": [1.4, 0.3, 2.0], "center": [0, 0.4, 0], "walkable": False})
    cama["layer"] = "Estatico"
    scene.add(g + "/Habitacion1", cama,
              prop("ComodaArma", "comoda", (17.4, A, 12.0 + 2.3), 90),
              prop("LamparaHabitacion1", "lampara", (21.5, A, 17.5), 0))
    scene.add(g + "/Dormitorio", prop("EstanteriaDormitorio", "estanteria", (17.3, A, 3.0), 90))
    table_set(scene, g + "/Estudio", "Escritorio", (4.5, A, 2.2), 0, chairs=1, scale=(0.8, 1, 0.8))
    scene.add(g + "/Estudio", prop("EstanteriaEstudio", "estanteria", (7.7, A, 3.0), -90))
    scene.add(g + "/CuartoJuegos", prop("EstanteriaJuegos", "estanteria", (3.0, A, 17.7), 180),
              prop("MesaJuegos", "mesa", (4.5, A, 13.5), 0, scale=(0.6, 0.7, 0.7)))
    table_set(scene, g + "/Biblioteca", "MesaBiblioteca", (12.5, A, 2.4), 0, chairs=2, scale=(0.8, 1, 0.8))
    for i, x in enumerate((9.2, 10.3, 14.7, 15.8)):
        scene.add(g + "/Biblioteca", prop("EstanteriaBiblioteca%d" % (i + 1), "estanteria", (x, A, 0.3), 0))
    # ------------------------------------------------------------ basement
    s = g + "/Sotano"
    for i, (x, z) in enumerate(((13.6, 3.0), (13.6, 4.2), (13.6, 8.5))):
        scene.add(s, prop("EstanteriaSotano%d" % (i + 1), "estanteria", (x, S, z), -90))
    for i, (x, z, h) in enumerate(((10.5, 0.6, 0.6), (11.2, 0.6, 0.5), (10.8, 1.3, 0.45))):
        scene.add(s, box("Caja%d" % (i + 1), (x, S + h / 2, z), (0.6, h, 0.6), wood(0.6, h, (0.5, 0.4, 0.28))))
    scene.add(s, box("Caldera", (1.0, S + 1.0, 11.2), (1.2, 2.0, 1.0), tex("metal", 1.2, 2.0, color=(0.4, 0.38, 0.35))))
    # A workbench with a toolbox, an old sofa put away down here, more crates under the stair and
    # by the shelves, and pipes along the ceiling.
    scene.add(s, prop("BancoTrabajo", "mesa", (7.5, S, 11.6), 0, scale=(1.3, 1.15, 0.7)),
              box("CajaHerramientas", (7.0, S + 0.96, 11.6), (0.5, 0.2, 0.25), tex("metal", 0.5, 0.2, color=(0.6, 0.12, 0.1)),
                  collider=False),
              prop("SofaViejo", "sofa", (0.55, S, 4.0), 90, tint=(1.5, 1.5, 1.5)))
    for i, (x, z, h) in enumerate(((2.6, 0.75, 0.6), (3.3, 0.75, 0.45), (13.55, 6.3, 0.5))):
        scene.add(s, box("Caja%d" % (i + 4), (x, S + h / 2, z), (0.6, h, 0.6), wood(0.6, h, (0.5, 0.4, 0.28))))
    pipe = tex("metal", 1, 1, color=(0.3, 0.3, 0.32))
    scene.add(s, box("TuberiaNorte", (7.0, S + 2.55, 11.75), (13.0, 0.1, 0.1), pipe, collider=False),
              box("TuberiaOeste", (0.25, S + 2.45, 6.0), (0.1, 0.1, 11.0), pipe, collider=False))

    mark_unwalkable(scene.group(g))

    # ------------------------------------------------------------ containers (their doors and drawers come later)
    for name, base, yaw in COMODAS:
        room = plan.room_at(base[0], base[1], base[2])
        scene.add(g + "/" + (room.name if room else "Casa"), prop(name, "comoda", base, yaw))
    for name, base, yaw in ALACENAS:
        room = plan.room_at(base[0], base[1], base[2])
        scene.add(g + "/" + room.name, cupboard(name, base, yaw, ALACENA_SIZE))
    for name, base, yaw in ROPEROS:
        room = plan.room_at(base[0], base[1], base[2])
        scene.add(g + "/" + room.name, cupboard(name, base, yaw, ROPERO_SIZE, color=(0.45, 0.32, 0.24)))
