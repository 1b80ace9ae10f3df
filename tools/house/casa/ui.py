"""Interface widgets in the scene file's shape (the same as tools/scenes/flow_scenes.py)."""


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def full_rect():
    return rect((0, 0), (1, 1))


def canvas(name, sort_order=0, id=None, children=(), active=True):
    o = {"name": name, "components": [{"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5,
                                       "sortOrder": sort_order}, full_rect()],
         "children": list(children)}
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    return o


def image(name, r, color, id=None, sprite=None, raycast=True, active=True, extra=(), children=()):
    img = {"type": "UiImage", "color": list(color)}
    if sprite:
        img["sprite"] = sprite
    if not raycast:
        img["raycastTarget"] = False
    o = {"name": name, "components": [r, img] + list(extra)}
    if children:
        o["children"] = list(children)
    if id:
        o["id"] = id
    if not active:
        o["active"] = False
    return o


def label(name, text, size=32, color=(1, 1, 1, 1), align="MiddleCenter", r=None, id=None):
    o = {"name": name, "components": [r or full_rect(),
                                      {"type": "Text", "text": text, "fontSize": size, "color": list(color),
                                       "alignment": align}]}
    if id:
        o["id"] = id
    return o
