"""The layout engine: rooms as floor rectangles on a storey, openings cut into the walls, stairs
and the holes they leave in the floor above. It turns the plan into wall, floor and ceiling boxes.

Coordinates: x east, z north, y up, metres. A room's walls are drawn inside its own rectangle,
half a wall thick, so two rooms that share an edge together make one full wall and each side
shows its own finish. The house's outside walls get a facade layer outside the footprint.
"""
from .scene import LayoutError, box, material

WALL = 0.1          # half a wall: each room draws this much inside its edge
FACADE = 0.12       # the outside skin
SLAB = 0.2          # floor slab thickness (the top is the floor level)
STOREY = 3.2        # floor to floor
EPS = 1e-6


def tex(name, size_u, size_v, color=(1, 1, 1), gloss=None, tile=2.0):
    """A generated texture tiled so one tile covers `tile` metres of a face `size_u` x `size_v`."""
    return material(color, texture="generated/" + name, tiling=(size_u / tile, size_v / tile), gloss=gloss)


def surface(name, color=(1, 1, 1), gloss=None, tile=2.0):
    """A generated texture laid by world position: one tile covers `tile` metres on every face,
    whatever the size of the box, so every piece of the house with one finish shares a material
    and is drawn with its neighbours in one call; the pattern runs on across joints."""
    m = material(color, texture="generated/" + name, gloss=gloss, shader="StandardWorld")
    m["tiling"] = [round(1.0 / tile, 4)] * 2
    return m


class Rect:
    def __init__(self, x0, z0, x1, z1):
        if x1 - x0 <= EPS or z1 - z0 <= EPS:
            raise LayoutError("empty rectangle %s" % ((x0, z0, x1, z1),))
        self.x0, self.z0, self.x1, self.z1 = x0, z0, x1, z1

    def overlaps(self, o):
        return self.x0 < o.x1 - EPS and o.x0 < self.x1 - EPS and self.z0 < o.z1 - EPS and o.z0 < self.z1 - EPS

    def contains(self, x, z, margin=0.0):
        return self.x0 + margin <= x <= self.x1 - margin and self.z0 + margin <= z <= self.z1 - margin

    def minus(self, holes):
        """This rectangle less the holes, as a list of rectangles."""
        parts = [self]
        for h in holes:
            out = []
            for p in parts:
                if not p.overlaps(h):
                    out.append(p)
                    continue
                hx0, hx1 = max(p.x0, h.x0), min(p.x1, h.x1)
                hz0, hz1 = max(p.z0, h.z0), min(p.z1, h.z1)
                if hz0 - p.z0 > EPS:
                    out.append(Rect(p.x0, p.z0, p.x1, hz0))
                if p.z1 - hz1 > EPS:
                    out.append(Rect(p.x0, hz1, p.x1, p.z1))
                if hx0 - p.x0 > EPS:
                    out.append(Rect(p.x0, hz0, hx0, hz1))
                if p.x1 - hx1 > EPS:
                    out.append(Rect(hx1, hz0, p.x1, hz1))
            parts = out
        return parts

    def center(self):
        return ((self.x0 + self.x1) / 2, (self.z0 + self.z1) / 2)

    def __repr__(self):
        return "(%g, %g)-(%g, %g)" % (self.x0, self.z0, self.x1, self.z1)


class Room:
    def __init__(self, name, storey, rect, floor, walls, ceiling="yeso", zone=None, height=STOREY, light=True,
                 light_color=(1.0, 0.78, 0.5), light_intensity=0.9):
        self.name, self.storey, self.rect = name, storey, Rect(*rect)
        self.floor, self.walls, self.ceiling = floor, walls, ceiling
        self.zone, self.height = zone, height
        self.light, self.light_color, self.light_intensity = light, light_color, light_intensity


