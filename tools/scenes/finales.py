"""The death scene and the win scene.

The death scene: the player lies on the floor of a dark hall after the fifth catch and looks up
at the doll in the doorway; the doll speaks its last words, comes at the player, and the final
blow leaves a black panel with the caption before the menu. The camera's animation calls
CamaraEscenaMorir at its moments (the words, the doll's walk, the end).

The win scene: the player has fled the house at night; the doll pounds on the door, breaks
through and stands in the doorway, and the closing screen leads back to the menu."""
import copy

from comun import camera, canvas, full_rect, image, label, loader, loading_screen, rect
import menu
from menu import grupo, luz, malla, material, mirar


def muneco_de_pie():
    """The menu's doll, standing: legs straight down, no keyboard sounds, its own walk."""
    m = copy.deepcopy(menu.muneco())
    m["position"] = [0.0, 0.3, 4.2]
    m["rotation"] = [0, 180, 0]
    m["components"] = [{"type": "Animator", "controller": "escena_morir_muneco"}]
    hijos = []
    for h in m["children"]:
        if h.get("name") in ("Tecleando", "Murmullo"):
            continue
        if h.get("name") in ("PiernaI", "PiernaD"):
            h["position"] = [h["position"][0], -0.12, 0]
            h["rotation"] = [0, 0, 0]
            h["scale"] = [0.055, 0.16, 0.055]
        if h.get("name") in ("BrazoI", "BrazoD"):
            h["rotation"] = [-8, 0, 0]
        hijos.append(h)
    m["children"] = hijos
    return m


def pasillo():
    """A dark hall: boards, two papered walls, a doorway at the far end lit red from behind."""
    pared = menu.material((0.4, 0.36, 0.36, 1), "generated/papel_pared", (3, 1.5))
    suelo = menu.material((0.45, 0.38, 0.32, 1), "generated/suelo_madera", (3, 3), gloss=0.3)
    madera = menu.material((0.3, 0.21, 0.15, 1), "generated/veta_madera", gloss=0.3)
    return [
        menu.malla("Suelo", "plane", suelo, (0, 0, 3), scale=(0.5, 1, 1)),
        menu.malla("ParedIzquierda", "box", pared, (-1.3, 1.4, 3), scale=(0.1, 2.8, 10)),
        menu.malla("ParedDerecha", "box", pared, (1.3, 1.4, 3), scale=(0.1, 2.8, 10)),
        menu.malla("Techo", "box", pared, (0, 2.8, 3), scale=(2.6, 0.1, 10)),
        menu.malla("FondoIzquierda", "box", pared, (-0.85, 1.4, 5.2), scale=(0.9, 2.8, 0.1)),
        menu.malla("FondoDerecha", "box", pared, (0.85, 1.4, 5.2), scale=(0.9, 2.8, 0.1)),
        menu.malla("Dintel", "box", pared, (0, 2.5, 5.2), scale=(0.8, 0.6, 0.1)),
        menu.malla("MarcoI", "box", madera, (-0.42, 1.1, 5.15), scale=(0.06, 2.2, 0.08)),
        menu.malla("MarcoD", "box", madera, (0.42, 1.1, 5.15), scale=(0.06, 2.2, 0.08)),
        menu.malla("Zocalo", "box", madera, (-1.24, 0.06, 3), scale=(0.02, 0.12, 10)),
        menu.luz("Contraluz", "Point", (0.9, 0.12, 0.06), 2.6, 5.0, (0, 1.6, 6.0)),
        menu.luz("Luna", "Spot", (0.35, 0.45, 0.9), 1.1, 8, (0.8, 2.6, 0.2),
                 menu.mirar((0.8, 2.6, 0.2), (0, 0.8, 3.2)), 45),
        menu.luz("Relleno", "Point", (0.5, 0.5, 0.7), 0.5, 3.0, (0, 0.6, 0.6)),
    ]


