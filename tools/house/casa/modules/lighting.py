"""Which of the house's objects stand still, for the renderer's merged meshes and their prepared
lights. The house's own pieces, furniture, props and lamps that carry nothing that could move
them are static; then the lighting commands run on the interactive objects: every one of them
dynamic first, then those that are not pickups static again, since a door or a drawer stands
still until it is used (the renderer lets one that moves leave its merged mesh) while a pickup
is carried about."""
import os
import sys

from ..scene import obj

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "authoring"))
from scene_commands import iluminacion_temporal  # noqa: E402

# Components that never move the object they are on.
STILL = {"MeshFilter", "MeshRenderer", "BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Light",
         "NavMeshObstacle", "AudioSource"}


def mark_still(o, moving_above=False):
    moving = moving_above or any(c.get("type") not in STILL for c in o.get("components", []))
    if not moving and any(c.get("type") == "MeshRenderer" or c.get("type") == "Light" for c in o.get("components", [])):
        o["static"] = True
    for k in o.get("children", []):
        mark_still(k, moving)


def build(scene, plan):
    scene.add("Herramientas", obj("IluminacionTemporal", id=scene.new_id("iluminacionTemporal"),
                                   components=[{"type": "IluminacionTemporal"}]))


def finish(scene, plan):
    for root in scene.roots:
        mark_still(root)
    doc = {"objects": scene.roots, "templates": scene.templates}
    for command in ("Encontrar", "ForzarDinamico", "Estatico"):
        iluminacion_temporal(doc, command, "iluminacionTemporal", file_name="EscenaJuego")
