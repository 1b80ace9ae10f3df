"""Pieces shared by the scene writers: rectangles, labels, buttons, the loader and its loading
screen, the persistent game state."""


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def full_rect():
    return rect((0, 0), (1, 1))


def label(name, text, size=32, color=(1, 1, 1, 1), align="MiddleCenter", r=None, id=None, font=None):
    t = {"type": "Text", "text": text, "fontSize": size, "color": list(color), "alignment": align}
    if font:
        t["font"] = font
    o = {"name": name, "components": [r or full_rect(), t]}
    if id:
        o["id"] = id
    return o


def image(name, color, r=None, id=None, sprite=None, raycast=False, active=True, children=None):
    img = {"type": "UiImage", "color": list(color), "raycastTarget": raycast}
    if sprite:
        img["sprite"] = sprite
    o = {"name": name, "components": [r or full_rect(), img]}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def camera(background=(0.03, 0.01, 0.02, 1), position=(0, 1.6, -4), rotation=None, extra=None, id=None, fov=None):
    cam = {"type": "Camera", "clearFlags": "Color", "backgroundColor": list(background)}
    if fov:
        cam["fieldOfView"] = fov
    o = {"name": "Camara", "position": list(position), "tag": "MainCamera", "components": [cam] + (extra or [])}
    if rotation:
        o["rotation"] = list(rotation)
    if id:
        o["id"] = id
    return o


def canvas(id, name, children, sort=0, extra=None, match=0.5):
    return {"id": id, "name": name,
            "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": match,
                            "sortOrder": sort}, full_rect()] + (extra or []),
            "children": children}


def loading_screen(text="Cargando..."):
    """The loading screen: its own canvas above everything, hidden until a load starts."""
    return {
        "id": "pantallaCarga", "name": "PantallaCarga", "active": False,
        "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 100},
                       full_rect()],
        "children": [
            {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 1]}]},
            label("Cargando", text, 36, (0.85, 0.8, 0.75, 1), r=rect((0.5, 0.5), size=(600, 60), pos=(0, 40)),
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


def button(name, text, r, color, calls, id=None, extra=None, text_size=30, face=None, text_id=None,
           text_color=(1, 1, 1, 1), align="MiddleCenter"):
    """A tappable image with a label. With `face`, the image is a frame (the colour the chooser
    tints) around an inner face of that colour, so the label reads whatever the tint."""
    children = [label("Texto", text, text_size, text_color, align=align, id=text_id,
                      r=rect((0, 0), (1, 1), size=(-24, 0)) if align != "MiddleCenter" else None)]
    if face:
        children.insert(0, {"name": "Cara", "components": [rect((0, 0), (1, 1), size=(-10, -10)),
                                                           {"type": "UiImage", "color": list(face), "raycastTarget": False}]})
    o = {"name": name, "components": [r, {"type": "UiImage", "color": list(color)}] + (extra or []) +
         [{"type": "Button", "onClickCalls": calls}],
         "children": children}
    if id:
        o["id"] = id
    return o


def write(scene, scenes_dir):
    import json
    import os
    path = os.path.join(scenes_dir, scene["name"] + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(scene, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path))
