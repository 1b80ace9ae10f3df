#!/usr/bin/env python3
"""The player's module of the house builder: the player and its head camera, the arm, the rig of
the opening and the death, and the game screen's interface (movement stick, look pad, crouch and
context buttons, the gaze's name label, the message boxes, the black overlay, the clock).

Everything is returned as scene-file objects; the builder places them in "EscenaJuego". Run on
its own, this writes the player's test room (a floor, walls, a low table and a few objects to
look at) to tests/game/player/SalaJugador.json:
    python3 tools/house/jugador.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")

# Layers of assets/project.json.
CAPA_JUGADOR = 8
# The highlight shells of the outline power: drawn by the outline camera alone.
CAPA_REMARCADO = 30
SIN_REMARCADO = (~(1 << CAPA_REMARCADO)) & 0xFFFFFFFF
SIN_REMARCADO = SIN_REMARCADO - (1 << 32) if SIN_REMARCADO >= 1 << 31 else SIN_REMARCADO
# The gaze sees the interactive layers and the scenery that blocks them; never layer 0, where
# held items and the flown drone go to leave it, nor the player's own layer.
CAPAS_MIRADA = {"Interactivo": 11, "Estatico": 13, "Puerta": 16, "Escalera": 19, "Interactivo_C": 21, "Estatico_F": 22}
MASCARA_MIRADA = sum(1 << n for n in CAPAS_MIRADA.values())

BOTON = 132          # size of a context button, canvas units
MARGEN = 56          # distance kept from the screen's edges (inside a phone's safe area)


def rect(anchor_min=(0.5, 0.5), anchor_max=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "pivot": list(pivot), "sizeDelta": list(size), "anchoredPosition": list(pos)}


def imagen(color=(1, 1, 1, 1), sprite=None, raycast=True, enabled=True, **extra):
    c = {"type": "UiImage", "color": list(color), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if not enabled:
        c["enabled"] = False
    c.update(extra)
    return c


def texto(text, size=26, color=(1, 1, 1, 1), align="MiddleCenter", enabled=True):
    c = {"type": "Text", "text": text, "fontSize": size, "color": list(color), "alignment": align}
    if not enabled:
        c["enabled"] = False
    return c


def sombra():
    return {"type": "Shadow", "effectColor": [0, 0, 0, 0.75], "effectDistance": [3, -3]}


# ------------------------------------------------------------------------------ the player

def jugador(inicio=(0, 0, 0), giro=0.0, resurreccion=None, giro_resurreccion=None, caminar=2.5, agachado=1.2):
    """The player object (body, head camera, gaze, dispatcher of the gaze), its resurrection point,
    the arm and the rig of the opening. `inicio` is the feet, `giro` the heading in degrees."""
    resurreccion = resurreccion or inicio
    giro_resurreccion = giro if giro_resurreccion is None else giro_resurreccion
    cuerpo = {
        "id": "jugador", "name": "Jugador", "tag": "Jugador", "layer": CAPA_JUGADOR,
        "position": list(inicio), "rotation": [0, giro, 0],
        "comment": "The player: the body turns about the vertical, its first child (the head) tilts.",
        "components": [
            {"type": "FirstPersonController", "cameraObject": "cabeza", "walkSpeed": caminar, "crouchSpeed": agachado,
             "height": 1.8, "crouchHeight": 0.65, "radius": 0.3},
            {"type": "FirstPersonLook", "body": "jugador", "camera": "cabeza", "sensitivity": 1.0,
             "minPitch": -80, "maxPitch": 80},
            {"type": "NavMeshObstacle", "enabled": False},
            {"type": "JG_Jugador", "vision": "cabeza", "brazo": "brazo", "jugadorAnimacionMorir": "rig",
             "fp_Controller": "jugador", "fp_CameraLook": "jugador", "camaraJugador": "cabeza",
             "audioListener": "cabeza", "navMeshObstacle": "jugador", "puntoResucitacion": "puntoResucitacion",
             "camaraOutline": "camaraOutline", "camaraAnimator": "cabeza",
             "superVelocidad_velocidadCaminar": 3.75, "superVelocidad_velocidadAgachado": 1.8},
            {"type": "JG_Controlador", "jugador": "jugador", "vision": "cabeza"},
        ],
        "children": [
            {"id": "cabeza", "name": "Cabeza", "tag": "MainCamera", "position": [0, 1.65, 0],
             "components": [
                 {"type": "Camera", "fieldOfView": 65, "nearClip": 0.05, "farClip": 60, "clearFlags": "Color",
                  "backgroundColor": [0.01, 0.01, 0.015, 1], "depth": 0, "cullingMask": SIN_REMARCADO},
                 {"type": "AudioListener"},
                 {"type": "JG_Vision", "jugador": "jugador", "distanciaMaxima": 2.5, "layerMask": MASCARA_MIRADA,
                  "TextoNombre": "textoNombre"},
                 {"type": "Animator", "controller": "jugador_camara"},
             ],
             "children": [
                 {"id": "camaraOutline", "name": "CamaraOutline",
                  "comment": "Draws the outlined key objects while the outline power runs.",
                  "components": [{"type": "Camera", "enabled": False, "fieldOfView": 65, "nearClip": 0.05,
                                  "farClip": 60, "clearFlags": "Nothing", "depth": 1,
                                  "cullingMask": 1 << CAPA_REMARCADO}]},
             ]},
            {"id": "pecho", "name": "Pecho", "position": [0, 1.3, 0],
             "comment": "Where the doll's eye line ends on the player."},
        ],
    }
    punto = {"id": "puntoResucitacion", "name": "PuntoResucitacion", "position": list(resurreccion),
             "rotation": [0, giro_resurreccion, 0]}
    return [cuerpo, punto, brazo(), rig(inicio, giro)]


def brazo():
    """The arm: follows the head; its forearm and hand rise into view when an item is taken."""
    piel = {"shader": "Standard", "color": [0.78, 0.6, 0.5]}
    manga = {"shader": "Standard", "color": [0.16, 0.17, 0.22]}
    return {
        "id": "brazo", "name": "Brazo",
        "components": [{"type": "JG_Brazo", "brazoAnimacion": "brazoAnimacion", "brazoAnimado": "brazoAnimado",
                        "animator": "brazoAnimado", "animatorBrazoMovimiento": "brazoMovimiento",
                        "skinnedMeshRenderer": "manga", "camara": "cabeza", "suavidad": 14,
                        "posicionInicial": [0.2, -0.5, 0.38], "rotacionInicial": [40, 0, 0], "velocidad": 9}],
        "children": [
            {"id": "brazoAnimacion", "name": "BrazoAnimacion", "position": [0.2, -0.2, 0.42],
             "children": [
              {"id": "brazoMovimiento", "name": "BrazoMovimiento",
               "comment": "Moved by the arm's own motions, apart from the raise.",
               "components": [{"type": "Animator", "controller": "jugador_brazo_movimiento"}],
               "children": [
                 {"id": "brazoAnimado", "name": "BrazoAnimado", "active": False, "rotation": [-12, -18, 0],
                  "components": [{"type": "Animator", "controller": "jugador_brazo"}],
                  "children": [
                      {"id": "manga", "name": "Manga", "position": [0.03, -0.06, -0.2], "rotation": [-14, 0, 0],
                       "scale": [0.085, 0.085, 0.3],
                       "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": manga}]},
                      {"id": "munieca", "name": "Muñeca", "position": [0.02, -0.025, -0.04], "scale": [0.06, 0.05, 0.07],
                       "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": piel}]},
                      {"id": "manoBrazo", "name": "Mano", "position": [0.01, -0.01, 0.03], "rotation": [0, 0, -25],
                       "scale": [0.085, 0.03, 0.1],
                       "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": piel}]},
                      {"name": "Pulgar", "position": [-0.045, 0.0, 0.02], "rotation": [0, -30, -25], "scale": [0.022, 0.022, 0.06],
                       "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": piel}]},
                  ]},
               ]},
             ]},
        ],
    }


def rig(inicio, giro):
    """The opening and death rig: a camera of its own and the clock label's owner."""
    return {
        "id": "rig", "name": "RigJugador", "position": list(inicio), "rotation": [0, giro, 0],
        "components": [{"type": "Animator", "controller": "jugador_rig"},
                       {"type": "JG_AnimacionMorir", "jugador": "jugador", "camaraJugador": "cabeza",
                        "camaraAnimacion": "camaraAnimacion", "joystick": "palanca", "texto": "reloj", "animator": "rig",
                        "copiarEjeY": "rig"},
                       {"type": "EX_CopiarTransform_Eje_Y", "objetivoPosicion": "jugador", "objetivoRotacion": "jugador",
                        "copiando": True}],
        "children": [
            {"id": "camaraAnimacion", "name": "CamaraAnimacion", "position": [0, 1.65, 0], "rotation": [6, 0, 0],
             "components": [{"type": "Camera", "enabled": False, "fieldOfView": 90, "nearClip": 0.05, "farClip": 60,
                             "clearFlags": "Color", "backgroundColor": [0.01, 0.01, 0.015, 1],
                             "cullingMask": SIN_REMARCADO}]},
        ],
    }


