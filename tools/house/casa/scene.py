"""Scene objects as the scene file holds them, and the helpers every module builds with.

An object is a plain dict in the scene file's shape. `Scene` hands out ids, keeps the names that
must be unique, and remembers the places the checks look at (spots, route points, containers).
"""
import re


class LayoutError(Exception):
    """A fault in the layout or in a module's objects; the message names the item."""


# Layers (names from assets/project.json) the navigation bake reads: floors, walls, furniture and
# stairs. Doors, pickups and triggers are on other layers, so a door the doll opens never walls a
# room off.
LAYER_NUMBERS = {"Default": 0, "UI": 5, "Jugador": 8, "Enemigo": 9, "Suelo": 10, "Interactivo": 11, "Nulo": 12,
                 "Estatico": 13, "Llave": 14, "ObjetoEnemigo": 15, "Puerta": 16, "Dron": 17, "Fantasma": 18,
                 "Escalera": 19, "ObjetoDeMaquina": 20, "Interactivo_C": 21, "Estatico_F": 22, "Hueso": 23,
                 "Candado": 24, "BloquearDron": 25, "Gato": 26, "Animal": 27, "Cobertizo": 28, "Murcielago": 29}
NAV_LAYERS = ["Suelo", "Estatico", "Escalera", "Estatico_F"]


def layer_mask(names):
    m = 0
    for n in names:
        m |= 1 << LAYER_NUMBERS[n]
    return m


def r3(v):
    """Rounds a vector so the output does not change with floating-point noise."""
    return [round(float(x), 4) + 0.0 for x in v]


def material(color=(1, 1, 1), texture=None, tiling=None, gloss=None, emission=None, two_sided=False, alpha=None,
             shader="Standard"):
    m = {"shader": shader, "color": r3(list(color) + ([alpha] if alpha is not None else []))}
    if texture:
        m["texture"] = texture
        if tiling:
            # Tiling in quarter steps: renderers whose materials match draw together.
            m["tiling"] = [max(0.25, round(t * 4) / 4) for t in tiling]
    if gloss is not None:
        m["floats"] = [{"name": "_Glossiness", "value": gloss}]
    if emission is not None:
        m["colors"] = [{"name": "_EmissionColor", "value": r3(emission)}]
    if two_sided:
        m["twoSided"] = True
    return m


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, tag=None, layer=None,
        active=True, id=None, comment=None):
    o = {"name": name}
    if id:
        o["id"] = id
    if tag:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = r3(position)
    if rotation is not None and any(abs(a) > 1e-9 for a in rotation):
        o["rotation"] = r3(rotation)
    if scale is not None:
        o["scale"] = r3(scale)
    if comment:
        o["comment"] = comment
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def box_collider(size=(1, 1, 1), center=None, trigger=False, walkable=None):
    c = {"type": "BoxCollider", "size": r3(size)}
    if center is not None:
        c["center"] = r3(center)
    if trigger:
        c["isTrigger"] = True
    if walkable is False:
        c["walkable"] = False
    return c


def mesh(mesh_name, mat):
    return [{"type": "MeshFilter", "mesh": mesh_name}, {"type": "MeshRenderer", "material": mat}]


def box(name, center, size, mat, collider=True, layer="Estatico", tag=None, rotation=None, walkable=None, **kw):
    """A unit box scaled to `size` (metres) at `center`; its collider is the box itself."""
    comps = mesh("box", mat) if mat is not None else []
    if collider:
        comps.append(box_collider(walkable=walkable))
    return obj(name, position=center, rotation=rotation, scale=size, components=comps,
               layer=layer if (collider or layer != "Estatico") else None, tag=tag, **kw)


def trigger(name, center, size, tag=None, layer=None, rotation=None, **kw):
    """An invisible trigger volume."""
    return obj(name, position=center, rotation=rotation, components=[box_collider(size, trigger=True)], tag=tag,
               layer=layer, **kw)


def point(name, position, rotation=None, **kw):
    """An empty marker object (route points, spots, destinations)."""
    return obj(name, position=position, rotation=rotation, **kw)


