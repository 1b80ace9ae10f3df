"""The seven tapes: each tape lying in its drawer gets its recording's number, the hand's own
tape model shown while one is held, and the player a sound player of its own that plays them,
outside the game's mixer so the recording is not turned down with the rest."""
from ..scene import material, obj
from . import items as I

COUNT = 7


def build(scene, plan):
    for i in range(COUNT):
        tape = I.find_path(scene, "Casete%d" % (i + 1))
        tape["components"].append({"type": "PZ_Casete", "numeroCasete": i, "VisibleParaMano": True,
                                   "tipoDeSonido": "SinSonido", "posicionBrazo": [0.0, -0.01, 0.09],
                                   "rotacionBrazo": [-60, 0, 0], "escalaBrazo": 1.0})
        scene.ref(tape)
    banco = I.component(I.find_path(scene, "Sonidos"), "Sonidos")
    banco["audios_casete"] = ["generated/casete_%d" % (i + 1) for i in range(COUNT)]


def finish(scene, plan):
    brazo = I.find_path(scene, "BrazoAnimado")
    mano = obj("CaseteMano", active=False, position=(0.0, -0.01, 0.09), rotation=(-60, 0, 0),
               comment="The tape in the hand while one is held.",
               children=[obj("Modelo", scale=(0.1, 0.02, 0.065), components=[
                   {"type": "MeshFilter", "mesh": "box"},
                   {"type": "MeshRenderer", "material": material((0.08, 0.08, 0.09), gloss=0.5)}])])
    scene.claim("CaseteMano", "the tapes")
    brazo.setdefault("children", []).append(mano)
    jg = next(c for _, o in I.walk(scene.roots) for c in o.get("components", []) if c["type"] == "JG_Brazo")
    jg.setdefault("brazoObjetosEstaticos", []).append({"nombrePosicionAnimacion": "Sostener_PZ_Casete",
                                                       "objeto": scene.ref(mano)})
    for i in range(COUNT):
        I.component(I.find_path(scene, "Casete%d" % (i + 1)), "PZ_Casete")["objetoActivar"] = mano["id"]
    # The player's own sound player: flat, and on no group of the mixer.
    fuente = obj("AudioJugador", components=[{"type": "AudioSource", "spatialBlend": 0, "volume": 0.4}])
    scene.claim("AudioJugador", "the tapes")
    scene.player.setdefault("children", []).append(fuente)
    next(c for c in scene.player["components"] if c["type"] == "JG_Jugador")["audioJugador"] = scene.ref(fuente)
