"""The player: the body with the engine's first-person controller and look, the head (its first
child) and camera, the touch stick and look pad, the start, and the resurrection point."""
from ..scene import obj, point
from ..ui import canvas, image, rect
from .. import plan as P

# Where the player wakes after a catch: the bedroom of room 1, away from where the doll waits.
RESURRECTION = ((19.5, 3.2, 15.5), (0, 200, 0))


def build(scene, plan):
    camara = obj("CamaraJugador", tag="MainCamera",
                 components=[{"type": "Camera", "fieldOfView": 62, "nearClip": 0.08, "farClip": 60,
                              "clearFlags": "Color", "backgroundColor": [0.015, 0.02, 0.04], "depth": 0},
                             {"type": "AudioListener"}])
    cabeza = obj("Cabeza", position=(0, 1.62, 0), children=[camara])
    scene.ref(cabeza)
    scene.ref(camara)
    jugador = obj("Jugador", position=P.START, rotation=(0, P.START_YAW, 0), tag="Jugador", layer="Jugador",
                  comment="Walks with the stick at the bottom left (or W A S D) and looks by dragging on the right half of the screen.",
                  components=[{"type": "FirstPersonController", "cameraObject": cabeza["id"], "walkSpeed": 2.5,
                               "crouchSpeed": 1.2, "radius": 0.3, "height": 1.8, "crouchHeight": 1.0},
                              {"type": "FirstPersonLook", "camera": cabeza["id"], "minPitch": -75, "maxPitch": 75}],
                  children=[cabeza])
    scene.ref(jugador)
    scene.claim("Jugador", "the player")
    scene.add_root(jugador)
    scene.player = jugador

    knob = image("Pomo", rect(size=(100, 100)), (1, 1, 1, 0.45), sprite="ui_circle", raycast=False)
    scene.ref(knob)
    stick = image("Palanca", rect((0, 0), size=(240, 240), pos=(190, 190)), (1, 1, 1, 0.14), sprite="ui_circle",
                  extra=[{"type": "MovementStick", "knob": knob["id"], "radius": 120, "deadZone": 0.1}], children=[knob])
    pad = image("Mirar", rect((0.5, 0), (1, 1)), (0, 0, 0, 0), extra=[{"type": "LookPad", "sensitivity": 0.2}])
    scene.add_root(canvas("Controles", sort_order=0, children=[pad, stick]))

    pos, rot = RESURRECTION
    scene.add("Puntos", point("PuntoResucitacion", pos, rot))
    scene.walkable_checks.append(("point", "PuntoResucitacion", pos))
    scene.add("Puntos", point("InicioJugador", P.START, (0, P.START_YAW, 0)))
