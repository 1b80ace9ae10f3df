"""The menu scene: the doll typing at its desk in a dark room, the title and the main buttons on
the left, the start panel (difficulty and play), the `tienda` panel with its two tabs, the
settings panel with the language switch, and the comic shown over the menu.

Laid out on a 1280 x 720 reference canvas that follows width and height equally, so from 4:3
(about 1110 x 770 units) to 21:9 (about 1470 x 630 units) everything stays inside a margin of
48 units from every edge (the phone's rounded corners and notch)."""
import math

from comun import button, call, camera, canvas, estado_juego, full_rect, image, label, loader, loading_screen, rect
import comic

MARGEN = 48
ROJO = (0.62, 0.07, 0.05, 1)
ROJO_OSCURO = (0.3, 0.03, 0.03, 0.92)
HUESO = (0.88, 0.83, 0.76, 1)
GRIS = (0.55, 0.52, 0.5, 1)
PANEL = (0.03, 0.02, 0.025, 0.97)
AJUSTES = []  # the settings rows' captions, filled by panel_ajustes

# value, name in the scene, key prefix and number of description lines
DIFICULTADES = [(0, "Extremo", "extremo", 6, "ext"), (1, "Dificil", "dificil", 5, "dif"), (2, "Normal", "normal", 3, "nor"),
                (3, "Facil", "facil", 2, "fac"), (4, "Fantasma", "fantasma", 6, "fan")]
# Left to right on screen.
ORDEN_EN_PANTALLA = ["Facil", "Normal", "Dificil", "Extremo", "Fantasma"]


class Textos:
    """Every text object of the menu and its key: the switch sets them all from the table."""

    def __init__(self):
        self.campos = {}  # the switch's own fields
        self.otros = []   # further texts: {"texto": id, "clave": key}

    def campo(self, campo, id):
        self.campos[campo] = id
        return id

    def otro(self, id, clave):
        self.otros.append({"texto": id, "clave": clave})
        return id