def light(name, position, color=(1.0, 0.8, 0.55), intensity=1.0, range_=6.0, kind="Point", rotation=None,
          spot_angle=None):
    l = {"type": "Light", "lightType": kind, "color": r3(color), "intensity": intensity}
    if kind != "Directional":
        l["range"] = range_
    if spot_angle:
        l["spotAngle"] = spot_angle
    return obj(name, position=position, rotation=rotation, components=[l])


class Scene:
    """The scene being built. Modules add objects under named groups, and register what the
    checks need: unique names, spots and their containers, route sets."""

    def __init__(self, name):
        self.name = name
        self.roots = []
        self.groups = {}
        self.templates = []
        self.settings = {}
        self._ids = set()
        self.unique_names = {}    # name -> where it was made
        self.spots = []           # dicts: name, group, position, open (bool), obj
        self.containers = []      # (container name, spot name)
        self.route_sets = {}      # set name -> [(point name, position)]
        # (what, name, position): a "route point", "point" or "zone" must stand on the walkable
        # surface; a "spot" or "item" lies on a surface, in nothing solid, within reach of it;
        # an "object" (furniture-like) or "hidden spot" only within reach.
        self.walkable_checks = []
        self.reach_targets = []   # (name, position): the start must reach each

    # ------------------------------------------------------------ ids and names
    def new_id(self, hint):
        base = re.sub(r"[^0-9A-Za-z_]", "_", hint) or "obj"
        base = base[0].lower() + base[1:]
        i, cand = 1, base
        while cand in self._ids:
            i += 1
            cand = "%s_%d" % (base, i)
        self._ids.add(cand)
        return cand

    def ref(self, o):
        """Gives an object an id (once) and returns it, for fields that name the object."""
        if "id" not in o:
            o["id"] = self.new_id(o["name"])
        return o["id"]

    def claim(self, name, where):
        """Registers a name that must occur once in the scene."""
        if name in self.unique_names:
            raise LayoutError("the name '%s' is used twice: by %s and by %s" % (name, self.unique_names[name], where))
        self.unique_names[name] = where

    # ------------------------------------------------------------ groups
    def group(self, path):
        """The object at a path of group names under the root ("Casa/PlantaBaja"), made on first use."""
        if path in self.groups:
            return self.groups[path]
        parts = path.split("/")
        g = obj(parts[-1])
        if len(parts) == 1:
            self.roots.append(g)
        else:
            self.group("/".join(parts[:-1])).setdefault("children", []).append(g)
        self.groups[path] = g
        return g

    def add(self, path, *objects):
        g = self.group(path)
        g.setdefault("children", []).extend(objects)
        return objects[0] if len(objects) == 1 else objects

    def add_root(self, o):
        self.roots.append(o)
        return o

    # ------------------------------------------------------------ what the checks read
    def spot(self, name, group, position, open_air=False):
        """A random-placement spot. Spots of the size groups are hidden inside a container (a
        door or a drawer names them); Bateria, LlaveCobertizo and clutter spots lie in the open."""
        self.claim(name, "a spot")
        self.spots.append({"name": name, "group": group, "position": r3(position), "open": open_air})
        self.walkable_checks.append(("spot" if open_air else "hidden spot", name, position))
        return point(name, position)

    def contains(self, container, spot_name):
        self.containers.append((container, spot_name))

    def route(self, set_name, points):
        self.route_sets[set_name] = [(n, r3(p)) for n, p in points]
        for n, p in points:
            self.walkable_checks.append(("route point", "%s/%s" % (set_name, n), p))

    def to_json(self):
        s = {"name": self.name, "settings": self.settings, "objects": self.roots}
        if self.templates:
            s["templates"] = self.templates
        return s


def yaw_apply(yaw, local):
    """A local offset turned by `yaw` degrees about the vertical (the scene's rotation)."""
    import math
    a = math.radians(yaw)
    x, y, z = local
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def world_of(base, yaw, local):
    d = yaw_apply(yaw, local)
    return (base[0] + d[0], base[1] + d[1], base[2] + d[2])
