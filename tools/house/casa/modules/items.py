"""Random-placement spots and the house's loose items.

Spots of the size groups lie inside a drawer or behind a cupboard door (one spot each, named by
that drawer or door); the battery's and the shed key's spots lie in the open grounds; clutter
spots stand on tables, shelves and floors near the doll's routes. The eighteen throwables (seven
bottles, seven vases, four plates) are authored on the first clutter spots and take random ones
when the scene starts; the seven tapes lie in drawers. `finish` wires what spans modules: the
register of spots, the keys, the arm's poses and the scene's texts.
"""
from ..layout import tex
from ..scene import LayoutError, box_collider, material, obj, world_of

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

# How each kind of clutter lands (the sound and whether the doll hears it) and how the hand holds it:
# landing kind, local position, Euler angles and scale under the arm's hand.
KINDS = {
    "botella": ("Vidrio", (0.0, -0.13, 0.1), (0, 0, 0), 0.75),
    "jarron": ("Vidrio", (0.0, -0.14, 0.12), (0, 0, 0), 0.6),
    "plato": ("Metal", (0.0, 0.0, 0.14), (-70, 0, 0), 0.7),
}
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


def spot_component(group):
    return {"type": "OJ_Posicion", "grupo": group}


def pickup_component(kind, cls="OJ_ParaTirar", **extra):
    sound, pos, rot, scale = KINDS[kind]
    c = {"type": cls, "tipoDeSonido": sound, "posicionBrazo": list(pos), "rotacionBrazo": list(rot),
         "escalaBrazo": scale}
    c.update(extra)
    return c


def build(scene, plan):
    scene.small_spots = []
    # ------------------------------------------------------------ spots in drawers (small things)
    for i, (dname, (drawer, world, yaw)) in enumerate(sorted(scene.drawers.items())):
        sname = "PosicionPequeña%02d" % (i + 1)
        local = (0, 0.05, 0)
        spot = scene.spot(sname, "TamañoPequeño", world_of(world, yaw, local))
        spot["position"] = list(local)
        spot["components"] = [spot_component("TamañoPequeño")]
        scene.ref(spot)
        drawer.setdefault("children", []).append(spot)
        next(c for c in drawer["components"] if c["type"] == "IT_Cajon")["posicion"] = spot["id"]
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
        spot["components"] = [spot_component(group)]
        scene.ref(spot)
        body["children"].append(spot)
        next(c for c in scene.doors[door]["components"] if c["type"] == "IT_Puerta")["posicion"] = spot["id"]
        scene.contains(door, sname)
    # ------------------------------------------------------------ open spots
    for group, spots in (("Bateria", BATERIA), ("LlaveCobertizo", LLAVE_COBERTIZO)):
        for name, p in spots:
            spot = scene.spot(name, group, p, open_air=True)
            spot["components"] = [spot_component(group)]
            scene.add("Posiciones/" + group, spot)
    clutter = []
    for i, p in enumerate(PARA_TIRAR):
        sname = "PosicionParaTirar%02d" % (i + 1)
        clutter.append((sname, p))
        spot = scene.spot(sname, "ParaTirar", p, open_air=True)
        spot["components"] = [{"type": "OJ_Posicion_ParaTirar"}]
        scene.add("Posiciones/ParaTirar", spot)
    # ------------------------------------------------------------ the throwables, on the first clutter spots
    for (name, shape), (sname, p) in zip(THROWABLES, clutter):
        scene.claim(name, "a throwable")
        item = pickup(name, shape, p, yaw=(len(name) * 37) % 180 - 90)
        item["components"].append(pickup_component(shape))
        scene.ref(item)
        scene.add("Objetos/ParaTirar", item)
    # ------------------------------------------------------------ the tapes, one in each of the first drawers
    for i in range(7):
        sname, spot, world = scene.small_spots[i]
        name = "Casete%d" % (i + 1)
        scene.claim(name, "a tape")
        spot.setdefault("children", []).append(
            small_item(name, (0.1, 0.02, 0.065), (0.08, 0.08, 0.09), (0, 0, 0), comment="Tape %d of 7." % (i + 1)))