def mirar(desde, hacia):
    """Euler angles (pitch about X, yaw about Y) that turn +Z from `desde` towards `hacia`."""
    dx, dy, dz = (hacia[i] - desde[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def material(color, texture=None, tiling=None, gloss=None, emission=None, shader="Standard"):
    m = {"shader": shader, "color": list(color)}
    if texture:
        m["texture"] = texture
    if tiling:
        m["tiling"] = list(tiling)
    if gloss is not None:
        m["floats"] = [{"name": "_Glossiness", "value": gloss}]
    if emission:
        m["colors"] = [{"name": "_EmissionColor", "value": list(emission)}]
    return m


def malla(name, mesh, mat, position=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), children=None, id=None, extra=None):
    o = {"name": name, "position": list(position), "rotation": list(rotation), "scale": list(scale),
         "components": [{"type": "MeshFilter", "mesh": mesh}, {"type": "MeshRenderer", "material": mat}] + (extra or [])}
    if children:
        o["children"] = children
    if id:
        o["id"] = id
    return o


def grupo(name, position=(0, 0, 0), rotation=(0, 0, 0), children=None, id=None, components=None):
    o = {"name": name, "position": list(position), "rotation": list(rotation), "components": components or [],
         "children": children or []}
    if id:
        o["id"] = id
    return o


def luz(name, kind, color, intensity, range_, position, rotation=(0, 0, 0), angle=None, id=None):
    l = {"type": "Light", "lightType": kind, "color": list(color), "intensity": intensity, "range": range_}
    if angle:
        l["spotAngle"] = angle
    o = {"name": name, "position": list(position), "rotation": list(rotation), "components": [l]}
    if id:
        o["id"] = id
    return o


def muneco():
    """The doll: porcelain head with a red-eyed stare, a dark dress, thin arms reaching for the
    keyboard. Pivots (Cabeza, BrazoI, BrazoD) are what its animations turn."""
    piel = material((0.86, 0.8, 0.74, 1), gloss=0.55)
    vestido = material((0.16, 0.03, 0.05, 1), gloss=0.15)
    pelo = material((0.07, 0.04, 0.03, 1), gloss=0.2)
    ojo = material((1, 0.1, 0.05, 1), emission=(1, 0.1, 0.05), shader="Unlit")
    gorro = material((0.12, 0.1, 0.1, 1), gloss=0.1)

    def brazo(name, x):
        return grupo(name, (x, 0.42, 0.02), (-62, 0, 0), id=name.lower(), children=[
            malla("Manga", "capsule", vestido, (0, -0.12, 0), scale=(0.075, 0.13, 0.075)),
            malla("Mano", "sphere", piel, (0, -0.27, 0), scale=(0.06, 0.06, 0.06)),
        ])

    muneco_ = grupo("Muneco", (-0.3, 0.47, 2.5), (0, 162, 0), id="muneco", components=[
        {"type": "Animator", "controller": "menu_muneco"},
        {"type": "EN_Menu", "animator": "muneco", "tecleando": "tecleando", "murmullo": "murmullo"},
    ], children=[
        malla("Cuerpo", "capsule", vestido, (0, 0.22, 0), scale=(0.2, 0.2, 0.15)),
        malla("Falda", "cylinder", vestido, (0, 0.04, 0.08), scale=(0.24, 0.06, 0.24)),
        malla("PiernaI", "capsule", material((0.86, 0.8, 0.74, 1)), (-0.07, -0.02, 0.2), (90, 0, 0), (0.055, 0.12, 0.055)),
        malla("PiernaD", "capsule", material((0.86, 0.8, 0.74, 1)), (0.07, -0.02, 0.2), (90, 0, 0), (0.055, 0.12, 0.055)),
        brazo("BrazoI", -0.17), brazo("BrazoD", 0.17),
        grupo("Cabeza", (0, 0.5, 0), (12, 0, 0), id="cabeza", children=[
            malla("Craneo", "sphere", piel, (0, 0.12, 0), scale=(0.26, 0.28, 0.25)),
            malla("Pelo", "sphere", pelo, (0, 0.16, -0.03), scale=(0.29, 0.27, 0.27)),
            malla("OjoI", "sphere", ojo, (-0.055, 0.13, 0.115), scale=(0.035, 0.035, 0.02)),
            malla("OjoD", "sphere", ojo, (0.055, 0.13, 0.115), scale=(0.035, 0.035, 0.02)),
            malla("Boca", "box", material((0.3, 0.02, 0.03, 1)), (0, 0.05, 0.12), scale=(0.06, 0.012, 0.01)),
            malla("Gorro", "cylinder", gorro, (0, 0.3, -0.01), (-8, 0, 0), (0.2, 0.06, 0.2)),
            malla("GorroAla", "cylinder", gorro, (0, 0.26, 0), (-8, 0, 0), (0.34, 0.008, 0.34)),
        ]),
        {"id": "tecleando", "name": "Tecleando", "position": [0, 0.35, 0.35], "components": [
            {"type": "AudioSource", "clip": "generated/tecleando", "loop": True, "playOnAwake": True, "volume": 0.55,
             "spatialBlend": 0.6, "outputAudioMixerGroup": "Menu/Ambiente"}]},
        {"id": "murmullo", "name": "Murmullo", "position": [0, 0.6, 0.1], "components": [
            {"type": "AudioSource", "clip": "generated/murmullo", "loop": False, "playOnAwake": False, "volume": 0.8,
             "spatialBlend": 0.6, "outputAudioMixerGroup": "Menu/Ambiente"}]},
    ])
    muneco_["scale"] = [1.3, 1.3, 1.3]
    return muneco_


QUIETOS = {"MeshFilter", "MeshRenderer", "Light"}


def quietos(objetos):
    """Marks static what carries only meshes and lights, so the renderer merges the room and
    lights it from the lamps prepared for it; what blinks or moves is left alone."""
    for o in objetos:
        if all(c["type"] in QUIETOS for c in o.get("components", [])):
            o["static"] = True
            quietos(o.get("children", []))
    return objetos


def habitacion():
    """The corner of a dark study: papered walls, boards, a table with an old monitor whose glow
    lights the doll, a bookcase and a standing lamp behind, a window of moonlight."""
    pared = material((0.55, 0.5, 0.5, 1), "generated/papel_pared", (3, 1.5))
    suelo = material((0.5, 0.42, 0.36, 1), "generated/suelo_madera", (3, 3), gloss=0.3)
    madera = material((0.42, 0.3, 0.22, 1), "generated/veta_madera", gloss=0.35)
    plastico = material((0.58, 0.55, 0.48, 1), gloss=0.4)
    pantalla = material((0.35, 0.95, 0.8, 1), shader="Unlit")
    return quietos([
        malla("Suelo", "plane", suelo, (0, 0, 2), scale=(0.8, 1, 0.8)),
        malla("ParedFondo", "box", pared, (0, 1.5, 3.2), scale=(8, 3, 0.1)),
        malla("ParedIzquierda", "box", pared, (-2.3, 1.5, 1), scale=(0.1, 3, 6)),
        malla("Ventana", "quad", material((0.25, 0.35, 0.6, 1), shader="Unlit"), (1.7, 1.7, 3.14), (0, 180, 0), (0.9, 1.1, 1)),
        malla("MarcoV", "box", madera, (1.7, 1.7, 3.13), scale=(0.05, 1.1, 0.03)),
        malla("MarcoH", "box", madera, (1.7, 1.7, 3.13), scale=(0.9, 0.05, 0.03)),
        malla("Mesa", "mesa", madera, (-0.4, 0, 2.05)),
        malla("Silla", "generated/silla", madera, (-0.3, 0, 2.58), (0, -18, 0)),
        malla("Monitor", "box", plastico, (-0.78, 1.03, 1.95), (0, 25, 0), (0.5, 0.42, 0.42), children=[
            malla("Pantalla", "quad", pantalla, (0, 0.02, 0.505), (0, 180, 0), (0.78, 0.72, 1)),
            malla("Piloto", "sphere", material((1, 0, 0, 1), shader="Unlit"), (-0.4, -0.4, -0.51), scale=(0.04, 0.05, 0.04),
                  extra=[{"type": "AN_PingPongColor"}]),
        ]),
        malla("Teclado", "box", plastico, (-0.3, 0.8, 2.15), (-8, -18, 0), (0.45, 0.03, 0.16)),
        malla("Estanteria", "generated/estanteria", madera, (-1.5, 0, 3.0)),
        malla("Lampara", "generated/lampara", material((0.3, 0.25, 0.2, 1)), (0.9, 0, 2.8)),
        malla("Papeles", "box", material((0.8, 0.78, 0.7, 1)), (0.02, 0.79, 1.95), (0, 20, 0), (0.22, 0.01, 0.3)),
        luz("LuzPantalla", "Point", (0.35, 0.95, 0.8), 2.4, 2.4, (-0.62, 1.08, 2.25)),
        luz("Relleno", "Point", (0.55, 0.6, 0.85), 0.7, 3.0, (0.6, 1.5, 1.2)),
        luz("LuzLampara", "Point", (1, 0.55, 0.25), 0.9, 3.5, (0.9, 1.45, 2.75)),
        luz("LuzLuna", "Spot", (0.35, 0.45, 0.9), 1.3, 6, (1.7, 2.0, 3.6), mirar((1.7, 2.0, 3.6), (-0.3, 0.6, 2.2)), 50),
        luz("Contraluz", "Spot", (0.9, 0.08, 0.05), 2.2, 5, (-1.2, 2.4, 3.1), mirar((-1.2, 2.4, 3.1), (-0.3, 1.0, 2.5)), 40),
    ])


def boton_menu(name, id, clave, texto, y, calls, textos, extra=None):
    textos.otro(id + "Texto", clave)
    return button(name, texto, rect((0, 0.5), size=(330, 66), pos=(MARGEN + 165, y)), ROJO_OSCURO, calls, id=id,
                  text_size=30, text_id=id + "Texto", text_color=HUESO, extra=(extra or []) + [
                      {"type": "Shadow", "effectColor": [0.7, 0.05, 0.03, 0.6], "effectDistance": [4, -4]}])


def panel_inicio(textos):
    return {"id": "grupoInicio", "name": "Inicio",
            "components": [full_rect(), {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": True}],
            "children": [
                image("Sombra0", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(380, 0), pivot=(0, 0.5))),
                image("Sombra1", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(450, 0), pivot=(0, 0.5))),
                image("Sombra2", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(520, 0), pivot=(0, 0.5))),
                image("Sombra3", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(590, 0), pivot=(0, 0.5))),
                image("Sombra4", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(660, 0), pivot=(0, 0.5))),
                image("Sombra5", (0, 0, 0, 0.14), rect((0, 0), (0, 1), size=(730, 0), pivot=(0, 0.5))),
                label("Titulo", "VIGILIA", 110, (0.75, 0.06, 0.04, 1), "MiddleLeft",
                      r=rect((0, 1), size=(700, 130), pos=(MARGEN + 350, -MARGEN - 70))),
                label("Lema", "Sobrevive a la noche", 26, GRIS, "MiddleLeft", id=textos.otro("lema", "sc-men-lema"),
                      r=rect((0, 1), size=(700, 36), pos=(MARGEN + 356, -MARGEN - 140))),
                boton_menu("Empezar", "empezar", "sc-men-empezar", "Empezar", 40,
                           [call("empezar", "UI_Boton_Empezar", "AbrirPanelEmpezar", True)], textos,
                           [{"type": "UI_Boton_Empezar", "canvasGroupInicio": "grupoInicio",
                             "canvasGroupEmpezar": "grupoEmpezar", "flechaVolver": "volver"}]),
                boton_menu("Tienda", "tiendaBoton", "sc-men-tienda", "Tienda", -40,
                           [call("tiendaBoton", "UI_Boton_Tienda", "AbrirTienda")], textos,
                           [{"type": "UI_Boton_Tienda", "tienda": "tienda", "camaraDesactivar": "camaraMenu",
                             "audioMixerGroup": "Menu/Ambiente"}]),
                boton_menu("Ajustes", "ajustesBoton", "sc-men-ajustes", "Ajustes", -120,
                           [call("ajustesBoton", "UI_Boton_Ajustes", "Abrir_Ajustes")], textos,
                           [{"type": "UI_Boton_Ajustes", "ajustes": "panelAjustes"}]),
                boton_menu("Comic", "comicBoton", "sc-men-comic", "Cómic", -200,
                           [call("comicBoton", "UI_Ver_Comic", "Activar_Comic")], textos,
                           [{"type": "UI_Ver_Comic", "canvasComic": "canvasComic", "canvasMenu": "canvas",
                             "diapositivas": "canvasComic", "musicaComic": "musicaComic",
                             "audioMixerGroup": "Menu/Ambiente"}]),
                label("Version", "v0.1", 18, (0.4, 0.38, 0.36, 1), "LowerRight",
                      r=rect((1, 0), size=(300, 30), pos=(-MARGEN - 150, MARGEN + 15))),
            ]}