# ------------------------------------------------------------------------------ the interface

def boton(id, nombre, clase, accion, anchor, pos, extra=None, size=BOTON, icono="icono_mano"):
    """A context button: its picture, lit or dark by its own rule; hidden until the canvas shows
    its set."""
    comp = {"type": clase, "accion": accion}
    comp.update(extra or {})
    return {"id": id, "name": nombre, "active": False,
            "components": [rect(anchor, size=(size, size), pos=pos), imagen((1, 1, 1, 0.85), sprite=icono),
                           sombra(), comp],
            "children": []}


ABAJO_DERECHA = (1, 0)
ABAJO_IZQUIERDA = (0, 0)
ARRIBA_DERECHA = (1, 1)

# Places for thumbs on the right: the crouch button in the corner, the hand above it, the drop
# button to its left, the gaze-kind buttons (hide, duct, drone) further left, the held item's own
# action above the hand. Buttons that share a place are never lit together.
COLUMNA_1 = -(MARGEN + BOTON / 2)
COLUMNA_2 = COLUMNA_1 - BOTON - 28
FILA_1 = MARGEN + BOTON / 2
FILA_2 = FILA_1 + BOTON + 28
FILA_3 = FILA_2 + BOTON + 28


def interfaz(fondo_negro=True):
    """The game screen's canvas, with the dispatcher, the pouch and the control settings. Place it
    before the player in the scene, so the player's opening starts after the canvas. Without
    `fondo_negro` the scene brings its own black overlay (UI_Canvas_Dinamico)."""
    botones_lista = []

    def entrada(nombre, id, accion, desactivar=True):
        botones_lista.append({"nombreBoton": nombre, "boton": id, "accion": accion, "desactivarImagen": desactivar})

    hijos = []
    # The look pad lies under everything else on the right half.
    hijos.append({"id": "mirar", "name": "Mirar",
                  "components": [rect((0.5, 0), (1, 1)), imagen((0, 0, 0, 0)),
                                 {"type": "UI_PanelMirar", "sensibilidadX": 0.2, "sensibilidadY": 0.2}]})
    entrada("Mirar", "mirar", "MirarAlrededor", False)
    # The stick area: the free left part of the screen; the ring comes to the thumb.
    hijos.append({"id": "joystick", "name": "Joystick",
                  "components": [rect((0, 0), (0.45, 0.8)), imagen((0, 0, 0, 0)),
                                 {"type": "UI_Joystick", "palanca": "palanca"}],
                  "children": [
                      {"id": "palanca", "name": "Palanca",
                       "components": [rect((0, 0), size=(230, 230), pos=(MARGEN + 125, MARGEN + 125)),
                                      imagen((1, 1, 1, 0.18), sprite="ui_circle", raycast=False),
                                      {"type": "MovementStick", "knob": "pomo", "radius": 115, "deadZone": 0.1}],
                       "children": [{"id": "pomo", "name": "Pomo",
                                     "components": [rect(size=(96, 96)),
                                                    imagen((1, 1, 1, 0.55), sprite="ui_circle", raycast=False)]}]}]})
    entrada("Joystick", "joystick", "Moverse", False)
    # The crosshair and the looked-at object's name.
    hijos.append({"name": "Mira", "components": [rect(size=(8, 8)), imagen((1, 1, 1, 0.7), sprite="ui_circle", raycast=False)]})
    hijos.append({"id": "textoNombre", "name": "TextoNombre",
                  "components": [rect(size=(900, 56), pos=(0, -64)), texto("", 30, (0.95, 0.93, 0.88, 1)), sombra()]})
    # The crouch button.
    hijos.append({"id": "agacharse", "name": "Agacharse", "active": False,
                  "components": [rect(ABAJO_DERECHA, size=(BOTON, BOTON), pos=(COLUMNA_1, FILA_1)),
                                 imagen((1, 1, 1, 0.85), sprite="icono_parado"), sombra(),
                                 {"type": "UI_Agacharse", "controlador": "jugador", "imagen": "agacharse",
                                  "hombreParado": "icono_parado", "hombreAgachado": "icono_agachado"}]})
    entrada("Agacharse", "agacharse", "Agacharse", False)
    ctx = [
        ("mano", "Mano", "UI_Mano", "Recoger", ABAJO_DERECHA, (COLUMNA_1, FILA_2), {"vision": "cabeza"}, "icono_mano"),
        ("cruz", "Cruz", "UI_Cruz", "Recoger", ABAJO_DERECHA, (COLUMNA_1, FILA_2), {"vision": "cabeza"}, "icono_cruz"),
        ("dejarCaer", "DejarCaer", "UI_DejarCaer", "Soltar", ABAJO_DERECHA, (COLUMNA_2, FILA_1), {}, "icono_soltar"),
        ("entrar", "Entrar", "UI_Entrar", "Entrar", ABAJO_DERECHA, (COLUMNA_2, FILA_2),
         {"vision": "cabeza", "jugador": "jugador"}, "icono_esconderse"),
        ("volante", "Volante", "UI_Volante", "Manejar", ABAJO_DERECHA, (COLUMNA_2, FILA_2), {"vision": "cabeza"}, "icono_volante"),
        ("casete", "Casete", "UI_Casete", "Casete", ABAJO_DERECHA, (COLUMNA_1, FILA_3), {}, "icono_casete"),
        ("disparar", "Disparar", "UI_Disparar", "Disparar", ABAJO_DERECHA, (COLUMNA_1, FILA_3), {}, "icono_disparar"),
        ("celular", "Celular", "UI_Celular", "Llamar", ABAJO_DERECHA, (COLUMNA_1, FILA_3), {}, "icono_llamar"),
        ("salir", "Salir", "UI_Salir", "Salir", ARRIBA_DERECHA, (-(MARGEN + 50), -(MARGEN + 50)), {}, "icono_salir"),
        ("gancho", "Gancho", "UI_Gancho", "BajarGancho", ABAJO_DERECHA, (COLUMNA_1, FILA_1), {}, "icono_gancho"),
        ("acelerar", "Acelerar", "UI_Indicador", "Acelerar", ABAJO_DERECHA, (COLUMNA_1, FILA_2), {}, "icono_arriba"),
        ("frenar", "Frenar", "UI_Indicador", "Frenar", ABAJO_DERECHA, (COLUMNA_1, FILA_1), {}, "icono_abajo"),
        ("izquierda", "Izquierda", "UI_Indicador", "MoverIzquierda", ABAJO_IZQUIERDA, (MARGEN + BOTON / 2, FILA_1), {}, "icono_izquierda"),
        ("derecha", "Derecha", "UI_Indicador", "MoverDerecha", ABAJO_IZQUIERDA, (MARGEN + BOTON * 1.5 + 28, FILA_1), {}, "icono_derecha"),
        ("arriba", "Arriba", "UI_Indicador", "MoverArriba", ABAJO_IZQUIERDA, (MARGEN + BOTON + 14, FILA_2), {}, "icono_arriba"),
        ("abajo", "Abajo", "UI_Indicador", "MoverAbajo", ABAJO_IZQUIERDA, (MARGEN + BOTON + 14, FILA_1 - 6), {}, "icono_abajo"),
    ]
    for id, nombre, clase, accion, anchor, pos, extra, icono in ctx:
        hijos.append(boton(id, nombre, clase, accion, anchor, pos, extra, icono=icono))
        entrada(nombre, id, accion)
    # The duct button carries the circle that fills while it is held.
    conducto = boton("conducto", "Conducto", "UI_Conducto", "Conducto", ABAJO_DERECHA, (COLUMNA_2, FILA_2),
                     {"vision": "cabeza", "circulo": "circulo"}, icono="icono_conducto")
    conducto["children"].insert(0, {"id": "circulo", "name": "Circulo",
                                    "components": [rect((0, 0), (1, 1), size=(24, 24)),
                                                   imagen((0.95, 0.8, 0.4, 0.95), sprite="icono_anillo", raycast=False,
                                                          fillMethod="Radial360", fillAmount=0, fillOrigin="Top")]})
    hijos.append(conducto)
    entrada("Conducto", "conducto", "Conducto")
    # The control settings: a gear at the top left opens the panel.
    hijos.append({"id": "botonAjustes", "name": "BotonAjustes",
                  "components": [rect((0, 1), size=(84, 84), pos=(MARGEN + 42, -(MARGEN + 42))),
                                 imagen((1, 1, 1, 0.6), sprite="icono_ajustes"), sombra(),
                                 {"type": "Button", "onClickCalls": [llamar("AbrirPanel")]}]})
    hijos.append(panel_ajustes())
    # The message boxes: remarks at the top, tape subtitles at the bottom.
    hijos.append({"id": "observacion", "name": "Observacion",
                  "components": [rect((0.5, 1), size=(720, 120), pos=(0, -(MARGEN + 60))),
                                 imagen((0.02, 0.02, 0.03, 0.72), raycast=False, enabled=False),
                                 {"type": "UI_Observacion"}],
                  "children": [{"name": "Texto", "components": [rect((0, 0), (1, 1), size=(-40, -16)),
                                                                texto("", 28, enabled=False)]}]})
    hijos.append({"id": "observacion2", "name": "Observacion2",
                  "components": [rect((0.5, 0), size=(720, 96), pos=(0, MARGEN + 48)),
                                 imagen((0.02, 0.02, 0.03, 0.6), raycast=False, enabled=False),
                                 {"type": "UI_Observacion_2"}],
                  "children": [{"name": "Texto", "components": [rect((0, 0), (1, 1), size=(-32, -12)),
                                                                texto("", 24, (1, 1, 0.85, 1), enabled=False)]}]})
    # The clock shown on waking.
    hijos.append({"id": "reloj", "name": "Reloj",
                  "components": [rect(size=(600, 160)), texto("", 96, (0.925, 0.925, 0.925, 0.925), enabled=False)]})
    # Over everything: the black overlay of the opening, the ducts and the catches.
    if fondo_negro:
        hijos.append({"id": "fondoNegro", "name": "FondoNegro",
                      "components": [rect((0, 0), (1, 1)), imagen((0, 0, 0, 1), raycast=False, enabled=False)]})

    return [{
        "id": "interfazJuego", "name": "InterfazJuego",
        "components": [
            {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5, "sortOrder": 10},
            rect((0, 0), (1, 1)),
            {"type": "UI_Canvas", "botones": botones_lista, "observacion": "observacion", "observacion_2": "observacion2"},
            {"type": "ES_Controles"},
            {"type": "IT_Cartera"},
        ] + ([{"type": "UI_Canvas_Dinamico", "fondoNegro": "fondoNegro"}] if fondo_negro else []) + [
            dict({"type": "UI_AjustesControles", "panelMirar": "mirar", "joystick": "joystick",
                  "disposicion": "interfazJuego", "sinEspejar": ["panelAjustes"]}, **AJUSTES_REFERENCIAS),
        ],
        "children": hijos,
    }]


