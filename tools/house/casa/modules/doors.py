"""Doors and drawers: a leaf in every doorway of the plan, the shed's door, and the doors and
drawers of the chests, cupboards and wardrobes.

A door object sits on its hinge with local yaw 0 when closed (under a frame object that turns it
to the wall); an open door is turned 90 degrees into the room it swings into. Its collider is on
the door object, on the layer the gaze sees. Doors the doll never opens (blocked or locked) also
carry a carving navigation obstacle over their doorway, so paths go round them while they stay
shut; the doors' own colliders are kept out of the bake, so a door the doll opens walls off
nothing.
"""
from ..layout import tex
from ..props import prop, size
from ..scene import box, box_collider, obj, world_of
from . import furniture as F

# Doorways of the plan: swing side ('+' into the room on the positive side of the wall line,
# '-' the other), open at start, and what kind of door.
DOORWAYS = {
    "PuertaCocina": ("+", True, "madera"),
    "PuertaComedor": ("+", True, "madera"),
    "PuertaCine": ("-", True, "madera"),
    "PuertaLavadero": ("-", True, "madera"),
    "PuertaCocinaComedor": ("-", True, "madera"),
    "PuertaTrasera": ("+", True, "madera"),
    "PuertaHabitacion1": ("+", True, "madera"),
    "PuertaDormitorio": ("+", True, "madera"),
    "PuertaCuartoJuegos": ("-", True, "madera"),
    "PuertaEstudio": ("-", True, "madera"),
    "PuertaBiblioteca": ("-", True, "madera"),
    # The damaged garden door: blocked except at the hardest difficulties; its first child is the
    # planks nailed across it.
    "PuertaJardin": ("-", False, "malograda"),
    # The wire-mesh gate between the vestibule and the final door, opened by the lever.
    "PuertaTejido": ("+", False, "tejido"),
}
NAMES = {"PuertaJardin": "PuertaMalograda"}

LEAF_W, LEAF_H, LEAF_T = 0.9, 2.05, 0.05
# How far a drawer slides out of its chest (of its 0.45 m depth).
DRAWER_TRAVEL = 0.32