def panel_empezar(textos):
    botones = []
    for i, key in enumerate(ORDEN_EN_PANTALLA):
        value, _, clave, _, campo = next(d for d in DIFICULTADES if d[1] == key)
        b = button(key, key, rect((0.5, 0.5), size=(180, 70), pos=(-400 + i * 200, 150)), (0.25, 0.25, 0.25, 1),
                   [call("selector", "UI_Seleccion_Dificultad", "Dificultad_Seleccionada", value)],
                   id="boton" + key, face=(0.3, 0.04, 0.04, 1), text_size=26, text_id=campo + "Nombre",
                   extra=[{"type": "Shadow", "effectColor": [0.8, 0.1, 0.05, 0.8], "effectDistance": [5, -5]}])
        textos.campo(campo + "Dificultad", campo + "Nombre")
        botones.append(b)
    paneles = []
    for value, key, clave, lineas, campo in DIFICULTADES:
        hijos = []
        for n in range(lineas):
            id = "%sT%d" % (campo, n + 1)
            textos.campo(id[0:3] + "T%d" % (n + 1), id)
            hijos.append(label("Linea%d" % (n + 1), "", 23, (0.9, 0.85, 0.8, 1), id=id,
                               r=rect((0.5, 1), size=(980, 30), pos=(0, -16 - n * 32))))
        paneles.append({"id": "info" + key, "name": "Info" + key, "active": False, "components": [full_rect()],
                        "children": hijos})
    return {"id": "grupoEmpezar", "name": "Empezar",
            "components": [full_rect(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}],
            "children": [
                image("Fondo", (0.02, 0.01, 0.015, 0.86), raycast=True),
                label("Elige", "Elige la dificultad", 34, HUESO, id=textos.otro("elige", "sc-men-elige-dificultad"),
                      r=rect((0.5, 0.5), size=(900, 50), pos=(0, 240))),
                {"name": "Dificultades", "components": [full_rect()], "children": botones},
                {"name": "Informacion", "components": [rect((0.5, 0.5), size=(1000, 200), pos=(0, -5))],
                 "children": paneles},
                button("Jugar", "Jugar", rect((0.5, 0), size=(280, 80), pos=(0, MARGEN + 50)), ROJO,
                       [call("jugar", "UI_Boton_Jugar", "Boton_Jugar")], id="jugar", text_size=38,
                       text_id=textos.campo("jugar", "jugarTexto"),
                       extra=[{"type": "UI_Boton_Jugar", "cargadorEscena": "cargador", "seleccionDificultad": "selector",
                               "canvasMenu": "canvas", "canvasComic": "canvasComic"}]),
                button("Volver", "<", rect((0, 1), size=(72, 72), pos=(MARGEN + 36, -MARGEN - 36)), ROJO_OSCURO,
                       [call("empezar", "UI_Boton_Empezar", "FlechaCerrar")], id="volver", text_size=40,
                       text_color=HUESO),
            ]}