# The settings panel: what each row shows, and the labels' text keys.
FILAS_AJUSTES = [  # id of the value label, caption key, kind, operations (down, up) or toggle
    ("textoSensibilidadX", "jg-ajustes-sensx", ("BajarSensibilidadX", "SubirSensibilidadX")),
    ("textoSensibilidadY", "jg-ajustes-sensy", ("BajarSensibilidadY", "SubirSensibilidadY")),
    ("textoInvertirY", "jg-ajustes-invertir", "AlternarInvertirY"),
    ("textoZurdo", "jg-ajustes-zurdo", "AlternarZurdo"),
    ("textoJoystickFijo", "jg-ajustes-fijo", "AlternarJoystickFijo"),
]
AJUSTES_REFERENCIAS = dict(
    {"panel": "panelAjustes",
     "etiquetas": ["etiquetaAjustesTitulo"] + ["etiqueta_" + f[0] for f in FILAS_AJUSTES] + ["etiquetaAjustesCerrar"],
     "clavesEtiquetas": ["jg-ajustes-titulo"] + [f[1] for f in FILAS_AJUSTES] + ["jg-ajustes-cerrar"]},
    **{f[0]: f[0] for f in FILAS_AJUSTES})


def llamar(operacion):
    return {"target": "interfazJuego", "component": "UI_AjustesControles", "operation": operacion, "args": []}