def escena_morir():
    textos = {"name": "IdiomaEscenaMorir", "components": [{"type": "IdiomaEscenaMorir", "resourceFile": "script",
                                                            "defaultlanguage": "es", "finDelJuego": "titulo"}]}
    voz = {"id": "vozFinal", "name": "VozFinal", "position": [0, 1.0, 4.2],
           "components": [{"type": "AudioSource", "clip": "generated/voz_es_atacar_1_a", "loop": False,
                           "playOnAwake": False, "volume": 1.0, "spatialBlend": 0.5}]}
    golpe = {"id": "golpe", "name": "Golpe",
             "components": [{"type": "AudioSource", "clip": "generated/puerta_golpe_2", "loop": False,
                             "playOnAwake": False, "volume": 1.0}]}
    camara = camera(background=(0.005, 0.004, 0.006, 1), position=(0.15, 0.22, 0.3), rotation=(-18, 4, -70),
                    id="camaraEscenaMorir", fov=70,
                    extra=[{"type": "Animator", "controller": "escena_morir_camara"},
                           {"type": "AudioListener"},
                           {"type": "CamaraEscenaMorir", "animatorEnemigo": "munecoMorir", "audioFuente": "vozFinal",
                            "canvas": "panelFinal", "boom": "golpe", "canvasGolpeandoPuerta": "panelSubtitulo",
                            "subtitulo": "subtituloFinal", "tiempoEscena": 20, "subtitl_name": "Voz-Ataque-Final"}])
    muneco = muneco_de_pie()
    muneco["id"] = "munecoMorir"
    ui = canvas("canvas", "Canvas", [
        {"id": "panelSubtitulo", "name": "PanelSubtitulo", "active": False,
         "components": [rect((0.5, 0), size=(1000, 70), pos=(0, 80)),
                        {"type": "UiImage", "color": [0, 0, 0, 0.6], "raycastTarget": False}],
         "children": [label("Subtitulo", "", 30, (1, 1, 0.85, 1), r=full_rect(), id="subtituloFinal")]},
        {"id": "panelFinal", "name": "PanelFinal", "active": False,
         "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 1], "raycastTarget": False}],
         "children": [label("Titulo", "Fin del juego", 56, (0.75, 0.08, 0.06, 1),
                            r=rect((0.5, 0.5), size=(1100, 90), pos=(0, 0)), id="titulo")]},
    ])
    objetos = pasillo() + [muneco, voz, golpe, camara, ui, loader(), loading_screen(), textos]
    return {"name": "EscenaMorir", "objects": objetos}


def sonido(id, nombre, clip, volumen, grupo_mezcla="Ganar/Normal", loop=False, play=False):
    return {"id": id, "name": nombre, "components": [
        {"type": "AudioSource", "clip": clip, "volume": volumen, "loop": loop, "playOnAwake": play,
         "outputAudioMixerGroup": grupo_mezcla}]}


def muneco_final():
    """The doll in the doorway: porcelain face with pinpoint eyes, black hat, a dress the colour of
    dried blood, thin arms hanging."""
    porcelana = material((0.86, 0.82, 0.76), gloss=0.5)
    vestido = material((0.3, 0.04, 0.04), gloss=0.1)
    negro = material((0.03, 0.03, 0.03), gloss=0.2)
    ojo = material((1.0, 0.9, 0.8), shader="Unlit")
    return grupo("Muneco", (0.45, 0, 0.45), (0, 180, 0), id="munecoFinal", children=[
        malla("Vestido", "cylinder", vestido, (0, 0.45, 0), scale=(0.42, 0.45, 0.42)),
        malla("Torso", "capsule", vestido, (0, 0.95, 0), scale=(0.26, 0.25, 0.2)),
        malla("Cabeza", "sphere", porcelana, (0, 1.3, 0), scale=(0.3, 0.32, 0.3)),
        malla("Cabello", "sphere", negro, (0, 1.27, -0.03), scale=(0.33, 0.36, 0.3)),
        malla("Gorro", "cylinder", negro, (0, 1.5, 0), scale=(0.26, 0.07, 0.26)),
        malla("Ala", "cylinder", negro, (0, 1.44, 0), scale=(0.42, 0.01, 0.42)),
        malla("OjoI", "sphere", ojo, (-0.06, 1.32, 0.14), scale=(0.025, 0.025, 0.02)),
        malla("OjoD", "sphere", ojo, (0.06, 1.32, 0.14), scale=(0.025, 0.025, 0.02)),
        malla("Boca", "box", material((0.4, 0.02, 0.02)), (0, 1.22, 0.14), scale=(0.1, 0.012, 0.01)),
        malla("BrazoI", "capsule", porcelana, (-0.2, 0.85, 0), (0, 0, -8), (0.06, 0.3, 0.06)),
        malla("BrazoD", "capsule", porcelana, (0.2, 0.85, 0), (0, 0, 8), (0.06, 0.3, 0.06)),
    ])