def pestana(name, id, campo, texto, x, esta, otra, por_defecto, textos):
    textos.campo(campo, id + "Texto")
    return button(name, texto, rect((0.5, 1), size=(260, 58), pos=(x, -MARGEN - 90)), (1, 1, 1, 1), [
        call(id, "UI_Boton_Dentro_Tienda", "Seleccionar")], id=id, text_size=28, text_id=id + "Texto",
        face=(0.22, 0.05, 0.05, 1), extra=[{
            "type": "UI_Boton_Dentro_Tienda", "estaSeccion": esta, "otraSeccion": otra,
            "seleccionadoPorDefecto": por_defecto,
            "coloresBotonEstaSeccion": [id, id + "Texto"], "coloresBotonOtraSeccion": [otra_pestana(id), otra_pestana(id) + "Texto"],
            "colorDeseleccionado": [0.35, 0.33, 0.33, 1]}])


def otra_pestana(id):
    return "pestanaLogros" if id == "pestanaSkins" else "pestanaSkins"


def panel_tienda(textos):
    """The `tienda` panel: two tabs over two sections. The sections' `Contenido` containers are
    empty here; the catalogue's scene module fills them (see tienda_contenido.py)."""
    tipos = [("scMenGorro", "Gorro"), ("arma", "Arma"), ("puerta", "Puerta"), ("muñeco", "Muneco"), ("cine", "Cine"),
             ("dron", "Dron")]
    categorias = []
    for i, (campo, nombre) in enumerate(tipos):
        id = "categoria" + nombre
        textos.campo(campo, id)
        categorias.append(label(nombre, nombre, 22, HUESO, id=id, r=rect((0, 0.5), size=(170, 40), pos=(95 + i * 180, 0))))
    skins = {"id": "seccionSkins", "name": "Skins", "components": [rect((0, 0), (1, 1), size=(-2 * MARGEN, -280), pos=(0, -50))],
             "children": [
                 {"name": "Categorias", "components": [rect((0, 1), (1, 1), size=(0, 44), pos=(0, -22), pivot=(0.5, 0.5))],
                  "children": categorias},
                 {"id": "contenidoSkins", "name": "Contenido", "components": [rect((0, 0), (1, 1), size=(0, -110), pos=(0, -10))]},
                 {"name": "Detalle", "components": [rect((0, 0), (1, 0), size=(0, 40), pos=(0, 20))], "children": [
                     label("Rareza", "", 22, GRIS, "MiddleLeft", id=textos.campo("scMenGorroRareza", "rareza"),
                           r=rect((0, 0.5), size=(400, 40), pos=(200, 0))),
                     label("Usar", "", 22, HUESO, id=textos.campo("scMenGorroUsar", "usar"),
                           r=rect((1, 0.5), size=(200, 40), pos=(-320, 0))),
                     label("Usando", "", 22, (0.5, 0.9, 0.5, 1), id=textos.campo("scMenUsando", "usando"),
                           r=rect((1, 0.5), size=(200, 40), pos=(-110, 0))),
                 ]},
             ]}
    logros = {"id": "seccionLogros", "name": "Logros", "active": False,
              "components": [rect((0, 0), (1, 1), size=(-2 * MARGEN, -280), pos=(0, -50))],
              "children": [
                  label("Titulo", "", 26, HUESO, id=textos.campo("logros", "logrosTitulo"),
                        r=rect((0, 1), (1, 1), size=(0, 44), pos=(0, -22))),
                  {"id": "contenidoLogros", "name": "Contenido", "components": [rect((0, 0), (1, 1), size=(0, -60), pos=(0, -30))]},
              ]}
    textos.otro("tiendaTitulo", "sc-men-tienda")
    return {"id": "tienda", "name": "Tienda",
            "components": [full_rect(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}],
            "children": [
                image("Fondo", (0.025, 0.015, 0.02, 1), raycast=True),
                label("Titulo", "Tienda", 40, (0.75, 0.06, 0.04, 1), id="tiendaTitulo",
                      r=rect((0.5, 1), size=(600, 56), pos=(0, -MARGEN - 28))),
                {"name": "Pestanas", "components": [full_rect()], "children": [
                    pestana("Skins", "pestanaSkins", "scMenSkins", "Skins", -140, "seccionSkins", "seccionLogros", True, textos),
                    pestana("Logros", "pestanaLogros", "scMenLogros", "Logros", 140, "seccionLogros", "seccionSkins", False, textos),
                ]},
                {"name": "Secciones", "components": [full_rect()], "children": [skins, logros]},
                button("Cerrar", "X", rect((1, 1), size=(72, 72), pos=(-MARGEN - 36, -MARGEN - 36)), ROJO_OSCURO,
                       [call("tiendaBoton", "UI_Boton_Tienda", "CerrarTienda")], text_size=36, text_color=HUESO),
            ]}


