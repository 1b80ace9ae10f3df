"""The death scene and the win scene.

The death scene: the player lies on the floor of a dark hall after the fifth catch and looks up
at the doll in the doorway; the doll speaks its last words, comes at the player, and the final
blow leaves a black panel with the caption before the menu. The camera's animation calls
CamaraEscenaMorir at its moments (the words, the doll's walk, the end)."""
import copy

from comun import button, call, camera, canvas, full_rect, label, loader, loading_screen, rect
import menu


def provisional(nombre, titulo, siguiente, boton, textos=None):
    objetos = [
        camera(),
        canvas("canvas", "Canvas", [
            {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0.02, 0.02, 0.03, 1],
                                                           "raycastTarget": False}]},
            label("Titulo", titulo, 56, (0.85, 0.8, 0.75, 1), r=rect((0.5, 0.5), size=(1100, 90), pos=(0, 80)),
                  id="titulo"),
            button("Continuar", boton, rect((0.5, 0), size=(300, 84), pos=(0, 90)), (0.55, 0.06, 0.05, 1),
                   [call("cargador", "ES_EscenaCargando", "CargarEscenaAsyncronica", siguiente)], text_size=34),
        ]),
        loader(),
        loading_screen(),
    ]
    if textos:
        objetos.append(textos)
    return {"name": nombre, "objects": objetos}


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


def escenas():
    return [escena_morir(), provisional("EscenaGanar", "¡Escapaste!", "EscenaMenu", "Menú")]