def panel_ajustes():
    """Hidden until the gear opens it; its background takes every finger meant for the game."""
    alto_fila = 74
    filas = []
    y = 150
    for id_valor, _, accion in FILAS_AJUSTES:
        fila = [{"id": "etiqueta_" + id_valor, "name": "Etiqueta",
                 "components": [rect((0, 0.5), size=(330, 60), pos=(40 + 165, 0)), texto("", 28, align="MiddleLeft")]}]
        if isinstance(accion, tuple):
            for signo, op, x in (("-", accion[0], 430), ("+", accion[1], 640)):
                fila.append({"name": "Menos" if signo == "-" else "Mas",
                             "components": [rect((0, 0.5), size=(64, 64), pos=(x, 0)),
                                            imagen((1, 1, 1, 0.18), sprite="ui_circle"),
                                            {"type": "Button", "onClickCalls": [llamar(op)]}],
                             "children": [{"name": "Signo", "components": [rect((0, 0), (1, 1)), texto(signo, 40)]}]})
            fila.append({"id": id_valor, "name": "Valor",
                         "components": [rect((0, 0.5), size=(140, 60), pos=(535, 0)), texto("", 28)]})
        else:
            fila.append({"name": "Alternar",
                         "components": [rect((0, 0.5), size=(274, 64), pos=(535, 0)),
                                        imagen((1, 1, 1, 0.12)), {"type": "Button", "onClickCalls": [llamar(accion)]}],
                         "children": [{"id": id_valor, "name": "Valor",
                                       "components": [rect((0, 0), (1, 1)), texto("", 28)]}]})
        filas.append({"name": "Fila_" + id_valor[5:], "components": [rect((0.5, 0.5), size=(720, alto_fila), pos=(0, y))],
                      "children": fila})
        y -= alto_fila
    return {"id": "panelAjustes", "name": "PanelAjustes", "active": False,
            "components": [rect((0.5, 0.5), size=(760, 560)), imagen((0.03, 0.03, 0.04, 0.92))],
            "children": [{"id": "etiquetaAjustesTitulo", "name": "Titulo",
                          "components": [rect((0.5, 1), size=(700, 70), pos=(0, -50)), texto("", 36)]}] + filas + [
                {"name": "Cerrar",
                 "components": [rect((0.5, 0), size=(240, 70), pos=(0, 60)), imagen((1, 1, 1, 0.16)),
                                {"type": "Button", "onClickCalls": [llamar("CerrarPanel")]}],
                 "children": [{"id": "etiquetaAjustesCerrar", "name": "Texto",
                               "components": [rect((0, 0), (1, 1)), texto("", 30)]}]}]}