def ganar():
    """The win scene: the front of the house at night, seen from the yard the player fled across."""
    pared = material((0.33, 0.3, 0.29), texture="generated/hormigon", tiling=(4, 2))
    madera = material((0.3, 0.19, 0.13), texture="generated/veta_madera")
    vidrio = material((0.45, 0.55, 0.6, 0.5), gloss=0.9)
    suelo = material((0.16, 0.17, 0.14), texture="generated/hormigon", tiling=(8, 8))
    dentro = material((0.55, 0.35, 0.15), shader="Unlit")
    camara_en = (0.6, 1.5, -5.5)
    casa = grupo("Casa", children=[
        malla("Suelo", "box", suelo, (0, -0.05, 0), scale=(30, 0.1, 30)),
        malla("ParedIzquierda", "box", pared, (-3.55, 1.8, 0.1), scale=(6, 3.6, 0.2)),
        malla("ParedDerecha", "box", pared, (4.05, 1.8, 0.1), scale=(6, 3.6, 0.2)),
        malla("Dintel", "box", pared, (0.25, 3.1, 0.1), scale=(1.6, 1.0, 0.2)),
        # The lit hall behind the doorway, so the open door shows a figure against the light.
        malla("Interior", "box", dentro, (0.25, 1.3, 1.6), scale=(1.2, 2.6, 0.05)),
        malla("Tejado", "box", material((0.12, 0.1, 0.1)), (0, 3.8, 0.6), (-20, 0, 0), (14, 0.2, 2.2)),
        grupo("Ventana", (-2.8, 1.6, -0.02), children=[
            malla("Marco", "box", madera, scale=(1.3, 1.1, 0.08)),
            malla("VentanaSana", "box", vidrio, (0, 0, -0.05), scale=(1.1, 0.9, 0.02), id="ventanaSana"),
            dict(grupo("VentanaRota", id="ventanaRota", children=[
                malla("Trozo%d" % i, "box", vidrio, (x, y, -0.05), (0, 0, r), (w, h, 0.02))
                for i, (x, y, r, w, h) in enumerate(((-0.4, 0.3, 15, 0.3, 0.3), (0.35, -0.3, -25, 0.35, 0.28),
                                                     (0.4, 0.32, 40, 0.2, 0.25), (-0.35, -0.35, -10, 0.32, 0.2)))]), active=False),
        ]),
        # The front door, hinged at its left edge; the last blow knocks it flat into the yard.
        grupo("Puerta", (-0.3, 0, 0.0), id="puertaFinal", children=[
            malla("Hoja", "box", madera, (0.55, 1.05, 0), scale=(1.1, 2.1, 0.08)),
            malla("Pomo", "sphere", material((0.6, 0.5, 0.2), gloss=0.9), (0.95, 1.0, -0.06), scale=(0.06, 0.06, 0.06)),
        ]),
        luz("Farol", "Point", (1.0, 0.75, 0.45), 1.6, 6, (0.25, 2.8, -0.6)),
        luz("Luna", "Directional", (0.4, 0.5, 0.85), 0.35, 0, (0, 10, -10), (35, 20, 0)),
        luz("Interior", "Point", (1.0, 0.6, 0.3), 1.2, 4, (0.25, 1.6, 1.2)),
        muneco_final(),
    ])
    casa["children"][-1]["active"] = False
    subtitulos = canvas("canvasGolpeandoPuerta", "Subtitulos", [
        image("Caja", (0.02, 0.02, 0.03, 0.72), r=rect((0.5, 0), size=(900, 70), pos=(0, 70))),
        label("Subtitulo", "", 28, (1, 1, 0.85, 1), r=rect((0.5, 0), size=(880, 60), pos=(0, 70)), id="subtitulo"),
    ], sort=5)
    subtitulos["active"] = False
    cierre = canvas("canvasCierre", "CanvasCierre", [
        {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 1], "raycastTarget": False}]},
        label("Titulo", "¡Escapaste!", 64, (0.85, 0.12, 0.1, 1), r=rect((0.5, 0.5), size=(1100, 100), pos=(0, 40)),
              id="titulo"),
        label("Aviso", "...por ahora.", 30, (0.75, 0.7, 0.65, 1), r=rect((0.5, 0.5), size=(900, 60), pos=(0, -40))),
    ], sort=10)
    cierre["active"] = False
    final = {"name": "Final", "components": [{
        "type": "FL_Final_Normal", "camara": "camaraGanar", "vidrioRompiendose": "vidrio", "corriendoConcreto": "corriendo",
        "boom": "boom", "boomInstantaneo": "boomInstantaneo", "vozFinal": "vozFinal", "suspenso": "suspenso",
        "vozFinalIngles": "generated/voz_en_final_1_a",
        "audioMixer": "Ganar/Normal", "enemigo": "munecoFinal", "ventanaSana": "ventanaSana", "ventanaRota": "ventanaRota",
        "canvas": "canvasCierre", "canvasGolpeandoPuerta": "canvasGolpeandoPuerta", "puerta": "puertaFinal",
        "subtitulo": "subtitulo"}], "children": [
        # The pounding is heard from the start; the steps after the cut are the player's own.
        sonido("golpes", "Golpes", "generated/golpear_y_abrir_puerta", 0.8, loop=True, play=True),
        sonido("vidrio", "Vidrio", "generated/vidrio_rompiendose", 0.9, "Ganar"),
        sonido("boom", "Boom", "generated/puerta_golpe_1", 1.0, "Ganar"),
        sonido("boomInstantaneo", "BoomInstantaneo", "generated/puerta_golpe_2", 1.0, "Ganar"),
        sonido("corriendo", "Corriendo", "generated/paso_1", 0.9, "Ganar", loop=True),
        sonido("vozFinal", "VozFinal", "generated/voz_es_final_1_a", 1.0, "Ganar"),
        sonido("suspenso", "Suspenso", "generated/suspenso_2", 0.7, "Ganar"),
    ]}
    return {"name": "EscenaGanar",
            "settings": {"render": {"ambientColor": [0.05, 0.05, 0.08], "fog": [0.02, 0.02, 0.04, 1],
                                    "fogMode": "Linear", "fogStart": 6, "fogEnd": 22}},
            "objects": [camera((0.01, 0.01, 0.03, 1), camara_en, mirar(camara_en, (0.2, 1.4, 0.5)), id="camaraGanar",
                               fov=55, extra=[{"type": "AudioListener"}]),
                        casa, subtitulos, cierre, final, loader(), loading_screen()]}


def escenas():
    return [escena_morir(), ganar()]
