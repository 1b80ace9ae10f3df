"""One module per subsystem; each has build(scene, plan) and adds its own objects. The order is
the order of the scene file's roots."""
from . import (scenewide, structure, grounds, furniture, doors, items, hiding, ducts, doll, creatures, puzzle1,
               puzzle2, puzzle3, puzzle4, puzzle5, puzzle6, tapes, exit, player, zones, wind, lighting)

MODULES = [scenewide, structure, grounds, furniture, doors, items, hiding, ducts, doll, creatures, puzzle1, puzzle2,
           puzzle3, puzzle4, puzzle5, puzzle6, tapes, exit, player, zones, wind, lighting]