def remarcado(id, modelo, malla):
    """A highlight shell for a key object: an invisible copy of its model `malla` that follows the
    model object `modelo` and is outlined, through walls, by the outline camera. Kept hidden until
    the outline power wakes it."""
    return {"id": id, "name": "Remarcado", "layer": CAPA_REMARCADO, "active": False,
            "comment": "The outline power's shell: only its outline is seen.",
            "components": [{"type": "MeshFilter", "mesh": malla},
                           {"type": "MeshRenderer", "enabled": False,
                            "material": {"shader": "Standard", "color": [1, 1, 1, 0], "queue": "Transparent"}},
                           {"type": "Outline", "color": [1.0, 0.82, 0.25, 1.0], "width": 3, "throughWalls": True},
                           {"type": "IT_Remarcar", "modeloDistinto": modelo}]}


def ids(objetos):
    """Every id given in these objects and below them."""
    for o in objetos:
        if "id" in o:
            yield o["id"]
        yield from ids(o.get("children", []))


def boton_de_oro(posicion, giro):
    """A golden button on a wall plate, only to be looked at: `posicion` is the wall's face,
    `giro` the heading the plate faces."""
    oro = {"shader": "Standard", "color": [0.95, 0.72, 0.2], "floats": [{"name": "_Glossiness", "value": 0.8}]}
    placa = {"shader": "Standard", "color": [0.25, 0.2, 0.15]}
    return {"id": "botonDeOro", "name": "BotonDeOro", "layer": "Interactivo", "position": list(posicion),
            "rotation": [0, giro, 0],
            "comment": "Look only: its remark appears in the message box.",
            "components": [{"type": "BoxCollider", "size": [0.26, 0.26, 0.08], "center": [0, 0, 0.04]},
                           {"type": "IT_SoloObservar", "Nombre": "Botón de oro",
                            "observacion": "Un botón dorado en la pared. Al pulsarlo no pasa nada."}],
            "children": [
                {"name": "Placa", "position": [0, 0, 0.01], "scale": [0.26, 0.26, 0.02],
                 "components": [{"type": "MeshFilter", "mesh": "box"}, {"type": "MeshRenderer", "material": placa}]},
                {"name": "Boton", "position": [0, 0, 0.035], "rotation": [90, 0, 0], "scale": [0.11, 0.03, 0.11],
                 "components": [{"type": "MeshFilter", "mesh": "cylinder"}, {"type": "MeshRenderer", "material": oro}]},
            ]}