def fila(name, clave, id_etiqueta, y, x0, controles, textos_panel):
    """A settings row: its caption on the left, its controls on the right."""
    textos_panel.append((id_etiqueta, clave))
    return {"name": name, "components": [rect((0.5, 1), size=(500, 50), pos=(x0, y))], "children": [
        label("Etiqueta", "", 24, HUESO, "MiddleLeft", id=id_etiqueta, r=rect((0, 0.5), size=(260, 50), pos=(130, 0)))
    ] + controles}


def boton_paso(name, texto, x, target, component, operation):
    return button(name, texto, rect((1, 0.5), size=(54, 46), pos=(x, 0)), ROJO_OSCURO, [call(target, component, operation)],
                  text_size=30, text_color=HUESO)


def valor(id, x=-127):
    return label("Valor", "", 24, (1, 0.85, 0.6, 1), id=id, r=rect((1, 0.5), size=(110, 46), pos=(x, 0)))


def panel_ajustes(textos):
    sonido = []    # (label id, key) for UI_AjustesMenu
    controles = []  # for UI_AjustesControles
    izq, der = -270, 270
    A, C = "UI_AjustesMenu", "UI_AjustesControles"
    filas_izq = [
        fila("Idioma", "language-selection", "etqIdioma", -110, izq, [
            label("Es", "ES", 22, GRIS, r=rect((1, 0.5), size=(40, 40), pos=(-190, 0))),
            {"name": "Interruptor", "components": [rect((1, 0.5), size=(140, 46), pos=(-100, 0)),
                                                   {"type": "UiImage", "color": [0.18, 0.05, 0.05, 1]},
                                                   {"type": "Button", "onClickCalls": [
                                                       call("switch", "SwitchHandler", "OnSwitchButtonClicked")]}],
             "children": [{"id": "perilla", "name": "Perilla",
                           "components": [rect((0.5, 0.5), size=(60, 40), pos=(-40, 0)),
                                          {"type": "UiImage", "color": list(HUESO), "raycastTarget": False}]}]},
            label("En", "EN", 22, GRIS, r=rect((1, 0.5), size=(40, 40), pos=(-10, 0))),
        ], []),
        fila("Musica", "sc-men-ajustes-musica", "etqMusica", -170, izq, [
            boton_paso("Menos", "-", -215, "ajustes", A, "BajarMusica"), valor("valorMusica"),
            boton_paso("Mas", "+", -40, "ajustes", A, "SubirMusica")], sonido),
        fila("Efectos", "sc-men-ajustes-efectos", "etqEfectos", -230, izq, [
            boton_paso("Menos", "-", -215, "ajustes", A, "BajarEfectos"), valor("valorEfectos"),
            boton_paso("Mas", "+", -40, "ajustes", A, "SubirEfectos")], sonido),
        fila("Subtitulos", "sc-men-ajustes-subtitulos", "etqSubtitulos", -290, izq, [
            button("Alternar", "", rect((1, 0.5), size=(170, 46), pos=(-97, 0)), ROJO_OSCURO,
                   [call("ajustes", A, "AlternarSubtitulos")], text_size=24, text_id="valorSubtitulos",
                   text_color=(1, 0.85, 0.6, 1))], sonido),
    ]
    filas_der = [
        fila("SensX", "jg-ajustes-sensx", "etqSensX", -110, der, [
            boton_paso("Menos", "-", -215, "ajustes", C, "BajarSensibilidadX"), valor("valorSensX"),
            boton_paso("Mas", "+", -40, "ajustes", C, "SubirSensibilidadX")], controles),
        fila("SensY", "jg-ajustes-sensy", "etqSensY", -170, der, [
            boton_paso("Menos", "-", -215, "ajustes", C, "BajarSensibilidadY"), valor("valorSensY"),
            boton_paso("Mas", "+", -40, "ajustes", C, "SubirSensibilidadY")], controles),
        fila("Invertir", "jg-ajustes-invertir", "etqInvertir", -230, der, [
            button("Alternar", "", rect((1, 0.5), size=(170, 46), pos=(-97, 0)), ROJO_OSCURO,
                   [call("ajustes", C, "AlternarInvertirY")], text_size=24, text_id="valorInvertir",
                   text_color=(1, 0.85, 0.6, 1))], controles),
        fila("Zurdo", "jg-ajustes-zurdo", "etqZurdo", -290, der, [
            button("Alternar", "", rect((1, 0.5), size=(170, 46), pos=(-97, 0)), ROJO_OSCURO,
                   [call("ajustes", C, "AlternarZurdo")], text_size=24, text_id="valorZurdo",
                   text_color=(1, 0.85, 0.6, 1))], controles),
        fila("Fijo", "jg-ajustes-fijo", "etqFijo", -350, der, [
            button("Alternar", "", rect((1, 0.5), size=(170, 46), pos=(-97, 0)), ROJO_OSCURO,
                   [call("ajustes", C, "AlternarJoystickFijo")], text_size=24, text_id="valorFijo",
                   text_color=(1, 0.85, 0.6, 1))], controles),
    ]
    for id, clave in sonido + controles:
        textos.otro(id, clave)
    pie = {"name": "Pie", "components": [rect((0.5, 0), size=(1060, 120), pos=(0, 80))], "children": [
        button("Privacidad", "", rect((0, 0.5), size=(300, 50), pos=(160, 25)), ROJO_OSCURO,
               [], text_size=22,
               text_id=textos.campo("opcionesPrivacidad", "textoPrivacidad"), text_color=HUESO),
        button("Politica", "", rect((0, 0.5), size=(300, 50), pos=(480, 25)), ROJO_OSCURO, [], text_size=22,
               text_id=textos.campo("scMenPoliticaPrivacidad", "textoPolitica"), text_color=HUESO),
        label("Creditos", "", 22, HUESO, "MiddleLeft", id=textos.campo("scMenCreditos", "creditos"),
              r=rect((0, 0.5), size=(300, 30), pos=(810, 45))),
        label("Desarrollador", "", 18, GRIS, "MiddleLeft", id=textos.campo("scMenDesarrollador", "desarrollador"),
              r=rect((0, 0.5), size=(300, 26), pos=(810, 18))),
        label("Musico", "", 18, GRIS, "MiddleLeft", id=textos.campo("scMenMusico", "musico"),
              r=rect((0, 0.5), size=(300, 26), pos=(810, -6))),
        label("Actualizacion", "", 18, GRIS, "MiddleLeft", id=textos.campo("actualizacion", "actualizacion"),
              r=rect((0, 0.5), size=(620, 26), pos=(320, -30))),
    ]}
    textos.otro("ajustesTitulo", "sc-men-ajustes")
    AJUSTES.extend([sonido, controles])
    marco = image("Marco", PANEL, rect((0.5, 0.5), size=(1100, 600)), raycast=True, children=[
                    label("Titulo", "Ajustes", 38, (0.75, 0.06, 0.04, 1), id="ajustesTitulo",
                          r=rect((0.5, 1), size=(600, 60), pos=(0, -45))),
                    *filas_izq, *filas_der, pie,
                    button("Cerrar", "X", rect((1, 1), size=(64, 64), pos=(-40, -40)), ROJO_OSCURO,
                           [call("ajustesBoton", "UI_Boton_Ajustes", "Cerrar_Ajustes")], text_size=32, text_color=HUESO),
                ])
    # Drawn at nine tenths, the frame keeps clear of the edges from 4:3 to 21:9.
    marco["scale"] = [0.9, 0.9, 1]
    return {"id": "panelAjustes", "name": "PanelAjustes", "active": False,
            "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 0.6]}],
            "children": [marco]}