# ---------------------------------------------------------------------- after every module
# The scene-texts table: each reference of IdiomaEscenaJuego and the object it names, by the end
# of its path (the references whose objects the house does not hold yet are left out).
TEXT_OBJECTS = {
    "puertaCobertizoGO": "PuertaCobertizo", "puertaTejidoGO": "PuertaTejido", "laLlamadaPuertaGO": "PuertaPuzle1",
    "telefonoGO": "TelefonoObservar", "botonDiamanteGO": "BotonDiamante", "cajaFuerteGO": "puzle1/CajaFuerte",
    "invocacionPZ2puertaGO": "PuertaPuzle2", "espejo1": "Espejo1", "espejo2": "Espejo2", "llave1GO": "Llave1",
    "llave2GO": "Llave2", "cabezaCabraGO": "Cabra", "cofreTapaGO": "puzle2/Baul", "elDeseoPZ3puertaGO": "PuertaPuzle3",
    "maquinaPelucheGO": "puzle3/MaquinaPeluche", "ouijaPZ4puertaGO": "puzle4/Ouija",
    "candadoPZ5puertaGO": "PuertaPuzle5", "estucheArmaGO": "puzle5/CajaArma", "escopetaGO": "Escopeta",
    "sarcofagoGO": "Sepulcro/Caja/Sarcofago", "tumbaGO": "Sepultura/Tumba", "palaParaTumbaGO": "puzle6/Pala",
    "huesoFemurGO": "puzle6/Hueso", "llaveCobertizoGO": "puzle6/LlaveCobertizo", "llaveEstucheGO": "LlaveEstuche",
    "celular": "PosicionPequeña08/Celular", "cruz1": "Cruz1", "cruz2": "Cruz2", "dron": "puzle5/Dron",
    "bateriaGO": "Salida/Bateria", "palancaGO": "Salida/Palanca", "tapaBunker1GO": "TapaBunker1",
    "tapaBunker2GO": "TapaBunker2", "botonDeOro": "BotonDeOro", "conducto1": "Conducto1/Conducto1",
    "conducto2": "Conducto2/Conducto2", "puertaMalograda": "PuertaMalograda", "gorroVesko": "GorroVesko",
    "ventanaSotano": "VentanaSotanoCristal",
}
TEXT_OBJECTS.update({"maquina%dGO" % i: "puzle3/Maquina%d" % i for i in range(1, 5)})
TEXT_OBJECTS.update({"trozoOuija%dNGO" % i: "TrozoOuija%d" % i for i in range(1, 5)})
TEXT_OBJECTS.update({"casete%dGO" % i: "Casete%d" % i for i in range(1, 8)})
TEXT_OBJECTS.update({"botella%d" % i: "ParaTirar/Botella%d" % i for i in range(1, 8)})
TEXT_OBJECTS.update({"jarron%d" % i: "ParaTirar/Jarron%d" % i for i in range(1, 8)})
TEXT_OBJECTS.update({"plato%d" % i: "ParaTirar/Plato%d" % i for i in range(1, 5)})
TEXT_OBJECTS.update({"peluche%d" % i: "MaquinaPeluche/Peluche%d" % i for i in range(1, 4)})
TEXT_OBJECTS.update({"escondite%d" % i: "Escondites/Escondite%d" % i for i in range(1, 11)})
TEXT_OBJECTS.update({"cartucho%d" % i: "puzle5/Cartucho%d" % i for i in range(1, 6)})

# References of the texts table whose objects are only looked at.
LOOK_ONLY = {"telefonoGO", "tapaBunker2GO", "botonDeOro", "gorroVesko", "ventanaSotano"}

