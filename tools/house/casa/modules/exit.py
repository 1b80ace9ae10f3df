"""The way out: the final door in the front wall (on a layer the gaze does not see until it
unlocks, its own collider off, a solid piece barring the doorway meanwhile), the black screen it
fades to, the lever in the grounds that opens the wire-mesh gate (with the battery's model, hidden
until fitted), and the battery on its spot."""
from ..layout import tex
from ..scene import box, box_collider, material, obj
from ..ui import canvas, full_rect, image
from . import grounds as G
from . import items as I
from .items import small_item

B = 0.0


def build(scene, plan):
    o = next(x for x in plan.openings if x.name == "PuertaFinal")
    w, h = o.a1 - o.a0 - 0.04, min(2.05, o.top - 0.03)
    mat = tex("veta_madera", 1, 1, color=(0.35, 0.22, 0.15))
    mat["tiling"] = [1, 1]
    fondo = image("FondoNegroFinal", full_rect(), (0, 0, 0, 1), raycast=False, active=False)
    scene.ref(fondo)
    scene.add_root(canvas("CanvasFinal", sort_order=60, children=[fondo]))
    door = obj("PuertaFinal", layer="Default",
               comment="The final door: the gaze sees it once the puzzles of the difficulty are solved.",
               components=[dict(box_collider((w, h, 0.06), (w / 2, h / 2, 0)), enabled=False)],
               children=[obj("Hoja", scale=(w / 0.9, h / 2.05, 1.2), components=[
                   {"type": "MeshFilter", "mesh": "generated/puerta"}, {"type": "MeshRenderer", "material": mat}])])
    scene.claim("PuertaFinal", "the final door")
    scene.ref(door)
    bloqueo = obj("BloqueoPuertaFinal", position=((o.a0 + o.a1) / 2, B + 1.1, o.coord - 0.06), layer="Estatico",
                  components=[box_collider((o.a1 - o.a0, 2.2, 0.1))])
    scene.add("Salida", obj("MarcoPuertaFinal", position=(o.a0 + 0.02, B, o.coord), children=[door]), bloqueo)
    door["components"].append({"type": "PZ_Puerta_Final", "jugador": "jugador", "audioTotal": "Juego",
                               "colliderPuerta": scene.ref(door), "fondoNegro": scene.ref(fondo), "enemigo": "muneco",
                               "bloqueo": scene.ref(bloqueo)})

    post = tex("hormigon", 0.3, 1.2, color=(0.5, 0.5, 0.52))
    bateria_modelo = obj("BateriaColocada", position=(0, 1.0, 0.12), active=False, scale=(0.2, 0.25, 0.12),
                         components=[{"type": "MeshFilter", "mesh": "box"},
                                     {"type": "MeshRenderer", "material": material((0.15, 0.15, 0.17), gloss=0.4)}])
    brazo = obj("Brazo", id=scene.new_id("brazoPalanca"), position=(0, 1.2, 0.14), rotation=(-30, 0, 0), children=[
        box("Vara", (0, 0.2, 0), (0.04, 0.4, 0.04), tex("metal", 0.1, 0.4), collider=False)])
    palanca = obj("Palanca", id=scene.new_id("palancaSalida"), position=G.LEVER_AT, rotation=(0, 90, 0), layer="Interactivo",
                  components=[box_collider((0.4, 1.5, 0.35), (0, 0.75, 0)),
                              {"type": "AudioSource", "spatialBlend": 1, "maxDistance": 20,
                               "outputAudioMixerGroup": "Juego/Efectos"}],
                  children=[box("Poste", (0, 0.6, 0), (0.3, 1.2, 0.25), post, collider=False),
                            brazo, bateria_modelo])
    palanca["components"].append({"type": "PZ_Palanca", "puerta": scene.ref(scene.doors["PuertaTejido"]),
                                  "animator": scene.ref(brazo), "bateria": scene.ref(bateria_modelo),
                                  "audioSourcePuerta": scene.ref(palanca)})
    name, at = I.BATERIA[0]
    bateria = small_item("Bateria", (0.2, 0.25, 0.12), (0.15, 0.15, 0.17), at)
    bateria["components"].append({"type": "PZ_Bateria", "VisibleParaMano": True, "tipoDeSonido": "Metal",
                                  "posicionBrazo": [0.0, -0.1, 0.12], "rotacionBrazo": [0, 0, 0], "escalaBrazo": 0.8,
                                  "grupo": "Bateria", "posicionarseAleatoriamente": True, "hacerHijo": False})
    for n in ("Palanca", "Bateria"):
        scene.claim(n, "the way out")
    scene.add("Salida", palanca, bateria)
    scene.reach_targets += [("Palanca", G.LEVER_AT), ("Bateria", at), ("PuertaFinal", (12.6, B, 0.5))]
    scene.walkable_checks.append(("object", "Palanca", G.LEVER_AT))


def finish(scene, plan):
    """The final door shows the puzzles of the difficulty: it names the six puzzle objects."""
    from .items import find_path, component
    door = component(find_path(scene, "MarcoPuertaFinal/PuertaFinal"), "PZ_Puerta_Final")
    for n in range(1, 7):
        path = "puzle%d" % n
        if path in scene.groups:
            door[path] = scene.ref(scene.groups[path])
