"""Props from the generated models: the catalogue (tools/modelgen/catalogue.json) gives each
model's size, texture and colour, and its second look (NAME_2) when it has one."""
import json
import os

from .scene import LayoutError, box_collider, material, obj

CATALOGUE = os.path.join(os.path.dirname(__file__), "..", "..", "modelgen", "catalogue.json")
# Models the catalogue does not list but the tree holds (assets/models/NAME.obj).
EXTRA = {"mesa": {"size": [1.4, 0.8, 0.75], "texture": "generated/veta_madera", "color": [0.7, 0.55, 0.42],
                  "path": "mesa"}}

_catalogue = None


def catalogue():
    global _catalogue
    if _catalogue is None:
        with open(CATALOGUE, encoding="utf-8") as f:
            _catalogue = {m["name"]: m for m in json.load(f)["models"]}
        for k, v in EXTRA.items():
            _catalogue.setdefault(k, v)
    return _catalogue


def entry(model):
    c = catalogue()
    if model not in c:
        raise LayoutError("no model '%s' in %s" % (model, os.path.relpath(CATALOGUE)))
    return c[model]


def size(model):
    """(width x, depth z, height y) in metres."""
    return tuple(entry(model)["size"])


def look(entry, tint=None, gloss=0.2):
    color = list(entry.get("color", [1, 1, 1]))
    if tint:
        color = [c * t for c, t in zip(color[:3], tint)] + color[3:]
    alpha = color[3] if len(color) > 3 else None
    # Model coordinates are metres / 2, so a tiling of 1 shows the texture at its own scale.
    return material(color[:3], texture=entry.get("texture") or None, tiling=(1, 1) if entry.get("texture") else None,
                    gloss=gloss, alpha=alpha)


def prop(name, model, position, yaw=0.0, collider=True, layer=None, tag=None, scale=None, tint=None,
         children=None, mat=None, collider_pad=0.0, **kw):
    """A model at `position` (its base) turned by `yaw`; with `collider`, a box of its size. The
    layer is `layer` when given, else the scenery's for a prop with a collider and the default
    for one without (a caller that adds its own colliders names the layer they belong to)."""
    if layer is None:
        layer = "Estatico" if collider else None
    e = entry(model)
    path = "generated/" + model if "path" not in e else e["path"]
    comps = [{"type": "MeshFilter", "mesh": path}, {"type": "MeshRenderer", "material": mat or look(e, tint)}]
    w, d, h = e["size"]
    if collider:
        p = collider_pad
        # Furniture is never stood on: its top would make islands of the walkable surface.
        comps.append(box_collider((w + p, h + p, d + p), (0, h / 2, 0), walkable=False))
    kids = []
    if "second" in e:
        s = e["second"]
        kids.append(obj("Aspecto2", components=[{"type": "MeshFilter", "mesh": "generated/" + s["name"]},
                                                {"type": "MeshRenderer", "material": look(s, tint, gloss=0.4)}]))
    kids += list(children or [])
    return obj(name, position=position, rotation=(0, yaw, 0), scale=scale, components=comps,
               layer=layer, tag=tag, children=kids, **kw)
