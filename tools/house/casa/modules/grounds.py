"""The grounds: the lawn round the house, the fence, trees, paths, and the buildings of the
garden (the shed, the grave, the bunker), with the moon over them."""
import math

from ..layout import FACADE, Rect, surface, tex
from ..props import prop
from ..scene import box, box_collider, light, material, obj
from .. import plan as P

SHED_AT, SHED_YAW = (-6.0, 0.0, 36.0), 180.0      # doorway facing the house (south)
GRAVE_AT = (8.0, 0.0, 36.0)
SARCOPHAGUS_AT = (15.0, 0.0, 37.0)
BUNKER = Rect(29.0, 27.0, 34.0, 32.0)
BUNKER_DOOR = (29.0, 29.0, 30.2)                 # on its west wall x = 29, z 29..30.2
LEVER_AT = (27.2, 0.0, 29.6)
TREES = [(-9, 10), (-8, 26), (-3, 42), (3, 29), (20, 41), (29, 41), (35, 20), (35, 8), (-9, 2.5), (31, 4),
         (5, -8), (22, -9), (-6, -6)]


def model(name, model_name, position, yaw=0.0, mat=None, collider=None, layer="Estatico", tag=None, scale=None,
          children=None, **kw):
    """A prop whose collider is given here as (size, center), or none."""
    o = prop(name, model_name, position, yaw, collider=False, tag=tag, scale=scale, children=children, mat=mat, **kw)
    if collider:
        size, center = collider
        o["components"].append(box_collider(size, center))
        o["layer"] = layer
    return o


def lawn(scene):
    g = Rect(*P.GROUNDS)
    f = Rect(-FACADE, -FACADE, 26 + FACADE, 18 + FACADE)
    parts = g.minus([f])
    for i, p in enumerate(parts):
        w, d = p.x1 - p.x0, p.z1 - p.z0
        scene.add("Jardin/Cesped", box("Cesped%d" % (i + 1), ((p.x0 + p.x1) / 2, -0.1, (p.z0 + p.z1) / 2), (w, 0.2, d),
                                       surface("cesped", color=(0.55, 0.65, 0.5), tile=3.0), tag="Suelo"))
    # Earth paths from the back door and the garden door to the buildings: flat, no collider.
    dirt = lambda w, d: surface("tierra", color=(0.6, 0.55, 0.5))
    for name, (x0, z0, x1, z1) in [("SendaTrasera", (-3.2, 3.9, -0.12, 5.1)), ("SendaOeste", (-4.2, 3.9, -3.0, 33.5)),
                                   ("SendaNorte", (-4.2, 32.5, 30.0, 33.5)), ("SendaJardin", (21.4, 18.12, 22.6, 33.5)),
                                   ("SendaBunker", (28.8, 28.9, 30.0, 33.5))]:
        w, d = x1 - x0, z1 - z0
        scene.add("Jardin/Sendas", box(name, ((x0 + x1) / 2, 0.004, (z0 + z1) / 2), (w, 0.008, d), dirt(w, d),
                                       collider=False))


def fence(scene):
    x0, z0, x1, z1 = P.FENCE
    runs = [("ValladoSurOeste", (x0, z0), (-FACADE, z0)), ("ValladoSurEste", (26 + FACADE, z0), (x1, z0)),
            ("ValladoOeste", (x0, z0), (x0, z1)), ("ValladoEste", (x1, z0), (x1, z1)),
            ("ValladoNorte", (x0, z1), (x1, z1))]
    for name, (ax, az), (bx, bz) in runs:
        length = math.hypot(bx - ax, bz - az)
        along_x = abs(bz - az) < 1e-6
        yaw = 0.0 if along_x else 90.0
        sections = max(1, int(round(length / 2.0)))
        step = length / sections
        kids = []
        for i in range(sections):
            t = (i + 0.5) * step
            px, pz = (ax + t, az) if along_x else (ax, az + t)
            kids.append(model("Valla%02d" % (i + 1), "valla", (px, 0, pz), yaw, scale=(step / 2.0, 1, 1)))
        cx, cz = (ax + bx) / 2, (az + bz) / 2
        size = (length, 1.6, 0.1) if along_x else (0.1, 1.6, length)
        scene.add("Jardin/Valla", obj(name, components=[box_collider(size, (cx, 0.8, cz))], layer="Estatico",
                                      children=kids))


