"""Cats, their beds and their rounds; the bats of the grounds with their resting points and the
three trigger zones that wake and calm the path-following bat."""
from ..scene import box_collider, material, obj, point, trigger

B, A = 0.0, 3.2

CAT_ROUTES = {
    "Gato1": [(19.0, B, 2.0), (24.0, B, 7.6), (23.8, B, 12.0), (19.0, B, 16.0), (14.5, B, 8.0), (10.0, B, 16.0)],
    "Gato2": [(3.0, A, 10.0), (5.5, A, 15.0), (12.0, A, 9.0), (15.0, A, 16.0), (20.0, A, 11.5)],
}
BEDS = [("CamaGato1", (24.6, B, 3.6)), ("CamaGato2", (1.4, A, 14.6))]

# The path-following bat rests on the ground, under the bunker's eaves, and at the grave.
PUNTO_TIERRA = (24.0, 0.05, 36.0)
PUNTO_TECHO = (28.7, 2.55, 31.5)
PUNTO_TUMBA = (8.0, 1.0, 37.35)
BAT_TRIGGERS = [("Trigger1", (-2.0, B, 8.0), (3.0, 2.5, 4.0), True),     # on the way back in (the back door)
                ("Trigger2", (10.0, B, 31.0), (6.0, 2.5, 3.0), False),   # between, by the grave
                ("Trigger3", (22.0, B, 21.0), (4.0, 2.5, 3.0), True)]    # on the way out (the garden door)
WANDERING_BAT = [(31.0, 3.5, 22.0), (36.0, 4.0, 26.0), (33.0, 3.0, 36.0), (26.0, 4.5, 28.0)]


def cat(name, at):
    fur = material((0.12, 0.11, 0.1) if name == "Gato1" else (0.55, 0.35, 0.2), gloss=0.2)
    part = lambda n, mesh, pos, scale: obj(n, position=pos, scale=scale, components=[
        {"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "material": fur}])
    return obj(name, position=at, tag="Gato", layer="Animal",
               comment="Stand-in body of a cat, with its collider on the object and the attack volume as a child.",
               components=[box_collider((0.25, 0.3, 0.55), (0, 0.15, 0)),
                           {"type": "Rigidbody", "mass": 4, "isKinematic": True},
                           {"type": "NavMeshAgent", "speed": 1.2, "stoppingDistance": 0.2, "radius": 0.2, "height": 0.35}],
               children=[part("Cuerpo", "capsule", (0, 0.17, 0), (0.2, 0.16, 0.2)),
                         part("Cabeza", "sphere", (0, 0.27, 0.25), (0.14, 0.13, 0.14)),
                         trigger("Ataque", (0, 0.2, 0.3), (0.6, 0.4, 0.6))])


def bat(name, at, kind):
    wing = material((0.08, 0.07, 0.08), gloss=0.1)
    return obj(name, position=at, tag="Murcielago", layer="Animal",
               comment="Stand-in bat (%s)." % kind,
               components=[box_collider((0.3, 0.1, 0.15), trigger=True)],
               children=[obj("Cuerpo", scale=(0.08, 0.06, 0.12), components=[
                   {"type": "MeshFilter", "mesh": "sphere"}, {"type": "MeshRenderer", "material": wing}]),
                   obj("Alas", scale=(0.34, 0.01, 0.1), components=[
                       {"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": wing}])])


def build(scene, plan):
    for name, route in CAT_ROUTES.items():
        scene.claim(name, "a cat")
        scene.add("Criaturas/Gatos", cat(name, route[0]))
        scene.add("Criaturas/Gatos/Recorrido%s" % name, *[point("Punto%d" % (i + 1), p) for i, p in enumerate(route)])
        for i, p in enumerate(route):
            scene.walkable_checks.append(("route point", "Recorrido%s/Punto%d" % (name, i + 1), p))
    cushion = material((0.55, 0.2, 0.25), texture="generated/moqueta", tiling=(1, 1))
    for name, at in BEDS:
        scene.claim(name, "a cat bed")
        scene.add("Criaturas/Camas", obj(name, position=at, components=[box_collider((1.6, 1.2, 1.6), (0, 0.6, 0), trigger=True)],
                                         children=[obj("Cojin", position=(0, 0.06, 0), scale=(0.6, 0.06, 0.6), components=[
                                             {"type": "MeshFilter", "mesh": "cylinder"},
                                             {"type": "MeshRenderer", "material": cushion}])]))
        scene.reach_targets.append((name, at))
    scene.claim("Murcielago", "the path-following bat")
    scene.add("Criaturas/Murcielagos", bat("Murcielago", PUNTO_TIERRA, "it follows its paths between its resting points"),
              point("PuntoTierra", PUNTO_TIERRA), point("PuntoTecho", PUNTO_TECHO), point("PuntoTumba", PUNTO_TUMBA))
    for name, at, size, enabled in BAT_TRIGGERS:
        t = trigger(name, (at[0], at[1] + size[1] / 2, at[2]), size)
        if not enabled:
            t["components"][0]["enabled"] = False
        scene.add("Criaturas/Murcielagos/Zonas", t)
    scene.add("Criaturas/Murcielagos", bat("MurcielagoErrante", WANDERING_BAT[0], "it wanders between its waypoints"),
              obj("PosicionesErrante", children=[point("Posicion%d" % (i + 1), p) for i, p in enumerate(WANDERING_BAT)]))