def leaf_components(width, height, thick, mat, mesh="puerta"):
    """The door's collider and look: the model scaled to the doorway, or a plain slab."""
    return [box_collider((width, height, thick), (width / 2, height / 2, 0))], \
        [obj("Hoja", position=(0, 0, 0), scale=(width / LEAF_W, height / LEAF_H, 1),
             components=[{"type": "MeshFilter", "mesh": "generated/puerta"},
                         {"type": "MeshRenderer", "material": mat}])] if mesh == "puerta" else \
        [obj("Hoja", position=(width / 2, height / 2, 0), scale=(width, height, thick),
             components=[{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": mat}])]


def door_component(open_yaw_deg, open_at_start=False, sound="Madera", enemy=True, **extra):
    """The door's behaviour: closed at local yaw 0, open at `open_yaw_deg` about its local y."""
    c = {"type": "IT_Puerta", "eje": "Y", "grados": abs(open_yaw_deg), "positivo": open_yaw_deg > 0,
         "abiertaPorDefecto": open_at_start, "tipoDeSonido": sound, "interaccionaConEnemigo": enemy}
    c.update(extra)
    return c


def open_yaw(axis, side):
    # The frame turns the leaf to run along the wall; these local turns swing it to one side.
    if axis == "x":
        return 90.0 if side == "+" else -90.0
    return -90.0 if side == "+" else 90.0


def doorway_door(scene, plan, o, side, is_open, kind):
    y = plan.storeys[o.storey]
    width = o.a1 - o.a0 - 0.04
    height = min(LEAF_H, o.top - 0.03)
    if o.axis == "x":
        hinge, frame_yaw = (o.coord, y, o.a0 + 0.02), -90.0
    else:
        hinge, frame_yaw = (o.a0 + 0.02, y, o.coord), 0.0
    name = NAMES.get(o.name, o.name)
    if kind == "tejido":
        mat = tex("metal", width, height, color=(0.35, 0.37, 0.4))
        cols, kids = leaf_components(width, height, 0.04, mat, mesh="box")
        kids[0]["components"][1]["material"]["color"].append(0.75)
    else:
        mat = tex("veta_madera", 1, 1, color=(0.62, 0.5, 0.4) if kind == "madera" else (0.42, 0.36, 0.3))
        mat["tiling"] = [1, 1]
        cols, kids = leaf_components(width, height, LEAF_T, mat)
    comps = list(cols)
    if kind == "malograda":
        # The planks: first child of the door, a solid piece the doll's paths go round.
        planks = obj("Tablones", layer="Estatico", children=[
            box("Tablon%d" % (i + 1), (width / 2, 0.5 + i * 0.6, 0.05), (width + 0.3, 0.15, 0.04),
                tex("veta_madera", width, 0.15, color=(0.45, 0.38, 0.3)), rotation=(0, 0, (-1) ** i * 12))
            for i in range(3)])
        kids.insert(0, planks)
    if not is_open:
        comps.append({"type": "NavMeshObstacle", "shape": "Box", "center": [width / 2, 1.0, 0],
                      "size": [width + 0.1, 2.0, 0.4], "carving": True})
    yaw = open_yaw(o.axis, side)
    puerta = door_component(yaw, open_at_start=is_open, sound="Tejido" if kind == "tejido" else "Madera")
    if kind == "malograda":
        # Nailed shut; the doll lifts the block at the hardest difficulties and then opens it.
        puerta["bloqueada"] = True
    if kind == "tejido":
        # Only the lever opens it.
        puerta.update({"bloqueada": True, "interaccionaConEnemigo": False})
    comps.append(puerta)
    if kind == "madera":
        # The plain wooden doors wear the door skin in use; the boarded and the wire-mesh ones keep
        # their own looks.
        comps.append({"type": "ES_ExtrasSkin", "tipoSkin": "Puerta"})
    door = obj(name, layer="Interactivo", tag="Puerta", components=comps, children=kids)
    scene.claim(name, "a door")
    scene.ref(door)
    scene.add("Puertas/%s" % o.storey, obj("Marco" + name, position=hinge, rotation=(0, frame_yaw, 0), children=[door]))
    scene.doors[name] = door
    return door


def shed_door(scene):
    from . import grounds as G
    # The shed's doorway is 1.0 wide in its +z face; the shed is turned to face the house.
    w, h = 0.96, 2.05
    hinge = world_of(G.SHED_AT, G.SHED_YAW, (-0.48, 0, 1.25))
    mat = tex("veta_madera", 1, 1, color=(0.5, 0.42, 0.34))
    mat["tiling"] = [1, 1]
    cols, kids = leaf_components(w, h, LEAF_T, mat)
    comps = cols + [{"type": "NavMeshObstacle", "shape": "Box", "center": [w / 2, 1.0, 0], "size": [w + 0.1, 2.0, 0.4],
                     "carving": True},
                    # It swings out of the shed; its key is wired by the items module.
                    door_component(-90.0, cerradaConLlave=True)]
    door = obj("PuertaCobertizo", layer="Interactivo", tag="Puerta", components=comps, children=kids,
               comment="Locked; the shed key opens it.")
    scene.claim("PuertaCobertizo", "a door")
    scene.ref(door)
    scene.add("Puertas/Jardin", obj("MarcoPuertaCobertizo", position=hinge, rotation=(0, G.SHED_YAW, 0), children=[door]))
    scene.doors["PuertaCobertizo"] = door


def drawers(scene):
    """Two drawers in the top row of every chest of drawers, proud of its front."""
    cw, cd, ch = size("cajon")
    _, d, _ = size("comoda")
    for name, base, yaw in F.COMODAS:
        comoda = find(scene, name)
        for i, dx in enumerate((-0.24, 0.24)):
            local = (dx, 0.64, d / 2 - cd / 2 + 0.03)
            dname = "Cajon%s%d" % (name.replace("Comoda", ""), i + 1)
            drawer = prop(dname, "cajon", local, 0, collider=False)
            drawer["layer"] = "Interactivo"
            # Only the front is solid: closed, it is all the gaze can meet; open, the gaze reaches
            # over it to what lies inside.
            drawer["components"] += [box_collider((cw, ch, 0.04), (0, ch / 2, cd / 2 - 0.02), walkable=False),
                                     {"type": "IT_Cajon", "eje": "Z", "recorrido": DRAWER_TRAVEL, "positivo": True}]
            scene.claim(dname, "a drawer")
            scene.ref(drawer)
            comoda.setdefault("children", []).append(drawer)
            scene.drawers[dname] = (drawer, world_of(base, yaw, local), yaw)


def cupboard_doors(scene):
    for group, dims in ((F.ALACENAS, F.ALACENA_SIZE), (F.ROPEROS, F.ROPERO_SIZE)):
        for name, base, yaw in group:
            w, d, h = dims
            body = find(scene, name)
            dname = "Puerta" + name
            mat = tex("veta_madera", w, h, color=(0.5, 0.36, 0.27))
            cols, kids = leaf_components(w - 0.04, h - 0.06, 0.03, mat, mesh="box")
            # The leaf runs from its hinge along +x and swings out towards the front (+z).
            door = obj(dname, position=(-w / 2 + 0.02, 0.03, d / 2 + 0.02), layer="Interactivo", tag="Puerta",
                       components=cols + [door_component(-100.0, enemy=False)], children=kids)
            hollow(body, dims)
            scene.claim(dname, "a cupboard door")
            scene.ref(door)
            body["children"].append(door)
            scene.doors[dname] = door
            scene.cupboards[name] = (body, base, yaw, dims, dname)


def hollow(body, dims):
    """Replaces a cupboard body's solid box by its back, sides, top and bottom (2 cm boards)."""
    w, d, h = dims
    t = 0.02
    boards = [((w, h, t), (0, h / 2, -d / 2 + t / 2)),                   # back
              ((t, h, d), (-w / 2 + t / 2, h / 2, 0)), ((t, h, d), (w / 2 - t / 2, h / 2, 0)),  # sides
              ((w, t, d), (0, h - t / 2, 0)), ((w, t, d), (0, t / 2, 0))]  # top, bottom
    body["components"] = [c for c in body["components"] if c["type"] != "BoxCollider"] + \
        [box_collider(size, center, walkable=False) for size, center in boards]
    # The look follows: the solid block and its dark front give way to the same boards.
    kids = body.get("children", [])
    cuerpo = next(c for c in kids if c["name"] == "Cuerpo")
    mat = next(c["material"] for c in cuerpo["components"] if c["type"] == "MeshRenderer")
    body["children"] = [obj("Tabla%d" % (i + 1), position=center, scale=size,
                            components=[{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": mat}])
                        for i, (size, center) in enumerate(boards)] + \
        [c for c in kids if c["name"] not in ("Cuerpo", "Frente")]


def find(scene, name):
    def walk(o):
        if o.get("name") == name:
            return o
        for c in o.get("children", []):
            r = walk(c)
            if r:
                return r
        return None
    for r in scene.roots:
        f = walk(r)
        if f:
            return f
    raise KeyError(name)


def build(scene, plan):
    scene.doors, scene.drawers, scene.cupboards = {}, {}, {}
    for o in plan.openings:
        if o.name in DOORWAYS:
            side, is_open, kind = DOORWAYS[o.name]
            doorway_door(scene, plan, o, side, is_open, kind)
    shed_door(scene)
    drawers(scene)
    cupboard_doors(scene)
