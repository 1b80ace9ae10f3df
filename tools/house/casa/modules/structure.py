"""The house itself: every room's floor, walls and ceiling, the facade, windows, stairs,
railings, the roof and one ceiling lamp per room."""
from ..layout import FACADE, SLAB, STOREY, surface
from ..scene import box, light, material, obj

GLASS = material((0.35, 0.45, 0.6), alpha=0.28, gloss=0.9)


def window_pane(o, y0):
    """A pane across a window opening; its box also keeps the player and the doll inside."""
    mid = (o.a0 + o.a1) / 2
    w = o.a1 - o.a0
    h = o.top - o.bottom
    cy = y0 + (o.bottom + o.top) / 2
    if o.axis == "x":
        c, s = (o.coord, cy, mid), (0.03, h, w)
    else:
        c, s = (mid, cy, o.coord), (w, h, 0.03)
    return box(o.name, c, s, GLASS)


def frame_pieces(o, y0):
    """A dark wooden frame round a window: sill and head."""
    mid = (o.a0 + o.a1) / 2
    w = o.a1 - o.a0 + 0.12
    wood = surface("veta_madera", color=(0.3, 0.2, 0.14))
    out = []
    for label, y in (("Alfeizar", o.bottom), ("Dintel", o.top)):
        if o.axis == "x":
            c, s = (o.coord, y0 + y, mid), (0.3, 0.06, w)
        else:
            c, s = (mid, y0 + y, o.coord), (w, 0.06, 0.3)
        out.append(box(o.name + label, c, s, wood, collider=False))
    return out


def threshold(o, y):
    """The floor under an outside door, across the facade, so the way out has no gap."""
    mid, w = (o.a0 + o.a1) / 2, o.a1 - o.a0
    c = (o.coord - FACADE / 2 if o.coord <= 0 else o.coord + FACADE / 2)
    stone = surface("piedra", color=(0.5, 0.5, 0.5))
    if o.axis == "x":
        return box("Umbral" + o.name, (c, y - SLAB / 2, mid), (FACADE + 0.02, SLAB, w), stone, tag="Suelo")
    return box("Umbral" + o.name, (mid, y - SLAB / 2, c), (w, SLAB, FACADE + 0.02), stone, tag="Suelo")


def build(scene, plan):
    for r in plan.rooms:
        y = plan.storeys[r.storey]
        group = "Casa/%s/%s" % (r.storey, r.name)
        scene.add(group, *plan.build_room(r))
        if r.light:
            cx, cz = r.rect.center()
            w, d = r.rect.x1 - r.rect.x0, r.rect.z1 - r.rect.z0
            # A ceiling lamp: a glowing shade under the ceiling and its light a little below it.
            top = y + r.height - SLAB
            lamp = light("Lampara", (cx, top - 0.75, cz), r.light_color, r.light_intensity * 1.15,
                         range_=max(w, d) * 0.7 + 1.0)
            glow = [c * 0.9 for c in r.light_color]
            lamp["children"] = [obj("Cable", position=(0, 0.45, 0), scale=(0.015, 0.3, 0.015),
                                    components=[{"type": "MeshFilter", "mesh": "cylinder"},
                                                {"type": "MeshRenderer", "material": material((0.05, 0.05, 0.05))}]),
                                obj("Tulipa", position=(0, 0.12, 0), scale=(0.34, 0.16, 0.34),
                                    components=[{"type": "MeshFilter", "mesh": "sphere"},
                                                {"type": "MeshRenderer", "material": material(glow, shader="Unlit")}])]
            scene.add(group, lamp)
    for storey in plan.facade_storeys:
        scene.add("Casa/%s/Fachada" % storey, *plan.build_facade(storey))
    for o in plan.openings:
        if o.kind == "window":
            y = plan.storeys[o.storey]
            scene.add("Casa/%s/Ventanas" % o.storey, window_pane(o, y), *frame_pieces(o, y))
        elif o.kind in ("door", "arch") and plan.on_footprint(o):
            scene.add("Casa/%s/Umbrales" % o.storey, threshold(o, plan.storeys[o.storey]))
    for s in plan.stairs:
        scene.add("Casa/Escaleras/%s" % s.name, *plan.build_stair(s))
    for name, storey, rect, height in plan.railings:
        scene.add("Casa/Escaleras/Barandillas", plan.build_railing(name, storey, rect, height))

    # Roof: a slab over the upper floor with a low parapet, dark tiles on top.
    f = plan.footprint
    top = max(plan.storeys.values()) + STOREY
    w, d = f.x1 - f.x0 + 2 * FACADE, f.z1 - f.z0 + 2 * FACADE
    cx, cz = (f.x0 + f.x1) / 2, (f.z0 + f.z1) / 2
    scene.add("Casa/Tejado",
              box("Losa", (cx, top - SLAB / 2, cz), (w, SLAB, d), surface("teja", color=(0.45, 0.3, 0.28))),
              *[box("Pretil%s" % n, c, s, surface("ladrillo", color=(0.75, 0.7, 0.68)))
                for n, c, s in (("Sur", (cx, top + 0.3, f.z0 - FACADE / 2), (w, 0.6, FACADE)),
                                ("Norte", (cx, top + 0.3, f.z1 + FACADE / 2), (w, 0.6, FACADE)),
                                ("Oeste", (f.x0 - FACADE / 2, top + 0.3, cz), (FACADE, 0.6, d)),
                                ("Este", (f.x1 + FACADE / 2, top + 0.3, cz), (FACADE, 0.6, d)))])

    # The basement window looks into a light well under the front garden.
    wo = next(o for o in plan.openings if o.name == "VentanaSotano")
    y = plan.storeys["Sotano"]
    earth = surface("tierra", color=(0.5, 0.45, 0.4))
    mid = (wo.a0 + wo.a1) / 2
    scene.add("Casa/Sotano/PozoDeLuz",
              box("Fondo", (mid, y + 2.25, -0.75), (wo.a1 - wo.a0 + 0.4, 1.5, 0.1), earth),
              box("LadoOeste", (wo.a0 - 0.15, y + 2.25, -0.35), (0.1, 1.5, 0.7), earth),
              box("LadoEste", (wo.a1 + 0.15, y + 2.25, -0.35), (0.1, 1.5, 0.7), earth),
              box("FondoPozo", (mid, y + 1.45, -0.35), (wo.a1 - wo.a0 + 0.4, 0.1, 0.7), earth),
              light("LuzDeLuna", (mid, y + 2.4, -0.4), (0.45, 0.55, 0.85), 0.6, range_=3.0))
