"""The player and the game screen: built by the player's own module (tools/house/jugador.py),
placed at the plan's start, with the resurrection point in the bedroom of room 1."""
import os
import sys

from ..scene import LayoutError, point
from .. import plan as P

sys.path.insert(0, os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
import jugador as J  # noqa: E402

# Where the player wakes after a catch: the bedroom of room 1, away from where the doll waits.
RESURRECTION = ((19.5, 3.2, 15.5), (0, 200, 0))
# The golden button to look at: on the main hall's east wall, between the two doors, near the start.
BOTON_DE_ORO = ((16.9, 1.35, 9.4), -90)


def build(scene, plan):
    pos, rot = RESURRECTION
    interfaz = J.interfaz(fondo_negro=False)  # the scene-wide overlay carries UI_Canvas_Dinamico
    cuerpo, punto, brazo, rig = J.jugador(inicio=P.START, giro=P.START_YAW, resurreccion=pos,
                                          giro_resurreccion=rot[1])
    # The death sequence turns the view toward the doll.
    next(c for c in rig["components"] if c["type"] == "JG_AnimacionMorir")["enemigo"] = "muneco"
    boton = J.boton_de_oro(*BOTON_DE_ORO)
    objetos = interfaz + [cuerpo, punto, brazo, rig, boton]
    # The player's module names its own objects; those ids are reserved here, and one that another
    # module already took is a fault of the layout.
    for i in J.ids(objetos):
        if i in scene._ids:
            raise LayoutError("the id '%s' of the player's module is already used" % i)
        scene._ids.add(i)
    for nombre in ("Jugador", "InterfazJuego", "Brazo", "RigJugador"):
        scene.claim(nombre, "the player's module")
    # The interface before the player: the canvas shows its buttons first, then the opening hides them.
    for o in interfaz:
        scene.add_root(o)
    scene.add_root(cuerpo)
    scene.add_root(brazo)
    scene.add_root(rig)
    scene.player = cuerpo

    scene.add("Casa/Objetos", boton)
    scene.add("Puntos", punto)
    scene.walkable_checks.append(("point", "PuntoResucitacion", pos))
    scene.add("Puntos", point("InicioJugador", P.START, (0, P.START_YAW, 0)))


def finish(scene, plan):
    """The key objects outlined by the outline power: every pickup but the clutter thrown to make a
    noise gets a shell that follows its model, listed in the player's objetosParaDestacar."""
    jugador = next(c for c in scene.player["components"] if c["type"] == "JG_Jugador")
    destacar = jugador.setdefault("objetosParaDestacar", [])

    def visit(o):
        for c in o.get("children", []):
            visit(c)
        pickup = any("posicionBrazo" in c and c["type"] != "OJ_ParaTirar" for c in o.get("components", []))
        modelo = next((c for c in o.get("children", []) if any(k["type"] == "MeshFilter" for k in c.get("components", []))),
                      None)
        if not pickup or modelo is None:
            return
        malla = next(k["mesh"] for k in modelo["components"] if k["type"] == "MeshFilter")
        shell = J.remarcado(scene.new_id("remarcado" + o["name"]), scene.ref(modelo), malla)
        o["children"].append(shell)
        destacar.append(shell["id"])

    for root in scene.roots:
        visit(root)