# Items of other parts that random placement scatters, and how the hand holds them: path, group,
# landing kind, pose (position, Euler angles, scale).
RANDOM_ITEMS = [
    ("puzle5/LlaveEstuche", "DR_Llave", "TamañoPequeño", "Metal", ((0.0, -0.02, 0.07), (0, 90, 0), 1.0), True),
    ("puzle6/LlaveCobertizo", "Llave_Cobertizo", "LlaveCobertizo", "Metal", ((0.0, -0.02, 0.07), (0, 90, 0), 1.0), False),
]


def walk(roots):
    """(path, object) of every object, depth first in scene order."""
    out = []

    def go(o, path):
        p = path + "/" + o["name"] if path else o["name"]
        out.append((p, o))
        for c in o.get("children", []):
            go(c, p)

    for r in roots:
        go(r, "")
    return out


def find_path(scene, suffix):
    hits = [o for p, o in walk(scene.roots) if p == suffix or p.endswith("/" + suffix)]
    if len(hits) != 1:
        raise LayoutError("the path '%s' names %d objects; it must name exactly one" % (suffix, len(hits)))
    return hits[0]


def component(o, kind):
    return next((c for c in o.get("components", []) if c["type"] == kind), None)


def look_only(scene):
    """The two look-only objects of the texts table that no other part builds: a hat left on the
    vestibule's floor and the basement window's pane."""
    scene.claim("GorroVesko", "a look-only hat")
    hat = obj("GorroVesko", position=(16.0, GROUND, 2.6), rotation=(0, 20, 0), layer="Interactivo",
              # It wears the hat skin in use: the skin's picture over a light felt.
              components=[box_collider((0.3, 0.16, 0.3), (0, 0.08, 0)), {"type": "IT_SoloObservar"},
                          {"type": "ES_ExtrasSkin", "tipoSkin": "Gorro"}],
              children=[obj("Copa", position=(0, 0.09, 0), scale=(0.2, 0.09, 0.2),
                            components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                        {"type": "MeshRenderer", "material": material((0.85, 0.82, 0.8))}]),
                        obj("Ala", position=(0, 0.01, 0), scale=(0.32, 0.01, 0.32),
                            components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                        {"type": "MeshRenderer", "material": material((0.85, 0.82, 0.8))}])])
    scene.add("Objetos/Observar", hat)
    from ..checks import Xf
    window = None
    for p, o in walk(scene.roots):
        if o["name"] == "VentanaSotano":
            window = p
    xf = Xf()
    node = None
    for part in window.split("/"):
        node = next(c for c in (scene.roots if node is None else node.get("children", [])) if c["name"] == part)
        xf = xf.child(node)
    col = component(node, "BoxCollider")
    size = col.get("size", [1, 1, 1]) if col else [1, 1, 1]
    scale = node.get("scale", [1, 1, 1])
    dims = [abs(size[i] * scale[i]) for i in range(3)]
    # A pane over the window, just on the room's side of its own box, for the gaze to meet.
    scene.claim("VentanaSotanoCristal", "the basement window's pane")
    pane = obj("VentanaSotanoCristal", position=xf.apply((0, 0, 0)), rotation=node.get("rotation"),
               layer="Interactivo",
               components=[box_collider([d + 0.04 for d in dims]), {"type": "IT_SoloObservar"}])
    scene.add("Objetos/Observar", pane)


