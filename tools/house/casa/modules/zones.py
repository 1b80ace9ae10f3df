"""One marker per zone of the night, for walking tests, screenshots and benchmarks."""
from ..scene import point
from .. import plan as P


def build(scene, plan):
    for name, p in P.ZONES.items():
        scene.add("Zonas", point(name, p))
        scene.walkable_checks.append(("zone", name, p))
