"""The builder's refusals: overlapping rooms, a spot or route point that does not stand on the
walkable surface, a short route set, a hidden spot no door or drawer names, a name used twice.

The walkable test is the builder's own estimate of the navigation mesh: a floor of a static box
within 0.3 m below the point, and no static box within the agent's radius and height around it.
The game's bake is checked for real by the navigation test (tests/game/house/).
"""
import math

from .scene import LAYER_NUMBERS, LayoutError, NAV_LAYERS

AGENT_RADIUS = 0.3
AGENT_HEIGHT = 1.6
MIN_ROUTE_POINTS = 5
HIDDEN_GROUPS = ("TamañoPequeño", "TamañoGrande", "TamañoMuyGrande")


def _euler_matrix(rot):
    # Scene rotation: roll about Z, then pitch about X, then yaw about Y (R = Ry * Rx * Rz).
    x, y, z = [math.radians(a) for a in rot]
    cx, sx, cy, sy, cz, sz = math.cos(x), math.sin(x), math.cos(y), math.sin(y), math.cos(z), math.sin(z)
    rz = [[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]]
    rx = [[1, 0, 0], [0, cx, -sx], [0, sx, cx]]
    ry = [[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]]
    return _mul(ry, _mul(rx, rz))


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


class Xf:
    """An affine transform: world = M * local + t (M holds rotation and scale)."""

    def __init__(self, m=None, t=(0, 0, 0)):
        self.m = m or [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        self.t = list(t)

    def apply(self, p):
        return [sum(self.m[i][k] * p[k] for k in range(3)) + self.t[i] for i in range(3)]

    def child(self, o):
        r = _euler_matrix(o.get("rotation", (0, 0, 0)))
        s = o.get("scale", (1, 1, 1))
        local = [[r[i][j] * s[j] for j in range(3)] for i in range(3)]
        m = _mul(self.m, local)
        t = self.apply(o.get("position", (0, 0, 0)))
        return Xf(m, t)


def static_boxes(roots):
    """World bounds (min, max) of every solid box collider on a layer the bake reads."""
    nav = {LAYER_NUMBERS[n] for n in NAV_LAYERS}
    out = []

    def walk(o, xf, active):
        if o.get("active", True) is False:
            active = False
        x = xf.child(o)
        layer = LAYER_NUMBERS.get(o.get("layer", "Default"), 0)
        if active and layer in nav:
            for c in o.get("components", []):
                if c["type"] == "BoxCollider" and not c.get("isTrigger") and c.get("enabled", True):
                    size, center = c.get("size", (1, 1, 1)), c.get("center", (0, 0, 0))
                    pts = [x.apply([center[0] + sx * size[0] / 2, center[1] + sy * size[1] / 2,
                                    center[2] + sz * size[2] / 2]) for sx in (-1, 1) for sy in (-1, 1) for sz in (-1, 1)]
                    lo = [min(p[i] for p in pts) for i in range(3)]
                    hi = [max(p[i] for p in pts) for i in range(3)]
                    out.append((lo, hi, o["name"], c.get("walkable", True)))
        for ch in o.get("children", []):
            walk(ch, x, active)

    for r in roots:
        walk(r, Xf(), True)
    return out


def stands_on_walkable(boxes, p):
    """None when an agent can stand at p; otherwise why not."""
    x, y, z = p
    floor = None
    for lo, hi, name, walkable in boxes:
        if walkable and lo[0] <= x <= hi[0] and lo[2] <= z <= hi[2] and y - 0.3 <= hi[1] <= y + 0.3:
            floor = name
    if floor is None:
        return "there is no floor under it"
    for lo, hi, name, walkable in boxes:
        if hi[1] <= y + 0.36 or lo[1] >= y + AGENT_HEIGHT:
            continue  # below the knees (floors, steps climbed) or above the head
        dx = max(lo[0] - x, 0, x - hi[0])
        dz = max(lo[2] - z, 0, z - hi[2])
        if dx * dx + dz * dz < AGENT_RADIUS * AGENT_RADIUS:
            return "'%s' stands within %.1f m of it" % (name, AGENT_RADIUS)
    return None


def reachable(boxes, p, reach=1.0):
    """None when an agent can stand on the floor below p within `reach` metres of it (a spot in
    a drawer, an object on a table); otherwise why not."""
    x, y, z = p
    floor_y = None
    for lo, hi, name, walkable in boxes:
        if walkable and lo[0] <= x <= hi[0] and lo[2] <= z <= hi[2] and hi[1] <= y + 0.05:
            floor_y = hi[1] if floor_y is None else max(floor_y, hi[1])
    if floor_y is None:
        return "there is no floor under it"
    for r in (0.0, 0.3, 0.5, 0.7, 0.85, 1.0):
        for k in range(16 if r else 1):
            a = k * math.pi / 8
            q = (x + r * math.cos(a), floor_y, z + r * math.sin(a))
            if stands_on_walkable(boxes, q) is None:
                return None
    return "nowhere within %.1f m of it can an agent stand" % reach


def inside_solid(boxes, p, margin=0.01):
    """The name of a solid box that holds p inside it, or None."""
    for lo, hi, name, walkable in boxes:
        if all(lo[i] + margin < p[i] < hi[i] - margin for i in range(3)):
            return name
    return None


def run(scene, plan):
    plan.check()
    boxes = static_boxes(scene.roots)
    for what, name, p in scene.walkable_checks:
        if what in ("spot", "item", "object", "hidden spot"):
            # Something in the open must not be sunk in a wall or a piece of furniture; a hidden
            # spot lies inside its cupboard or chest by design.
            inside = inside_solid(boxes, (p[0], p[1] + 0.05, p[2])) if what in ("spot", "item") else None
            why = "it lies inside '%s'" % inside if inside else reachable(boxes, p)
        else:
            why = stands_on_walkable(boxes, p)
        if why:
            raise LayoutError("%s '%s' at (%g, %g, %g) is off the walkable surface: %s" % ((what, name) + tuple(p) + (why,)))
    for set_name, points in scene.route_sets.items():
        if len(points) < MIN_ROUTE_POINTS:
            raise LayoutError("route set '%s' has %d points; it needs at least %d" % (set_name, len(points), MIN_ROUTE_POINTS))
    named = {}
    for container, spot in scene.containers:
        named.setdefault(spot, []).append(container)
    spot_names = {s["name"] for s in scene.spots}
    for spot, containers in named.items():
        if spot not in spot_names:
            raise LayoutError("'%s' names the spot '%s', which does not exist" % (containers[0], spot))
        if len(containers) > 1:
            raise LayoutError("spot '%s' is named by %d containers (%s); it must be named by exactly one"
                              % (spot, len(containers), ", ".join(containers)))
    for s in scene.spots:
        if s["group"] in HIDDEN_GROUPS and not s["open"] and s["name"] not in named:
            raise LayoutError("spot '%s' (%s) is named by no door or drawer" % (s["name"], s["group"]))