class Opening:
    """A hole in the walls on one line: `axis` 'x' means the line x = coord (the wall runs along
    z) and [a0, a1] is the stretch along z; bottom and top are heights above the storey's floor."""

    def __init__(self, name, storey, axis, coord, a0, a1, bottom=0.0, top=2.3, kind="door"):
        self.name, self.storey, self.axis, self.coord = name, storey, axis, coord
        self.a0, self.a1, self.bottom, self.top, self.kind = a0, a1, bottom, top, kind


class Stair:
    """Solid steps from `base` (the lower floor) up by `rise` over `steps` steps, starting at
    (x, z) and climbing in `direction` ('+x', '-x', '+z', '-z'), `width` wide to the side of
    positive x or z. The flight leaves a hole in the floor above it."""

    def __init__(self, name, base, rise, x, z, direction, width, steps, run=0.28):
        self.name, self.base, self.rise = name, base, rise
        self.x, self.z, self.direction, self.width, self.steps, self.run = x, z, direction, width, steps, run

    def length(self):
        return self.steps * self.run

    def footprint(self):
        L = self.length()
        d = self.direction
        if d == "+z":
            return Rect(self.x, self.z, self.x + self.width, self.z + L)
        if d == "-z":
            return Rect(self.x, self.z - L, self.x + self.width, self.z)
        if d == "+x":
            return Rect(self.x, self.z, self.x + L, self.z + self.width)
        return Rect(self.x - L, self.z, self.x, self.z + self.width)

    def step_boxes(self):
        """(center, size) of every step, bottom first."""
        out = []
        h = self.rise / self.steps
        for i in range(self.steps):
            top = self.base + (i + 1) * h
            bottom = self.base - SLAB
            s0, s1 = i * self.run, (i + 1) * self.run
            d = self.direction
            if d in ("+z", "-z"):
                sign = 1 if d == "+z" else -1
                za, zb = sorted((self.z + sign * s0, self.z + sign * s1))
                xa, xb = self.x, self.x + self.width
            else:
                sign = 1 if d == "+x" else -1
                xa, xb = sorted((self.x + sign * s0, self.x + sign * s1))
                za, zb = self.z, self.z + self.width
            out.append((((xa + xb) / 2, (bottom + top) / 2, (za + zb) / 2), (xb - xa, top - bottom, zb - za)))
        return out

    def top_point(self):
        """Where the flight ends, on the upper floor, a little past the last step."""
        L = self.length() + 0.4
        c = self.width / 2
        d = self.direction
        y = self.base + self.rise
        return {"+z": (self.x + c, y, self.z + L), "-z": (self.x + c, y, self.z - L),
                "+x": (self.x + L, y, self.z + c), "-x": (self.x - L, y, self.z + c)}[d]

    def bottom_point(self):
        c = self.width / 2
        d = self.direction
        return {"+z": (self.x + c, self.base, self.z - 0.4), "-z": (self.x + c, self.base, self.z + 0.4),
                "+x": (self.x - 0.4, self.base, self.z + c), "-x": (self.x + 0.4, self.base, self.z + c)}[d]


