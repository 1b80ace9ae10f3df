"""One module per subsystem; each has build(scene, plan) and adds its own objects. The order is
the order of the scene file's roots."""
from . import scenewide, structure, grounds, player, zones

MODULES = [scenewide, structure, grounds, player, zones]