def ajustes_componentes(textos_sonido, textos_controles):
    """The settings' behaviour sits on an object that is always on, so the stored settings are
    read and applied when the menu starts, not when the panel is first opened."""
    sonido, controles = textos_sonido, textos_controles
    return {"id": "ajustes", "name": "AjustesMenu",
            "components": [{"type": "UI_AjustesMenu", "textoMusica": "valorMusica", "textoEfectos": "valorEfectos",
                            "textoSubtitulos": "valorSubtitulos",
                            "etiquetas": [i for i, _ in sonido], "clavesEtiquetas": [k for _, k in sonido]},
                           {"type": "UI_AjustesControles", "textoSensibilidadX": "valorSensX",
                            "textoSensibilidadY": "valorSensY", "textoInvertirY": "valorInvertir",
                            "textoZurdo": "valorZurdo", "textoJoystickFijo": "valorFijo",
                            "etiquetas": [i for i, _ in controles], "clavesEtiquetas": [k for _, k in controles]}]}


def panel_privacidad(textos):
    """The consent panel's texts (its buttons' behaviour comes with the adverts' own work)."""
    return {"id": "panelPrivacidad", "name": "PanelPrivacidad", "active": False,
            "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 0.7]}],
            "children": [image("Marco", PANEL, rect((0.5, 0.5), size=(900, 460)), raycast=True, children=[
                label("Titulo", "", 32, HUESO, id=textos.campo("tituloOpcionesPrivacidad", "privTitulo"),
                      r=rect((0.5, 1), size=(800, 50), pos=(0, -50))),
                label("Texto", "", 22, GRIS, "UpperLeft", id=textos.campo("tituloOpcionesPrivacidadD", "privTexto"),
                      r=rect((0.5, 0.5), size=(800, 200), pos=(0, 20))),
                label("MasInfo", "", 22, (0.6, 0.7, 1, 1), id=textos.campo("masInfo", "privMasInfo"),
                      r=rect((0.5, 0), size=(400, 40), pos=(0, 130))),
                button("Aceptar", "", rect((0.5, 0), size=(240, 56), pos=(-140, 60)), ROJO, [], text_size=24,
                       text_id=textos.campo("scMenAceptar", "privAceptar")),
                button("Rechazar", "", rect((0.5, 0), size=(240, 56), pos=(140, 60)), ROJO_OSCURO, [], text_size=24,
                       text_id=textos.campo("scMenRechazar", "privRechazar")),
            ])]}


