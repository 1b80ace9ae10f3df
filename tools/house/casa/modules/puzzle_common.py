"""What the puzzle modules share: the puzzle objects `puzle1` .. `puzle6` (the final door shows
the ones its difficulty plays and hides the rest, with everything under them), and the small
locked cabinets in the vestibule whose doors each puzzle opens."""
from ..layout import tex
from ..props import prop
from ..scene import box, box_collider, material, obj

B = 0.0
# The vestibule's cabinets: puzzle number -> (wall line x, centre z, facing yaw). West-wall
# cabinets face +x, east-wall ones -x (the scanner of puzzle 3 throws a wrong plush along
# world -x, into the open vestibule).
CABINETS = {1: (8.1, 4.25, 90), 2: (8.1, 3.35, 90), 4: (8.1, 2.45, 90), 3: (16.9, 4.25, -90), 5: (16.9, 3.35, -90)}
CAB_W, CAB_H, CAB_D, CAB_Y = 0.7, 0.9, 0.32, 0.85


def group(scene, n):
    """The `puzleN` object (at the origin, so its children's positions are world positions)."""
    path = "puzle%d" % n
    if path not in scene.groups:
        scene.claim(path, "a puzzle object")
        g = scene.group(path)
        scene.ref(g)
    return path


def add(scene, n, *objects):
    return scene.add(group(scene, n), *objects)


def cabinet(scene, n, door_name, door_components, door_children=(), tag=None, body_children=()):
    """The puzzle's cabinet on the vestibule wall, and its door (hinged on the left of its front)
    carrying the puzzle door's components."""
    x, z, yaw = CABINETS[n]
    wood = tex("veta_madera", CAB_W, CAB_H, color=(0.4, 0.28, 0.2))
    inside = material((0.05, 0.04, 0.04))
    base = (x + (CAB_D / 2 if yaw == 90 else -CAB_D / 2), B + CAB_Y, z)
    leaf = obj("Hoja", position=(CAB_W / 2 - 0.02, CAB_H / 2, 0), scale=(CAB_W - 0.04, CAB_H - 0.04, 0.03),
               components=[{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wood}])
    door = obj(door_name, position=(-CAB_W / 2 + 0.02, 0.02, CAB_D / 2 + 0.02), layer="Interactivo", tag=tag,
               components=[box_collider((CAB_W - 0.04, CAB_H - 0.04, 0.04), (CAB_W / 2 - 0.02, CAB_H / 2 - 0.02, 0))]
               + list(door_components), children=[leaf] + list(door_children))
    scene.claim(door_name, "a puzzle door")
    scene.ref(door)
    body = obj("ArmaritoPuzle%d" % n, position=base, rotation=(0, yaw, 0), layer="Estatico",
               components=[box_collider((CAB_W, CAB_H, CAB_D), (0, CAB_H / 2, 0))],
               children=[box("Fondo", (0, CAB_H / 2, -CAB_D / 2 + 0.02), (CAB_W, CAB_H, 0.04), wood, collider=False),
                         box("Interior", (0, CAB_H / 2, 0), (CAB_W - 0.06, CAB_H - 0.06, CAB_D - 0.05), inside,
                             collider=False),
                         obj("Numero", position=(0, CAB_H + 0.08, CAB_D / 2), scale=(0.14, 0.1, 0.01),
                             components=[{"type": "MeshFilter", "mesh": "box"},
                                         {"type": "MeshRenderer", "material": material((0.6, 0.5, 0.2), gloss=0.8)}]),
                         door] + list(body_children))
    add(scene, n, body)
    return door, body