def trees(scene):
    for i, (x, z) in enumerate(TREES):
        scene.add("Jardin/Arboles", model("Arbol%02d" % (i + 1), "arbol", (x, 0, z), yaw=(i * 47) % 360,
                                          collider=((0.5, 3.0, 0.5), (0, 1.5, 0))))


def shed(scene):
    """The shed: the model is an open shell; its walls collide through boxes tagged Cobertizo.
    The doorway (1.0 x 2.1, local +z face) is left open for the shed's door."""
    w, d, h = 3.0, 2.5, 2.6
    walls = [("ParedFondo", (0, h / 2, -d / 2 + 0.05), (w, h, 0.1)),
             ("ParedIzquierda", (-w / 2 + 0.05, h / 2, 0), (0.1, h, d)),
             ("ParedDerecha", (w / 2 - 0.05, h / 2, 0), (0.1, h, d)),
             ("FrenteIzquierda", (-1.0, h / 2, d / 2 - 0.05), (1.0, h, 0.1)),
             ("FrenteDerecha", (1.0, h / 2, d / 2 - 0.05), (1.0, h, 0.1)),
             ("FrenteDintel", (0, 2.35, d / 2 - 0.05), (1.0, 0.5, 0.1)),
             ("Techo", (0, h - 0.05, 0), (w, 0.1, d))]
    kids = [obj(n, position=c, components=[box_collider(s)], layer="Estatico", tag="Cobertizo") for n, c, s in walls]
    kids.append(box("Suelo", (0, 0.02, 0), (w - 0.2, 0.04, d - 0.2), surface("veta_madera", color=(0.4, 0.32, 0.26)),
                    tag="Suelo"))
    kids.append(light("Bombilla", (0, 2.2, 0), (1.0, 0.75, 0.45), 0.5, range_=3.5))
    scene.add("Jardin", model("Cobertizo", "cobertizo", SHED_AT, SHED_YAW, tag="Cobertizo", children=kids))


def grave(scene):
    stone = lambda w, h: surface("piedra", color=(0.6, 0.6, 0.62))
    x, y, z = GRAVE_AT
    # A stone kerb round the pit; the slab (a puzzle object) lies on top.
    kerb = [("BordeOeste", (x - 0.55, 0.15, z), (0.1, 0.3, 2.2)), ("BordeEste", (x + 0.55, 0.15, z), (0.1, 0.3, 2.2)),
            ("BordeSur", (x, 0.15, z - 1.05), (1.0, 0.3, 0.1)), ("BordeNorte", (x, 0.15, z + 1.05), (1.0, 0.3, 0.1))]
    scene.add("Jardin/Tumba", *[box(n, c, s, stone(max(s[0], s[2]), s[1])) for n, c, s in kerb])
    scene.add("Jardin/Tumba", box("Fosa", (x, 0.02, z), (1.0, 0.04, 2.0), surface("tierra"), tag="Suelo"),
              model("Lapida", "lapida", (x, 0, z + 1.3), 180, collider=((0.6, 0.9, 0.2), (0, 0.45, 0))))


