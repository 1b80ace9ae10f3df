"""The two crawl ducts and the bunker's hatches.

Duct 1 runs along the cinema's north wall and comes out in the main hall; duct 2 runs along the
bedroom's east wall and comes out in room 1. Each is 1.1 m wide and 1.2 m high (a crouching
player fits, the doll does not), closed at its entrance by a loose grille (`Conducto1`,
`Conducto2`: a solid body and a trigger volume on the gaze's layer), with a duct zone filling its
inside that makes the doll lose track of the player. Five uses of the hand loosen a cover a step
each along its way out of the wall; the sixth knocks it off. The bunker's first hatch moves the
player along the bunker duct to its far end in the basement, where a hatch in the floor leads
back; the second is sealed and only looked at.
"""
from ..layout import tex
from ..scene import box, box_collider, obj, point, trigger
from . import grounds as G
from .items import component, walk

B, A = 0.0, 3.2
H = 1.2
# name, floor y, tunnel rectangle (x0, z0, x1, z1), the cover's side ('-x' or '-z'), the walls to build
DUCTS = [
    ("Conducto1", B, (5.0, 16.8, 7.9, 17.9), "-x"),
    ("Conducto2", A, (24.9, 6.0, 25.9, 8.9), "-z"),
]
BUNKER_HATCH_1 = (32.6, 0.0, 30.6)
BUNKER_HATCH_2 = (32.6, 0.0, 28.2)
# Where the bunker duct comes out: the basement's north-east corner, facing into the room.
PUNTO_FINAL = ((12.8, -3.2, 10.2), (0, 220, 0))
# The basement's end of the bunker duct, and where it brings the player back out: beside the
# first hatch, facing away from it.
HATCH_BACK = (13.3, -3.2, 11.3)
PUNTO_REGRESO = ((31.5, 0.0, 30.6), (0, 270, 0))
# One loosening step of a cover, metres, out of the wall.
STEP = 0.02


def sheet(w, h, color=(0.5, 0.52, 0.55)):
    return tex("metal", w, h, color=color)


def duct(scene, name, y, rect, side):
    x0, z0, x1, z1 = rect
    w, d = x1 - x0, z1 - z0
    t = 0.1
    parts = [box("Techo", ((x0 + x1) / 2, y + H + t / 2, (z0 + z1) / 2), (w + 2 * t, t, d + 2 * t), sheet(w, d),
                 walkable=False)]
    if side == "-x":  # runs along x beside a north wall: its south side needs a wall
        parts.append(box("Lado", ((x0 + x1) / 2, y + H / 2, z0 - t / 2), (w, H, t), sheet(w, H)))
        cover_at, cover_size, cover_yaw = (x0 - 0.03, y + H / 2, (z0 + z1) / 2), (0.04, H - 0.04, d - 0.04), 0
        step = (-STEP, 0, 0)
    else:             # runs along z beside an east wall: its west side needs a wall
        parts.append(box("Lado", (x0 - t / 2, y + H / 2, (z0 + z1) / 2), (t, H, d), sheet(d, H)))
        cover_at, cover_size, cover_yaw = ((x0 + x1) / 2, y + H / 2, z0 - 0.03), (w - 0.04, H - 0.04, 0.04), 0
        step = (0, 0, -STEP)
    scene.add("Conductos/%s" % name, *parts)
    # The cover: its solid body (colliderFisico) and, on the object, the trigger the gaze finds.
    fisico = obj("ColliderFisico", layer="Interactivo", components=[box_collider(cover_size)])
    grille = obj("Rejilla", scale=cover_size, components=[{"type": "MeshFilter", "mesh": "box"},
                                                          {"type": "MeshRenderer", "material": sheet(1, 1, (0.35, 0.36, 0.38))}])
    cover = obj(name, position=cover_at, rotation=(0, cover_yaw, 0), layer="Interactivo",
                components=[box_collider([s + 0.04 for s in cover_size], trigger=True),
                            {"type": "Rigidbody", "mass": 2.0, "isKinematic": True}],
                children=[fisico, grille])
    cover["components"].append({"type": "CD_Conducto", "colliderFisico": scene.ref(fisico), "rigibody": scene.ref(cover),
                                "boxCollider": scene.ref(cover), "cambioPosicion": list(step)})
    scene.claim(name, "a duct cover")
    scene.add("Conductos/%s" % name, cover)
    zone = trigger("ZonaConducto", ((x0 + x1) / 2, y + H / 2, (z0 + z1) / 2), (w + 0.2, H, d))
    zone.setdefault("components", []).append({"type": "CD_Conducto_Fantasma", "enemigo": "muneco"})
    scene.add("Conductos/%s" % name, zone)


def bunker(scene):
    plate = lambda: tex("metal", 1, 1, color=(0.4, 0.42, 0.38))
    t1 = obj("TapaBunker1", position=BUNKER_HATCH_1, layer="Interactivo",
             components=[box_collider((0.9, 0.08, 0.9), (0, 0.04, 0))],
             children=[box("Placa", (0, 0.04, 0), (0.9, 0.08, 0.9), plate(), collider=False)],
             comment="The bunker duct's hatch: held, it moves the player to the far end.")
    t2 = obj("TapaBunker2", position=BUNKER_HATCH_2, layer="Interactivo",
             components=[box_collider((0.9, 0.08, 0.9), (0, 0.04, 0))],
             children=[box("Placa", (0, 0.04, 0), (0.9, 0.08, 0.9), plate(), collider=False)],
             comment="A sealed hatch, only looked at.")
    pos, rot = PUNTO_FINAL
    final = point("PuntoFinalBunker", pos, rot)
    back_pos, back_rot = PUNTO_REGRESO
    regreso = point("PuntoRegresoBunker", back_pos, back_rot)
    t3 = obj("TapaSotano", position=HATCH_BACK, layer="Interactivo",
             components=[box_collider((0.9, 0.08, 0.9), (0, 0.04, 0))],
             children=[box("Placa", (0, 0.04, 0), (0.9, 0.08, 0.9), plate(), collider=False)],
             comment="The bunker duct's basement end: held, it brings the player back beside the first hatch.")
    # Both openings answer the one duct button; the one looked at moves the player.
    for hatch, to in ((t1, final), (t3, regreso)):
        hatch["components"].append({"type": "CD_Teletransportar", "jugador": "jugador", "puntoFinal": scene.ref(to),
                                    "conducto": "conducto"})
    # The scene's texts name the first hatch; the basement's end is named like it.
    t3["components"][-1]["claveNombre"] = "conductobunker-tapabunker1-n"
    scene.claim("TapaBunker1", "a hatch")
    scene.claim("TapaBunker2", "a hatch")
    scene.claim("TapaSotano", "a hatch")
    scene.add("Conductos/Bunker", t1, t2, final, t3, regreso)
    scene.walkable_checks += [("point", "PuntoFinalBunker", pos), ("point", "PuntoRegresoBunker", back_pos)]
    scene.reach_targets += [("TapaBunker1", BUNKER_HATCH_1), ("TapaBunker2", BUNKER_HATCH_2), ("TapaSotano", HATCH_BACK)]


def build(scene, plan):
    for name, y, rect, side in DUCTS:
        duct(scene, name, y, rect, side)
    bunker(scene)


def finish(scene, plan):
    # The hatch clip that shuts behind a player gone down a duct.
    banco = next(component(o, "Sonidos") for _, o in walk(scene.roots) if component(o, "Sonidos"))
    banco["cerrar_compuerta"] = "generated/cerrar_compuerta"