def escena():
    textos = Textos()
    por_valor = sorted(DIFICULTADES)
    camara_en = (0.75, 1.32, 0.75)
    menu_canvas = canvas("canvas", "Canvas", [
        panel_inicio(textos),
        panel_empezar(textos),
        panel_tienda(textos),
        panel_ajustes(textos),
        panel_privacidad(textos),
    ])
    textos.campo("languageSelection", "etqIdioma")
    comic_canvas = comic.canvas_comic(en_menu=True, textos=textos)
    pantalla = loading_screen()
    textos.campo("cargando", "textoCargando")
    interruptor = {"id": "switch", "name": "Idioma", "components": [dict(
        {"type": "SwitchHandler", "switchBtn": "perilla", "eS_Datos_Contenido": None,
         "otrosTextos": textos.otros}, **textos.campos)]}
    return {
        "name": "EscenaMenu",
        "settings": {"render": {"ambientColor": [0.035, 0.03, 0.045], "fog": [0.02, 0.015, 0.025, 1],
                                "fogMode": "Linear", "fogStart": 2.5, "fogEnd": 7}},
        "objects": [
            estado_juego(),
            camera((0.01, 0.008, 0.012, 1), camara_en, mirar(camara_en, (-0.9, 1.02, 2.45)), id="camaraMenu", fov=50,
                   extra=[{"type": "AudioListener"},
                          {"type": "VHS_Effect", "_verticalOffset": 0.004, "_textureIntensity": 0.25,
                           "offsetColor": 0.0025, "_OffsetDistortion": 2600, "_scan": True, "_adjustLines": 1.5,
                           "_scanLinesColor": [0, 0, 0, 0.18], "_VHSNoise": "generated/hormigon"}]),
            grupo("Habitacion", children=habitacion() + [muneco()]),
            {"name": "Ambiente", "components": [
                {"type": "AudioSource", "clip": "generated/ambiente_1", "loop": True, "playOnAwake": True, "volume": 0.8,
                 "spatialBlend": 0, "outputAudioMixerGroup": "Menu/Ambiente"}]},
            {"id": "musicaComic", "name": "MusicaComic", "components": [
                {"type": "AudioSource", "clip": "generated/musica_comic", "loop": True, "playOnAwake": False,
                 "volume": 0.8, "spatialBlend": 0, "outputAudioMixerGroup": "Menu/Musica"}]},
            menu_canvas,
            comic_canvas,
            {"id": "selector", "name": "SeleccionDificultad",
             "components": [{"type": "UI_Seleccion_Dificultad",
                             "botones": ["boton" + d[1] for d in por_valor],
                             "sombraBotones": ["boton" + d[1] for d in por_valor],
                             "dificultades_Informacion": ["info" + d[1] for d in por_valor],
                             "colorSeleccionado": [1, 1, 1, 1], "colorDeseleccionado": [0.25, 0.25, 0.25, 1]}]},
            interruptor,
            ajustes_componentes(*AJUSTES),
            {"name": "SonidosMenu",
             "components": [{"type": "SD_SonidosMenu", "fuente1": "fuente1", "fuente2": "fuente2",
                             "seleccionar_1": "generated/seleccionar_1", "seleccionar_2": "generated/seleccionar_2",
                             "whoosh": "generated/whoosh"}],
             "children": [{"id": "fuente1", "name": "Fuente1", "components": [
                              {"type": "AudioSource", "spatialBlend": 0, "playOnAwake": False,
                               "outputAudioMixerGroup": "Menu/Interfaz"}]},
                          {"id": "fuente2", "name": "Fuente2", "components": [
                              {"type": "AudioSource", "spatialBlend": 0, "playOnAwake": False,
                               "outputAudioMixerGroup": "Menu/Interfaz"}]}]},
            loader(),
            pantalla,
        ]}