# ------------------------------------------------------------------------------ the test room

def caja(id, nombre, pos, size, color, componentes=(), layer="Estatico", rot=0):
    return {"id": id, "name": nombre, "layer": layer, "position": list(pos), "rotation": [0, rot, 0],
            "scale": list(size),
            "components": [{"type": "MeshFilter", "mesh": "box"},
                           {"type": "MeshRenderer", "material": {"shader": "Standard", "color": list(color)}},
                           {"type": "BoxCollider", "size": [1, 1, 1]}] + list(componentes)}


def sala_de_prueba():
    """A room of 8 x 8 m: the player at its south side facing north, a remark box straight ahead,
    a plain wall to the east, a low table (1.2 m clear under it) to the west."""
    pared = (0.33, 0.31, 0.3)
    objetos = [
        {"name": "Luz", "position": [0, 2.6, 0],
         "components": [{"type": "Light", "lightType": "Point", "range": 14, "intensity": 1.6, "color": [1, 0.92, 0.8]}]},
        {"name": "EstadoEscena", "components": [{"type": "ES_EstadoEscena"}]},
        caja("suelo", "Suelo", (0, -0.05, 0), (8, 0.1, 8), (0.25, 0.22, 0.2), layer="Suelo"),
        caja("techo", "Techo", (0, 2.85, 0), (8, 0.1, 8), (0.2, 0.2, 0.22)),
        caja("paredNorte", "ParedNorte", (0, 1.4, 4), (8, 2.8, 0.2), pared),
        caja("paredSur", "ParedSur", (0, 1.4, -4), (8, 2.8, 0.2), pared),
        caja("paredEste", "ParedEste", (4, 1.4, 0), (0.2, 2.8, 8), pared),
        caja("paredOeste", "ParedOeste", (-4, 1.4, 0), (0.2, 2.8, 8), pared),
        caja("cajaVieja", "CajaVieja", (0, 1.45, -0.9), (0.6, 0.6, 0.6), (0.55, 0.38, 0.22),
             [{"type": "IT_SoloObservar", "Nombre": "Caja vieja",
               "observacion": "Una caja cerrada con clavos. No se puede abrir."}], layer="Interactivo"),
        caja("tableroMesa", "TableroMesa", (-2.5, 1.25, 0), (1.6, 0.08, 1.6), (0.42, 0.28, 0.17)),
    ]
    for i, (x, z) in enumerate([(-3.2, -0.7), (-1.8, -0.7), (-3.2, 0.7), (-1.8, 0.7)]):
        objetos.append(caja("pata%d" % i, "Pata%d" % i, (x, 0.6, z), (0.08, 1.2, 0.08), (0.42, 0.28, 0.17)))
    # The interface comes before the player: its canvas shows the walking set when the scene
    # starts, and the player's opening, starting after it, hides them for the camera animation.
    objetos += interfaz()
    objetos += jugador(inicio=(0, 0, -2.5), giro=0.0, resurreccion=(0, 0, -3.0))
    return {"name": "SalaJugador", "objects": objetos}


def main():
    destino = os.path.join(ROOT, "tests", "game", "player", "SalaJugador.json")
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, "w", encoding="utf-8") as f:
        json.dump(sala_de_prueba(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(destino)


if __name__ == "__main__":
    sys.exit(main())