class Layout:
    """Storeys are floor heights by name; rooms, openings, stairs, railings and the footprint."""

    def __init__(self, storeys, footprint, facade_storeys):
        self.storeys = storeys
        self.footprint = Rect(*footprint)
        self.facade_storeys = facade_storeys
        self.rooms, self.openings, self.stairs, self.railings = [], [], [], []

    def room(self, *a, **k):
        r = Room(*a, **k)
        self.rooms.append(r)
        return r

    def opening(self, *a, **k):
        o = Opening(*a, **k)
        self.openings.append(o)
        return o

    def stair(self, *a, **k):
        s = Stair(*a, **k)
        self.stairs.append(s)
        return s

    def railing(self, name, storey, rect, height=1.0):
        self.railings.append((name, storey, Rect(*rect), height))

    def find_room(self, name):
        for r in self.rooms:
            if r.name == name:
                return r
        raise LayoutError("no room named '%s'" % name)

    def room_at(self, x, y, z, margin=0.0):
        """The room whose floor is under (x, y, z), or None."""
        for r in self.rooms:
            fy = self.storeys[r.storey]
            if abs(y - fy) < 0.6 and r.rect.contains(x, z, margin):
                return r
        return None

    def on_footprint(self, o):
        """Whether an opening is in an outside wall."""
        f = self.footprint
        return (o.axis == "x" and (abs(o.coord - f.x0) < EPS or abs(o.coord - f.x1) < EPS) or
                o.axis == "z" and (abs(o.coord - f.z0) < EPS or abs(o.coord - f.z1) < EPS))

    # ------------------------------------------------------------ checks
    def check(self):
        seen = set()
        for r in self.rooms:
            if r.name in seen:
                raise LayoutError("the room name '%s' is used twice" % r.name)
            seen.add(r.name)
            if r.storey not in self.storeys:
                raise LayoutError("room '%s' is on an unknown storey '%s'" % (r.name, r.storey))
        for i, a in enumerate(self.rooms):
            for b in self.rooms[i + 1:]:
                if a.storey == b.storey and a.rect.overlaps(b.rect):
                    raise LayoutError("rooms '%s' %s and '%s' %s overlap on storey '%s'"
                                      % (a.name, a.rect, b.name, b.rect, a.storey))
        for i, a in enumerate(self.openings):
            for b in self.openings[i + 1:]:
                if (a.storey == b.storey and a.axis == b.axis and abs(a.coord - b.coord) < EPS and
                        a.a0 < b.a1 - EPS and b.a0 < a.a1 - EPS):
                    raise LayoutError("openings '%s' and '%s' overlap" % (a.name, b.name))
        for o in self.openings:
            if not self._walls_on(o):
                raise LayoutError("opening '%s' lies on no wall" % o.name)

    def _walls_on(self, o):
        for r in self.rooms:
            if r.storey != o.storey:
                continue
            rc = r.rect
            if o.axis == "x" and (abs(o.coord - rc.x0) < EPS or abs(o.coord - rc.x1) < EPS):
                if rc.z0 - EPS <= o.a0 and o.a1 <= rc.z1 + EPS:
                    return True
            if o.axis == "z" and (abs(o.coord - rc.z0) < EPS or abs(o.coord - rc.z1) < EPS):
                if rc.x0 - EPS <= o.a0 and o.a1 <= rc.x1 + EPS:
                    return True
        return False

    # ------------------------------------------------------------ building
    def holes(self, storey):
        """Floor holes of a storey: the stair flights that climb to it."""
        y = self.storeys[storey]
        return [s.footprint() for s in self.stairs if abs(s.base + s.rise - y) < 1e-3]

    def storey_above(self, storey):
        y = self.storeys[storey]
        above = [(v, k) for k, v in self.storeys.items() if v > y + EPS]
        return min(above)[1] if above else None

    def _wall_pieces(self, axis, coord, a, b, y0, height, openings):
        """Pieces (a0, a1, bottom, top) of a wall stretch [a, b] with the openings cut out."""
        cuts = sorted([o for o in openings if o.axis == axis and abs(o.coord - coord) < EPS and
                       o.a0 < b - EPS and a < o.a1 - EPS], key=lambda o: o.a0)
        pieces, cur = [], a
        for o in cuts:
            oa, ob = max(a, o.a0), min(b, o.a1)
            if oa - cur > EPS:
                pieces.append((cur, oa, 0.0, height))
            if o.bottom > EPS:
                pieces.append((oa, ob, 0.0, o.bottom))
            if height - o.top > EPS:
                pieces.append((oa, ob, o.top, height))
            cur = max(cur, ob)
        if b - cur > EPS:
            pieces.append((cur, b, 0.0, height))
        return pieces

    def _wall_boxes(self, name, axis, coord, side, thick, a, b, y0, height, openings, mat_fn):
        out = []
        for i, (pa, pb, bot, top) in enumerate(self._wall_pieces(axis, coord, a, b, y0, height, openings)):
            lo, hi = (coord, coord + thick) if side > 0 else (coord - thick, coord)
            length, h = pb - pa, top - bot
            cy = y0 + (bot + top) / 2
            if axis == "x":
                c, s = ((lo + hi) / 2, cy, (pa + pb) / 2), (thick, h, length)
            else:
                c, s = ((pa + pb) / 2, cy, (lo + hi) / 2), (length, h, thick)
            out.append(box("%s_%d" % (name, i + 1), c, s, mat_fn(length, h)))
        return out

    def build_room(self, r):
        """Floor, ceiling and wall boxes of one room."""
        y = self.storeys[r.storey]
        rc = r.rect
        ops = [o for o in self.openings if o.storey == r.storey]
        objs = []
        holes = self.holes(r.storey)
        for i, p in enumerate(rc.minus(holes)):
            w, d = p.x1 - p.x0, p.z1 - p.z0
            objs.append(box("Suelo%s" % ("" if i == 0 else "_%d" % (i + 1)), ((p.x0 + p.x1) / 2, y - SLAB / 2, (p.z0 + p.z1) / 2),
                            (w, SLAB, d), surface(r.floor, gloss=0.15), tag="Suelo"))
        above = self.storey_above(r.storey)
        ceiling_holes = self.holes(above) if above else []
        top = y + r.height - SLAB
        for i, p in enumerate(rc.minus(ceiling_holes)):
            w, d = p.x1 - p.x0, p.z1 - p.z0
            objs.append(box("Techo%s" % ("" if i == 0 else "_%d" % (i + 1)), ((p.x0 + p.x1) / 2, top - 0.01, (p.z0 + p.z1) / 2),
                            (w, 0.02, d), surface(r.ceiling, color=(0.8, 0.8, 0.78)), collider=False))
        mat = lambda u, v: surface(r.walls)
        t = WALL
        objs += self._wall_boxes("ParedSur", "z", rc.z0, +1, t, rc.x0, rc.x1, y, r.height, ops, mat)
        objs += self._wall_boxes("ParedNorte", "z", rc.z1, -1, t, rc.x0, rc.x1, y, r.height, ops, mat)
        objs += self._wall_boxes("ParedOeste", "x", rc.x0, +1, t, rc.z0 + t, rc.z1 - t, y, r.height, ops, mat)
        objs += self._wall_boxes("ParedEste", "x", rc.x1, -1, t, rc.z0 + t, rc.z1 - t, y, r.height, ops, mat)
        return objs

    def build_facade(self, storey, material_name="ladrillo"):
        y = self.storeys[storey]
        f = self.footprint
        ops = [o for o in self.openings if o.storey == storey]
        mat = lambda u, v: surface(material_name, color=(0.75, 0.7, 0.68))
        t = FACADE
        h = STOREY
        out = []
        out += self._wall_boxes("FachadaSur", "z", f.z0, -1, t, f.x0 - t, f.x1 + t, y, h, ops, mat)
        out += self._wall_boxes("FachadaNorte", "z", f.z1, +1, t, f.x0 - t, f.x1 + t, y, h, ops, mat)
        out += self._wall_boxes("FachadaOeste", "x", f.x0, -1, t, f.z0, f.z1, y, h, ops, mat)
        out += self._wall_boxes("FachadaEste", "x", f.x1, +1, t, f.z0, f.z1, y, h, ops, mat)
        return out

    def build_stair(self, s):
        out = []
        for i, (c, size) in enumerate(s.step_boxes()):
            out.append(box("Peldaño%02d" % (i + 1), c, size, surface("veta_madera", color=(0.55, 0.4, 0.3)),
                           layer="Escalera", tag="Escalera"))
        return out

    def build_railing(self, name, storey, rect, height):
        y = self.storeys[storey]
        w, d = rect.x1 - rect.x0, rect.z1 - rect.z0
        return box(name, ((rect.x0 + rect.x1) / 2, y + height / 2, (rect.z0 + rect.z1) / 2), (w, height, d),
                   surface("veta_madera", color=(0.45, 0.3, 0.22)))