def finish(scene, plan):
    look_only(scene)
    # Items of other parts that take a random spot.
    poses = {"OJ_ParaTirar": find_path(scene, "ParaTirar/Botella1")}
    for path, cls, group, sound, (pos, rot, scale), hidden in RANDOM_ITEMS:
        o = find_path(scene, path)
        if not component(o, cls):
            o.setdefault("components", []).append(
                {"type": cls, "VisibleParaMano": True, "tipoDeSonido": sound, "posicionBrazo": list(pos),
                 "rotacionBrazo": list(rot), "escalaBrazo": scale, "grupo": group, "posicionarseAleatoriamente": True,
                 "hacerHijo": hidden})
        poses.setdefault(cls, o)
    # The shed door's key.
    shed = component(scene.doors["PuertaCobertizo"], "IT_Puerta")
    shed["llave"] = scene.ref(find_path(scene, "puzle6/LlaveCobertizo"))
    # The register of spots, as its authoring step collects them: every spot in scene order, and
    # each in the list of its group. A spot that already holds an object of the scene is left out,
    # so nothing is put on top of it.
    lists = {"posiciones": [], "posiciones_tamaño_pequeño": [], "posiciones_tamaño_grande": [],
             "posiciones_tamaño_muy_grande": [], "posiciones_bateria": [], "posiciones_llave_cobertizo": [],
             "posiciones_para_tirar": []}
    field = {"TamañoPequeño": "posiciones_tamaño_pequeño", "TamañoGrande": "posiciones_tamaño_grande",
             "TamañoMuyGrande": "posiciones_tamaño_muy_grande", "Bateria": "posiciones_bateria",
             "LlaveCobertizo": "posiciones_llave_cobertizo"}
    for _, o in walk(scene.roots):
        if component(o, "OJ_Posicion_ParaTirar"):
            lists["posiciones_para_tirar"].append(scene.ref(o))
        c = component(o, "OJ_Posicion")
        if c:
            lists["posiciones"].append(scene.ref(o))
            if not o.get("children"):
                lists[field[c["grupo"]]].append(scene.ref(o))
    registro = obj("Contenido", components=[dict({"type": "OJ_Contenido"}, **lists)])
    scene.claim("Contenido", "the register of spots")
    scene.add("Posiciones", registro)
    # The arm holds each kind of pickup in the pose named after it: every kind in the house, the
    # puzzles' own included, or the arm hides itself and the item the moment one is taken.
    for _, o in walk(scene.roots):
        for c in o.get("components", []):
            if "posicionBrazo" in c:
                poses.setdefault(c["type"], o)
    jg = next(c for _, o in walk(scene.roots) for c in o.get("components", []) if c["type"] == "JG_Brazo")
    jg.setdefault("brazoElementosRepetidos", [])
    for cls, o in sorted(poses.items()):
        jg["brazoElementosRepetidos"].append({"nombrePosicionAnimacion": "Sostener_" + cls, "elemento": scene.ref(o)})
    # The scene's texts.
    textos = {"type": "IdiomaEscenaJuego", "resourceFile": "script", "defaultlanguage": "es"}
    for campo, path in TEXT_OBJECTS.items():
        o = find_path(scene, path)
        textos[campo] = scene.ref(o)
        # Look-only objects carry nothing but their texts.
        if campo in LOOK_ONLY and not component(o, "IT_SoloObservar"):
            o.setdefault("components", []).append({"type": "IT_SoloObservar"})
    scene.claim("IdiomaEscenaJuego", "the scene's texts")
    scene.add("Escena", obj("IdiomaEscenaJuego", components=[textos]))
    check_keys(scene)


def check_keys(scene):
    """A locked door without a key, a key that names no pickup, and a spot that two doors or
    drawers reveal are refused with the objects' names."""
    ids = {o.get("id"): o for _, o in walk(scene.roots) if o.get("id")}
    revealed = {}
    for p, o in walk(scene.roots):
        for c in o.get("components", []):
            if c["type"] in ("IT_Puerta", "IT_Cajon") and c.get("posicion"):
                revealed.setdefault(c["posicion"], []).append(p)
    for spot, by in revealed.items():
        if len(by) > 1:
            raise LayoutError("the spot '%s' is revealed by %d doors or drawers (%s)" % (spot, len(by), ", ".join(by)))
    for p, o in walk(scene.roots):
        c = component(o, "IT_Puerta")
        if not c:
            continue
        key = c.get("llave")
        if c.get("cerradaConLlave") and not key:
            raise LayoutError("the door '%s' is locked but names no key" % p)
        if key and (key not in ids or not any(k["type"].startswith(("IT_Recogible", "OJ_")) or "Llave" in k["type"]
                                               for k in ids[key].get("components", []))):
            raise LayoutError("the door '%s' names the key '%s', which is no pickup of the scene" % (p, key))
