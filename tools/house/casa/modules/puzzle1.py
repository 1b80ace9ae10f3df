"""Puzzle 1, the call: the landline telephone in the main hall (with its look-only shell and the
floor point beside it that the doll walks to), the mobile phone and the code paper in drawers,
the safe in the study with the diamond button inside, and the puzzle's cabinet door."""
from ..scene import box_collider, material, obj, point, world_of
from . import puzzle_common as C
from .items import small_item

B, A = 0.0, 3.2
PHONE = (16.6, B + 0.9, 14.1)
PHONE_FLOOR = (15.9, B, 14.1)
SAFE = ((7.45, A, 6.9), -90)


def build(scene, plan):
    black = material((0.06, 0.06, 0.07), gloss=0.6)
    red = material((0.5, 0.06, 0.05), gloss=0.5)
    sano = obj("TelefonoSano", children=[obj("Base", position=(0, 0.04, 0), scale=(0.22, 0.08, 0.18),
                                             components=[{"type": "MeshFilter", "mesh": "box"},
                                                         {"type": "MeshRenderer", "material": red}]),
                                         obj("Auricular", position=(0, 0.1, 0), scale=(0.22, 0.04, 0.05),
                                             components=[{"type": "MeshFilter", "mesh": "box"},
                                                         {"type": "MeshRenderer", "material": black}])])
    roto = obj("TelefonoRoto", active=False, children=[obj("Pedazos", position=(0, 0.02, 0), scale=(0.26, 0.04, 0.22),
                                                            components=[{"type": "MeshFilter", "mesh": "box"},
                                                                        {"type": "MeshRenderer", "material": red}])])
    shell = obj("TelefonoObservar", layer="Interactivo", components=[box_collider((0.24, 0.14, 0.2), (0, 0.07, 0))])
    telefono = obj("Telefono", position=PHONE, rotation=(0, -90, 0), tag="ObjetoEnemigo", layer="ObjetoEnemigo",
                   comment="The landline: its volume meets the doll's; the look-only shell is a child.",
                   components=[box_collider((0.7, 0.6, 0.7), (0, 0.2, 0), trigger=True),
                               {"type": "AudioSource", "clip": "generated/telefono_timbre", "loop": True,
                                "spatialBlend": 1, "maxDistance": 20, "outputAudioMixerGroup": "Juego/Efectos"}],
                   children=[sano, roto, obj("Particulas", active=False), shell,
                             obj("SonidoDestruir", components=[{"type": "AudioSource", "spatialBlend": 1, "maxDistance": 15,
                                                                "outputAudioMixerGroup": "Juego/Efectos"}])])
    C.add(scene, 1, telefono, point("PuntoNavMeshTelefono", PHONE_FLOOR))
    scene.walkable_checks.append(("point", "PuntoNavMeshTelefono", PHONE_FLOOR))
    scene.reach_targets.append(("Telefono", PHONE))
    for n in ("Telefono", "PuntoNavMeshTelefono"):
        scene.claim(n, "puzzle 1")

    # The mobile phone and the code paper lie in drawers (random placement picks among them).
    for (name, dims, color), (sname, spot, world) in zip(
            [("Celular", (0.07, 0.012, 0.14), (0.1, 0.1, 0.12)), ("Codigo", (0.15, 0.005, 0.2), (0.85, 0.82, 0.7))],
            scene.small_spots[7:9]):
        scene.claim(name, "puzzle 1")
        spot.setdefault("children", []).append(small_item(name, dims, color, (0, 0, 0)))

    base, yaw = SAFE
    boton = obj("BotonDiamante", position=(0, 0.25, 0), active=False, layer="Interactivo",
                components=[box_collider((0.08, 0.08, 0.08)), {"type": "Rigidbody", "isKinematic": True}],
                children=[obj("Modelo", scale=(0.07, 0.07, 0.07), rotation=(45, 0, 45),
                              components=[{"type": "MeshFilter", "mesh": "box"},
                                          {"type": "MeshRenderer", "material": material((0.6, 0.85, 1.0), shader="Unlit")}])])
    tapa = obj("Tapa", position=(-0.22, 0.05, 0.26), layer="Interactivo",
               components=[box_collider((0.44, 0.5, 0.03), (0.22, 0.25, 0))])
    from ..props import prop
    safe = prop("CajaFuerte", "caja_fuerte", base, yaw, layer="Interactivo", children=[tapa, boton])
    scene.claim("CajaFuerte", "puzzle 1")
    scene.claim("BotonDiamante", "puzzle 1")
    C.add(scene, 1, safe)
    scene.reach_targets.append(("CajaFuerte", base))
    scene.walkable_checks.append(("object", "CajaFuerte", base))

    C.cabinet(scene, 1, "PuertaPuzle1", [])
