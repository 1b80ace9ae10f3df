#!/usr/bin/env python3
"""Writes the scenes of the game's flow around the house: the start-up scene, the menu, and the
comic, death and win scenes until their own content arrives (the game scene is written by
tools/house/build_house.py).

The output is committed (assets/scenes/*.json); run this again after changing it:
    python3 tools/scenes/flow_scenes.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")

DIFICULTADES = [  # value, name in the scene, label, description lines (as in script.es)
    (0, "Extremo", "Extremo", ["El muñeco corre más que nunca.", "Apenas se detiene a buscarte: ¡no te quedes quieto!",
                                "Los dos gatos rondan la casa.", "Los suelos crujen bajo tus pies.",
                                "El sarcófago y la llave del cobertizo te esperan.",
                                "Debes resolver los 6 puzles para abrir la puerta final."]),
    (1, "Dificil", "Difícil", ["El muñeco es rápido y se rinde tarde.", "Un gato vigila la casa y avisa al muñeco.",
                               "Los suelos crujen bajo tus pies.", "El muñeco de juguete hace ruido si lo tocas.",
                               "Debes resolver 4 puzles para abrir la puerta final."]),
    (2, "Normal", "Normal", ["El muñeco patrulla a paso firme.", "No hay gatos ni suelos que crujan.",
                             "Debes resolver 3 puzles para abrir la puerta final."]),
    (3, "Facil", "Fácil", ["El muñeco es lento y tarda en abrir las puertas.",
                           "Basta con resolver 2 puzles para abrir la puerta final."]),
    (4, "Fantasma", "Fantasma", ["El muñeco no puede verte: eres un fantasma.", "Aun así, te oye y corre hacia cada ruido.",
                                 "Empieza a patrullar en cuanto llegas.", "Los dos gatos rondan la casa.",
                                 "Los suelos crujen bajo tus pies.", "Debes resolver los 6 puzles para abrir la puerta final."]),
]
# Left to right on screen.
ORDEN_EN_PANTALLA = ["Facil", "Normal", "Dificil", "Extremo", "Fantasma"]


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def full_rect():
    return rect((0, 0), (1, 1))


def label(name, text, size=32, color=(1, 1, 1, 1), align="MiddleCenter", r=None, id=None):
    o = {"name": name, "components": [r or full_rect(),
                                      {"type": "Text", "text": text, "fontSize": size, "color": list(color),
                                       "alignment": align}]}
    if id:
        o["id"] = id
    return o


def camera():
    return {"name": "Camara", "position": [0, 1.6, -4],
            "components": [{"type": "Camera", "clearFlags": "Color", "backgroundColor": [0.03, 0.01, 0.02, 1]}]}


def loading_screen():
    """The loading screen: its own canvas above everything, hidden until a load starts."""
    return {
        "id": "pantallaCarga", "name": "PantallaCarga", "active": False,
        "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 100},
                       full_rect()],
        "children": [
            {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 1]}]},
            label("Cargando", "Cargando...", 36, (0.85, 0.8, 0.75, 1), r=rect((0.5, 0.5), size=(600, 60), pos=(0, 40)),
                  id="textoCargando"),
            {"id": "barra", "name": "Barra",
             "components": [rect((0.5, 0.5), size=(600, 18), pos=(0, -20)), {"type": "UiImage", "color": [0.2, 0.05, 0.05, 1]},
                            {"type": "ProgressBar", "fillImage": "barraRelleno"}],
             "children": [{"id": "barraRelleno", "name": "Relleno",
                           "components": [full_rect(), {"type": "UiImage", "color": [0.75, 0.1, 0.08, 1],
                                                        "fillMethod": "Horizontal", "fillAmount": 0}]}]},
        ]}


def loader(cargar_al_iniciar=False, escena=""):
    return {"id": "cargador", "name": "CargadorEscena",
            "components": [{"type": "ES_EscenaCargando", "barraCargando": "barra", "contenedor": "pantallaCarga",
                            "cargando": "textoCargando", "cargarAlIniciar": cargar_al_iniciar, "escenaCargar": escena}]}


def estado_juego():
    """The persistent game state. A copy in a later scene removes itself, so any scene that holds
    one can be started directly while testing."""
    return {"name": "EstadoJuego", "components": [{"type": "ES_EstadoJuego"}, {"type": "ES_Datos_Contenido"}]}


def call(target, component, operation, *args):
    return {"target": target, "component": component, "operation": operation, "args": list(args)}


def button(name, text, r, color, calls, id=None, extra=None, text_size=30, face=None):
    """A tappable image with a label. With `face`, the image is a frame (the colour the chooser
    tints) around an inner face of that colour, so the label reads whatever the tint."""
    children = [label("Texto", text, text_size)]
    if face:
        children.insert(0, {"name": "Cara", "components": [rect((0, 0), (1, 1), size=(-10, -10)),
                                                           {"type": "UiImage", "color": list(face), "raycastTarget": False}]})
    o = {"name": name, "components": [r, {"type": "UiImage", "color": list(color)}] + (extra or []) +
         [{"type": "Button", "onClickCalls": calls}],
         "children": children}
    if id:
        o["id"] = id
    return o


def menu():
    botones = []
    for i, key in enumerate(ORDEN_EN_PANTALLA):
        value, _, texto, _ = next(d for d in DIFICULTADES if d[1] == key)
        botones.append(button(key, texto, rect((0.5, 0.5), size=(200, 76), pos=(-460 + i * 230, 40)),
                              (0.25, 0.25, 0.25, 1),
                              [call("selector", "UI_Seleccion_Dificultad", "Dificultad_Seleccionada", value)],
                              id="boton" + key, face=(0.3, 0.04, 0.04, 1),
                              extra=[{"type": "Shadow", "effectColor": [0.8, 0.1, 0.05, 0.8], "effectDistance": [5, -5]}]))
    paneles = []
    for value, key, texto, lineas in DIFICULTADES:
        paneles.append({"id": "info" + key, "name": "Info" + key, "active": False,
                        "components": [full_rect()],
                        "children": [label("Linea%d" % (n + 1), l, 24, (0.9, 0.85, 0.8, 1),
                                           r=rect((0.5, 1), size=(1000, 34), pos=(0, -17 - n * 36)))
                                     for n, l in enumerate(lineas)]})
    por_valor = sorted(DIFICULTADES)
    return {
        "name": "EscenaMenu",
        "objects": [
            estado_juego(),
            camera(),
            {"id": "canvas", "name": "Canvas",
             "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5},
                            full_rect()],
             "children": [
                 {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0.04, 0.01, 0.02, 1],
                                                                "raycastTarget": False}]},
                 label("Titulo", "VIGILIA", 96, (0.8, 0.08, 0.06, 1), r=rect((0.5, 1), size=(1000, 120), pos=(0, -90))),
                 label("Elige", "Elige la dificultad", 30, (0.85, 0.8, 0.75, 1),
                       r=rect((0.5, 0.5), size=(800, 40), pos=(0, 120))),
                 {"name": "Dificultades", "components": [full_rect()], "children": botones},
                 {"name": "Informacion", "components": [rect((0.5, 0.5), size=(1000, 230), pos=(0, -140))],
                  "children": paneles},
                 button("Jugar", "Jugar", rect((0.5, 0), size=(260, 84), pos=(0, 70)), (0.55, 0.06, 0.05, 1),
                        [call("jugar", "UI_Boton_Jugar", "Boton_Jugar")], id="jugar", text_size=38,
                        extra=[{"type": "UI_Boton_Jugar", "cargadorEscena": "cargador", "seleccionDificultad": "selector",
                                "canvasMenu": "canvas", "canvasComic": None}]),
             ]},
            {"id": "selector", "name": "SeleccionDificultad",
             "components": [{"type": "UI_Seleccion_Dificultad",
                             "botones": ["boton" + d[1] for d in por_valor],
                             "sombraBotones": ["boton" + d[1] for d in por_valor],
                             "dificultades_Informacion": ["info" + d[1] for d in por_valor],
                             "colorSeleccionado": [1, 1, 1, 1], "colorDeseleccionado": [0.25, 0.25, 0.25, 1]}]},
            {"name": "SonidosMenu",
             "components": [{"type": "SD_SonidosMenu", "fuente1": "fuente1", "fuente2": "fuente2",
                             "seleccionar_1": "generated/seleccionar_1", "seleccionar_2": "generated/seleccionar_2",
                             "whoosh": "generated/whoosh"}],
             "children": [{"id": "fuente1", "name": "Fuente1", "components": [{"type": "AudioSource", "spatialBlend": 0}]},
                          {"id": "fuente2", "name": "Fuente2", "components": [{"type": "AudioSource", "spatialBlend": 0}]}]},
            loader(),
            loading_screen(),
        ]}


def provisional(nombre, titulo, siguiente, boton):
    """A scene whose content comes later: says where the player is and leads on."""
    objetos = [
        camera(),
        {"id": "canvas", "name": "Canvas",
         "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}, full_rect()],
         "children": [
             {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0.02, 0.02, 0.03, 1],
                                                            "raycastTarget": False}]},
             label("Titulo", titulo, 56, (0.85, 0.8, 0.75, 1), r=rect((0.5, 0.5), size=(1100, 90), pos=(0, 80))),
             button("Continuar", boton, rect((0.5, 0), size=(300, 84), pos=(0, 90)), (0.55, 0.06, 0.05, 1),
                    [call("cargador", "ES_EscenaCargando", "CargarEscenaAsyncronica", siguiente)], text_size=34),
         ]},
        loader(),
        loading_screen(),
    ]
    return {"name": nombre, "objects": objetos}


def inicio():
    return {"name": "EscenaInicio",
            "objects": [estado_juego(), camera(), loader(True, "EscenaMenu"), loading_screen()]}


def main():
    scenes = [inicio(), menu(),
              provisional("EscenaComic", "Una noche en la casa...", "EscenaJuego", "Entrar"),
              provisional("EscenaMorir", "Fin del juego", "EscenaMenu", "Menú"),
              provisional("EscenaGanar", "¡Escapaste!", "EscenaMenu", "Menú")]
    for s in scenes:
        path = os.path.join(SCENES, s["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(s, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path))


if __name__ == "__main__":
    main()