def bunker(scene):
    b = BUNKER
    concrete = lambda u, v: surface("hormigon", color=(0.55, 0.56, 0.58))
    h, t = 2.6, 0.3
    dx, dz0, dz1 = BUNKER_DOOR
    w, d = b.x1 - b.x0, b.z1 - b.z0
    cx, cz = b.center()
    parts = [("ParedNorte", (cx, h / 2, b.z1 - t / 2), (w, h, t)),
             ("ParedSur", (cx, h / 2, b.z0 + t / 2), (w, h, t)),
             ("ParedEste", (b.x1 - t / 2, h / 2, cz), (t, h, d - 2 * t)),
             ("ParedOesteSur", (b.x0 + t / 2, h / 2, (b.z0 + t + dz0) / 2), (t, h, dz0 - b.z0 - t)),
             ("ParedOesteNorte", (b.x0 + t / 2, h / 2, (dz1 + b.z1 - t) / 2), (t, h, b.z1 - t - dz1)),
             ("Dintel", (b.x0 + t / 2, (P.DOOR_TOP + h) / 2, (dz0 + dz1) / 2), (t, h - P.DOOR_TOP, dz1 - dz0)),
             ("Techo", (cx, h + 0.1, cz), (w + 0.2, 0.2, d + 0.2))]
    scene.add("Jardin/Bunker", *[box(n, c, s, concrete(max(s[0], s[2]), s[1])) for n, c, s in parts])
    scene.add("Jardin/Bunker", box("Suelo", (cx, 0.02, cz), (w - 2 * t, 0.04, d - 2 * t), concrete(w, d), tag="Suelo"),
              light("Luz", (cx + 0.5, 2.2, cz), (0.7, 0.85, 0.7), 0.45, range_=4.5))


def moon(scene):
    # The moon stands high in the south-west, behind the house as one walks out into the yard, so
    # the fronts of the shed, the grave and the bunker that face the house catch its light; a faint
    # glow of the night sky from the other side keeps the back of the house from going black.
    scene.add("Jardin", light("Luna", (10, 30, 10), (0.5, 0.6, 0.9), 0.8, kind="Directional", rotation=(50, 20, 0)),
              light("CieloNocturno", (10, 30, 30), (0.4, 0.45, 0.7), 0.3, kind="Directional", rotation=(50, 200, 0)))
    # Old lamp posts along the garden paths: pools of light the way a player crosses the dark.
    pole = tex("metal", 0.2, 3.0, color=(0.2, 0.2, 0.22))
    for i, (x, z) in enumerate(((-3.0, 20.0), (-1.0, 33.8), (12.0, 34.2), (22.8, 27.0), (30.6, 34.0))):
        lamp = light("Luz", (0, 2.9, 0), (0.75, 0.8, 1.0), 2.2, range_=9)
        lamp["children"] = [obj("Farol", scale=(0.28, 0.3, 0.28), components=[
            {"type": "MeshFilter", "mesh": "sphere"}, {"type": "MeshRenderer", "material": material((0.85, 0.9, 1.0), shader="Unlit")}])]
        scene.add("Jardin/Farolas", obj("Farola%d" % (i + 1), position=(x, 0, z), layer="Estatico",
                                        components=[box_collider((0.2, 3.0, 0.2), (0, 1.5, 0), walkable=False)],
                                        children=[box("Poste", (0, 1.4, 0), (0.12, 2.8, 0.12), pole, collider=False), lamp]))
    # A lamp over the back door and one by the garden door, so the way out reads at night.
    scene.add("Jardin", light("FarolTrasero", (-0.8, 2.6, 4.5), (1.0, 0.7, 0.4), 0.7, range_=7))
    scene.add("Jardin", light("FarolJardin", (22.0, 2.6, 18.9), (1.0, 0.7, 0.4), 0.7, range_=7))
    # The porch lamp over the final door lights the front, which the moon leaves in shadow; a
    # lamp over the bunker's doorway shows its west wall from the yard.
    scene.add("Jardin", light("FarolEntrada", (12.6, 2.6, -0.9), (1.0, 0.72, 0.45), 0.9, range_=8))
    scene.add("Jardin/Bunker", light("FarolBunker", (BUNKER_DOOR[0] - 0.5, 2.4, (BUNKER_DOOR[1] + BUNKER_DOOR[2]) / 2),
                                     (1.0, 0.75, 0.5), 0.8, range_=6))


def build(scene, plan):
    lawn(scene)
    fence(scene)
    trees(scene)
    shed(scene)
    grave(scene)
    bunker(scene)
    moon(scene)
