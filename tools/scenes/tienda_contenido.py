"""The contents of the menu's `tienda` panel and what comes with them: the sixty skin tiles and
the fifteen achievement cards, the chest button; the skin and card viewers on their own canvas
with the turning 3D models of the six kinds; the chest and its camera away from the room; the
persistent achievement activator, the earned banner and the adverts front with its stand-in
video; the privacy panel's buttons and the policy link.

`llenar(escena)` is called by flow_scenes.py on the menu scene that menu.py wrote."""
from comun import button, call, canvas, full_rect, image, label, rect
from menu import GRIS, HUESO, MARGEN, PANEL, ROJO, ROJO_OSCURO, grupo, luz, malla, material, mirar

TIPOS = ["gorro", "arma", "puerta", "muneco", "cine", "dron"]
DORADO = (0.85, 0.65, 0.2, 1)
VERDE = (0.35, 0.85, 0.4, 1)
CAPA_VISOR = "UI"  # the viewer's models are drawn by the viewer camera alone
VISOR = (50, 0, 0)
COFRE = (80, 0, 0)


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def por_id(escena, id):
    return next(o for o in walk(escena["objects"]) if o.get("id") == id)


def componente(o, tipo):
    return next(c for c in o["components"] if c["type"] == tipo)


# ---------------------------------------------------------------- tiles and cards
def mosaicos():
    columnas = []
    for t, tipo in enumerate(TIPOS):
        hijos = []
        for i in range(10):
            id = "skin_%s_%d" % (tipo, i)
            hijos.append({"id": id, "name": "Skin%d" % i, "components": [
                rect(), {"type": "UiImage", "sprite": "generated/skin_%s_%d" % (tipo, i)},
                {"type": "UI_Skin", "visualizadorSkins": "visorSkins", "usar": "usarPanel", "tipoSkin": t, "skinIndex": i},
                {"type": "Button", "onClickCalls": [call(id, "UI_Skin", "Boton_VisualizarSkin")]}],
                "children": [image("Tick", VERDE, rect((1, 1), size=(22, 22), pos=(-9, -9)), sprite="ui_circle",
                                   children=[image("Punto", (1, 1, 1, 1), rect(size=(8, 8)), sprite="ui_circle")])]})
        columnas.append({"name": tipo.capitalize(), "components": [
            rect((0, 1), size=(136, 330), pos=(95 + t * 180, -165)),
            {"type": "GridLayout", "cellSize": [64, 62], "spacing": [6, 5], "columns": 2}], "children": hijos})
    return columnas


def cartas():
    hijos = []
    for i in range(15):
        id = "logro_%d" % i
        hijos.append({"id": id, "name": "Logro%d" % i, "components": [
            rect(), {"type": "UiImage", "sprite": "generated/logro_%d" % i},
            {"type": "UI_Logro", "visualizadorLogros": "visorLogros", "logroIndex": i},
            {"type": "Button", "onClickCalls": [call(id, "UI_Logro", "Boton_VisualizarLogro")]}]})
    return [{"name": "Cartas", "components": [
        full_rect(), {"type": "GridLayout", "cellSize": [120, 165], "spacing": [14, 14], "padding": [76, 10], "columns": 8}],
        "children": hijos}]


# ---------------------------------------------------------------- the 3D models of the viewer
def modelos():
    blanco = material((1, 1, 1, 1), "generated/skin_gorro_0", gloss=0.3)

    def m(name, mesh, position, rotation=(0, 0, 0), scale=(1, 1, 1), id=None, children=None):
        o = malla(name, mesh, dict(blanco), position, rotation, scale, id=id, children=children)
        o["layer"] = CAPA_VISOR
        return o

    def g(name, id, children, position=(0, 0, 0), rotation=(0, 0, 0)):
        o = grupo(name, position, rotation, children=children, id=id)
        o["layer"] = CAPA_VISOR
        return o

    gorro = g("Gorro", "modeloGorro", [m("Copa", "cylinder", (0, 0.22, 0), scale=(0.62, 0.22, 0.62)),
                                       m("Ala", "cylinder", (0, 0.01, 0), scale=(1.05, 0.02, 1.05))], (0, 0.75, 0), (-14, 0, 0))
    arma = g("Arma", "modeloArma", [m("Canon1", "cylinder", (0.35, 0.05, 0.05), (0, 0, 90), (0.07, 0.6, 0.07)),
                                    m("Canon2", "cylinder", (0.35, 0.05, -0.05), (0, 0, 90), (0.07, 0.6, 0.07)),
                                    m("Cuerpo", "box", (-0.3, 0.02, 0), scale=(0.3, 0.14, 0.14)),
                                    m("Culata", "box", (-0.62, -0.08, 0), (0, 0, -14), scale=(0.42, 0.2, 0.12)),
                                    m("Guardamano", "box", (0.05, -0.05, 0), scale=(0.32, 0.07, 0.16))], (0, 1.0, 0), (0, 0, 8))
    puerta = g("Puerta", "modeloPuerta", [m("Hoja", "box", (0, 1.0, 0), scale=(0.85, 1.8, 0.07)),
                                          m("Pomo", "sphere", (0.3, 0.95, 0.07), scale=(0.08, 0.08, 0.08))], (0, 0.05, 0))
    muneco_partes = [("Cuerpo", "capsule", (0, 0.75, 0), (0, 0, 0), (0.3, 0.32, 0.24)),
                     ("Cabeza", "sphere", (0, 1.25, 0), (0, 0, 0), (0.36, 0.38, 0.34)),
                     ("BrazoI", "capsule", (-0.24, 0.78, 0), (0, 0, 25), (0.09, 0.22, 0.09)),
                     ("BrazoD", "capsule", (0.24, 0.78, 0), (0, 0, -25), (0.09, 0.22, 0.09)),
                     ("PiernaI", "capsule", (-0.1, 0.32, 0), (0, 0, 0), (0.1, 0.22, 0.1)),
                     ("PiernaD", "capsule", (0.1, 0.32, 0), (0, 0, 0), (0.1, 0.22, 0.1))]
    muneco = g("Muneco", "modeloMuneco", [m(n, mesh, p, r, s, id="muneco" + n) for n, mesh, p, r, s in muneco_partes])
    pantalla = g("Pantalla", "modeloPantalla", [
        m("Marco", "box", (0, 1.0, 0.03), scale=(1.7, 1.0, 0.04)),
        m("Lienzo", "box", (0, 1.0, -0.005), scale=(1.55, 0.87, 0.02)),
        m("Pie", "box", (0, 0.3, 0.05), scale=(0.08, 0.5, 0.05))])
    rotores = [m("Rotor%d" % k, "cylinder", (x, 0.08, z), scale=(0.34, 0.015, 0.34))
               for k, (x, z) in enumerate([(-0.42, -0.42), (0.42, -0.42), (-0.42, 0.42), (0.42, 0.42)])]
    brazos = [m("Brazo%d" % k, "box", (0, 0.02, 0), (0, 45 + 90 * k, 0), (1.1, 0.04, 0.07)) for k in range(2)]
    dron = g("Dron", "modeloDron", [m("Cuerpo", "box", (0, 0, 0), scale=(0.42, 0.16, 0.42)),
                                    m("Camara", "sphere", (0, -0.1, 0.18), scale=(0.12, 0.12, 0.12))] + brazos + rotores,
             (0, 1.0, 0), (18, 0, 0))
    camara = {"id": "camaraVisor", "name": "CamaraVisor", "active": False,
              "position": [0, 1.05, -3.0], "rotation": mirar((0, 1.05, -3.0), (0, 0.95, 0)),
              "components": [{"type": "Camera", "clearFlags": "Color", "backgroundColor": [0.05, 0.02, 0.03, 1],
                              "fieldOfView": 40, "cullingMask": 1 << 5, "targetTexture": "visor_skins",
                              "targetWidth": 512, "targetHeight": 512}]}
    return grupo("VisorModelos", VISOR, children=[
        camara,
        luz("Clave", "Point", (1, 0.92, 0.85), 2.2, 8, (1.4, 2.2, -2.2)),
        luz("Contra", "Point", (0.9, 0.15, 0.1), 1.4, 6, (-1.5, 1.6, 1.5)),
        g("Peana", "peana", [gorro, arma, puerta, muneco, pantalla, dron]),
    ])


# ---------------------------------------------------------------- the two viewers
def visor_skins(textos):
    estrellas = [image("Estrella%d" % k, DORADO, rect((0, 0.5), size=(26, 26), pos=(13 + k * 32, 0)), id="estrella%d" % k,
                     sprite="ui_circle") for k in range(5)]
    return {"id": "visorSkins", "name": "VisorSkins", "components": [
        full_rect(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
        {"type": "UI_VisualizadorSkins", "visualizadorLogros": "visorLogros", "camara": "camaraVisor", "peana": "peana",
         "canvasGroup": "visorSkins", "ui_nombre": "visorSkinNombre", "ui_descripcion": "visorSkinDescripcion",
         "ui_rareza": "rarezaSkin", "meshRenderer_Gorro": "modeloGorro", "meshRenderer_Arma": "modeloArma",
         "meshRenderer_Puerta": "modeloPuerta", "meshRenderer_PantallaCine": "modeloPantalla",
         "meshRenderer_Dron": "modeloDron",
         "meshRenderer_Muñeco": ["muneco" + n for n in ["Cuerpo", "Cabeza", "BrazoI", "BrazoD", "PiernaI", "PiernaD"]],
         "fondoPanel": "visorSkinsFondo", "skinGorroMenu": "gorroMenu", "usar": "usarPanel"}],
        "children": [
            {"id": "visorSkinsFondo", "name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0.02, 0.01, 0.015, 0.94]}]},
            image("Marco", (0.5, 0.08, 0.06, 1), rect((0.5, 0.5), size=(468, 468), pos=(-270, 0)), children=[
                {"name": "Modelo", "components": [rect((0, 0), (1, 1), size=(-8, -8)),
                                                  {"type": "UiImage", "renderTexture": "visor_skins", "raycastTarget": False}]}]),
            label("Nombre", "", 40, HUESO, "MiddleLeft", id="visorSkinNombre", r=rect((0.5, 0.5), size=(500, 60), pos=(280, 160))),
            label("Descripcion", "", 26, GRIS, "UpperLeft", id="visorSkinDescripcion",
                  r=rect((0.5, 0.5), size=(500, 120), pos=(280, 50))),
            label("RarezaTexto", "", 22, GRIS, "MiddleLeft", id=textos.otro("visorRareza", "sc-men-botonesprincip-tienda-skins-gorro-rareza"),
                  r=rect((0.5, 0.5), size=(200, 30), pos=(130, -40))),
            {"id": "rarezaSkin", "name": "Rareza", "components": [rect((0.5, 0.5), size=(170, 30), pos=(295, -40)),
                                                                 {"type": "UI_Rareza_Skin", "estrellas": ["estrella%d" % k for k in range(5)]}],
             "children": estrellas},
            {"id": "usarPanel", "name": "Usar", "components": [rect((0.5, 0.5), size=(500, 70), pos=(280, -140)),
                                                               {"type": "UI_Usar", "visualizadorSkins": "visorSkins",
                                                                "boton_Usar": "botonUsar", "boton_Usando": "botonUsando"}],
             "children": [
                 button("BotonUsar", "Usar", rect((0, 0.5), size=(240, 64), pos=(120, 0)), ROJO,
                        [call("usarPanel", "UI_Usar", "Boton_Usar")], id="botonUsar", text_size=30, text_color=HUESO,
                        text_id=textos.otro("textoUsar", "sc-men-botonesprincip-tienda-skins-gorro-usar")),
                 {"id": "botonUsando", "name": "Usando", "active": False, "components": [rect((0, 0.5), size=(240, 64), pos=(120, 0)),
                                                                                       {"type": "UiImage", "color": [0.1, 0.3, 0.12, 1]}],
                  "children": [label("Texto", "Usando", 30, VERDE, id=textos.otro("textoUsando", "sc-men-botonesprincip-tienda-skins-gorro-usando"))]},
             ]},
            button("Cerrar", "X", rect((1, 1), size=(72, 72), pos=(-MARGEN - 36, -MARGEN - 36)), ROJO_OSCURO,
                   [call("visorSkins", "UI_VisualizadorSkins", "Cerrar", True)], id="visorSkinsCerrar", text_size=36,
                   text_color=HUESO),
        ]}


def visor_logros(textos):
    return {"id": "visorLogros", "name": "VisorLogros", "components": [
        full_rect(), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
        {"type": "UI_VisualizadorLogros", "visualizadorSkins": "visorSkins", "canvasGroup": "visorLogros",
         "ui_nombre": "visorLogroNombre", "ui_descripcion": "visorLogroDescripcion", "meshRenderer_Logro": "cartaGrande",
         "jugar_Y_Probar": "jugarYProbar"}],
        "children": [
            image("Fondo", (0.02, 0.01, 0.015, 0.94), raycast=True),
            {"id": "cartaGrande", "name": "Carta", "components": [rect((0.5, 0.5), size=(320, 440), pos=(-280, 0)),
                                                                 {"type": "UiImage", "raycastTarget": False}]},
            label("Nombre", "", 44, HUESO, "MiddleLeft", id="visorLogroNombre", r=rect((0.5, 0.5), size=(560, 70), pos=(260, 140))),
            # The description's size is set by the viewer: larger for a feat, smaller for a reward.
            {"name": "Descripcion", "components": [rect((0.5, 0.5), size=(560, 200), pos=(260, 0)),
                                                   {"type": "Text", "text": "", "fontSize": 30, "color": list(GRIS),
                                                    "alignment": "UpperLeft", "wrap": True}], "id": "visorLogroDescripcion"},
            button("JugarYProbar", "Jugar", rect((0.5, 0.5), size=(300, 70), pos=(130, -160)), ROJO,
                   [call("visorLogros", "UI_VisualizadorLogros", "Utilizar_Logro")], id="jugarYProbar", text_size=30,
                   text_color=HUESO, text_id=textos.otro("textoJugarYProbar", "sc-comic-jugar")),
            button("Cerrar", "X", rect((1, 1), size=(72, 72), pos=(-MARGEN - 36, -MARGEN - 36)), ROJO_OSCURO,
                   [call("visorLogros", "UI_VisualizadorLogros", "Cerrar", True)], id="visorLogrosCerrar", text_size=36,
                   text_color=HUESO),
        ]}


# ---------------------------------------------------------------- the chest
def cofre():
    madera = material((1, 1, 1, 1), "generated/skin_puerta_0", gloss=0.25)
    oro = material((0.9, 0.7, 0.25, 1), gloss=0.8)
    cuerpo = [malla("Caja", "box", madera, (0, 0.3, 0), scale=(1.0, 0.6, 0.62)),
              malla("Banda1", "box", oro, (-0.3, 0.3, 0), scale=(0.07, 0.62, 0.64)),
              malla("Banda2", "box", oro, (0.3, 0.3, 0), scale=(0.07, 0.62, 0.64)),
              malla("Cerradura", "box", oro, (0, 0.48, -0.32), scale=(0.14, 0.16, 0.03))]
    tapa = grupo("Tapa", (0, 0.6, 0.31), children=[
        malla("Tablero", "box", madera, (0, 0.09, -0.31), scale=(1.02, 0.18, 0.64)),
        malla("BandaT1", "box", oro, (-0.3, 0.09, -0.31), scale=(0.07, 0.2, 0.66)),
        malla("BandaT2", "box", oro, (0.3, 0.09, -0.31), scale=(0.07, 0.2, 0.66))])
    brillo = {"name": "Brillo", "active": False, "position": [0, 0.7, 0], "children": [
        malla("Resplandor", "sphere", material((1, 0.85, 0.4, 0.55), shader="Unlit"), scale=(0.7, 0.25, 0.45)),
        luz("LuzTesoro", "Point", (1, 0.8, 0.4), 3.0, 3.0, (0, 0.3, 0))]}
    camara = {"id": "camaraCofre", "name": "CamaraCofre", "active": False, "position": [0, 1.1, -2.4],
              "rotation": [12, 0, 0],
              "components": [{"type": "Camera", "clearFlags": "Color", "backgroundColor": [0.02, 0.01, 0.02, 1], "fieldOfView": 50},
                             {"type": "Animator", "controller": "cofre_camara"}]}
    suelo = malla("Suelo", "plane", material((0.25, 0.2, 0.18, 1), "generated/suelo_madera", (2, 2)), (0, 0, 0), scale=(0.6, 1, 0.6))
    return grupo("Cofre3D", COFRE, children=[
        suelo,
        {"id": "cofre", "name": "Cofre", "position": [0, 0, 0], "components": [{"type": "Animator", "controller": "cofre"}],
         "children": cuerpo + [tapa, brillo]},
        luz("Vela", "Point", (1, 0.6, 0.3), 2.0, 5, (0.9, 1.4, -0.8)),
        luz("Luna", "Spot", (0.4, 0.5, 0.95), 1.6, 8, (-1.5, 3, -1.5), mirar((-1.5, 3, -1.5), (0, 0.4, 0)), 45),
        camara,
    ])


def canvas_cofre(textos):
    interfaz = {"id": "interfazCofre", "name": "Interfaz", "active": False, "components": [full_rect()], "children": [
        # A tap anywhere on the picture is a tap on the chest (the receiver is the canvas's SC_Cofre).
        {"name": "Toque", "components": [full_rect(), {"type": "UiImage", "color": [0, 0, 0, 0]}]},
        label("Toca", "¡Toca el cofre!", 34, HUESO, id=textos.otro("textoTocaCofre", "sc-men-tienda-cofre-toca"),
              r=rect((0.5, 0), size=(700, 60), pos=(0, MARGEN + 40))),
        button("Cerrar", "X", rect((1, 1), size=(72, 72), pos=(-MARGEN - 36, -MARGEN - 36)), ROJO_OSCURO,
               [call("canvasCofre", "SC_Cofre", "Desactivar")], id="cofreCerrar", text_size=36, text_color=HUESO),
    ]}
    c = canvas("canvasCofre", "CanvasCofre", [interfaz], sort=20, extra=[
        {"type": "SC_Cofre", "animatorCofre": "cofre", "animatorCamaraCofre": "camaraCofre", "visualizador_Skins": "visorSkins",
         "sistema_Cofre": "sistemaCofre", "canvas_Group_Inicio": "grupoInicio", "canvas_Group_Tienda": "tienda",
         "camaraMenu": "camaraMenu", "camaraAnimacion": "camaraCofre", "interfazCofre": "interfazCofre",
         "botonUsar": "usarPanel"}])
    return c


# ---------------------------------------------------------------- what stays across scenes
def persistentes(textos):
    activador = {"id": "logrosActivador", "name": "LogrosActivador", "components": [
        {"type": "ES_Logros_Activador", "visualizadorSkins": "visorSkins", "visualizadorLogros": "visorLogros",
         "audioSource": "logrosActivador"},
        {"type": "AudioSource", "clip": "generated/seleccionar_1", "playOnAwake": False, "volume": 0.9, "pitch": 0.7,
         "spatialBlend": 0, "outputAudioMixerGroup": "Menu/Interfaz"}]}
    banner = {"id": "bannerLogro", "name": "Banner", "components": [
        rect((0.5, 1), size=(560, 120), pos=(0, -MARGEN - 60)), {"type": "UiImage", "color": list(PANEL)},
        {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], "children": [
        image("Borde", DORADO, rect((0, 0), (1, 0), size=(0, 4), pos=(0, 2))),
        {"id": "bannerImagen", "name": "Carta", "components": [rect((0, 0.5), size=(72, 99), pos=(56, 0)), {"type": "UiImage"}]},
        label("Titulo", "¡Logro conseguido!", 22, DORADO, "MiddleLeft", id=textos.otro("bannerTitulo", "sc-men-logro-conseguido"),
              r=rect((0, 0.5), size=(430, 34), pos=(320, 22))),
        label("Nombre", "", 30, HUESO, "MiddleLeft", id="bannerNombre", r=rect((0, 0.5), size=(430, 44), pos=(320, -18))),
    ]}
    ganar = canvas("ganarLogros", "GanarLogros", [banner], sort=90, extra=[
        {"type": "UI_GanarLogros", "banner": "bannerLogro", "grupo": "bannerLogro", "imagen": "bannerImagen",
         "nombre": "bannerNombre", "titulo": "bannerTitulo"}])
    video = {"id": "pantallaVideo", "name": "Video", "active": False, "components": [full_rect()], "children": [
        image("Negro", (0, 0, 0, 1), raycast=True),
        {"id": "videoImagen", "name": "Clip", "components": [rect(size=(520, 520), pos=(0, 20)),
                                                            {"type": "UiImage", "sprite": "generated/skin_arma_8"}]},
        label("Rotulo", "VIGILIA", 96, (0.75, 0.06, 0.04, 1), id="videoRotulo", r=rect(size=(900, 120), pos=(0, 20))),
        label("Anuncio", "Anuncio", 24, GRIS, "MiddleLeft", id=textos.otro("videoAnuncio", "sc-men-anuncio"), r=rect((0, 1), size=(300, 40), pos=(MARGEN + 150, -MARGEN - 20))),
        label("Cuenta", "5", 40, HUESO, id="videoCuenta", r=rect((0.5, 0), size=(200, 60), pos=(0, MARGEN + 30))),
        button("Cerrar", "X", rect((1, 1), size=(72, 72), pos=(-MARGEN - 36, -MARGEN - 36)), (0.2, 0.2, 0.2, 0.9),
               [call("anuncios", "ADS_VideoDePrueba", "Cerrar")], id="videoCerrar", text_size=36, text_color=HUESO),
    ]}
    anuncios = canvas("anuncios", "Anuncios", [video], sort=95, extra=[
        {"type": "ADS_Anuncios", "videoDePrueba": "anuncios"},
        {"type": "ADS_VideoDePrueba", "pantalla": "pantallaVideo", "cuentaAtras": "videoCuenta", "imagen": "videoImagen",
         "rotulo": "videoRotulo"}])
    return [activador, ganar, anuncios]


def llenar(escena):
    textos = []  # further texts for the language switch

    class T:
        @staticmethod
        def otro(id, clave):
            textos.append({"texto": id, "clave": clave})
            return id

    por_id(escena, "contenidoSkins")["children"] = mosaicos()
    por_id(escena, "contenidoLogros")["children"] = cartas()
    tienda = por_id(escena, "tienda")
    tienda["children"].append(button(
        "Cofre", "Cofre", rect((0, 1), size=(220, 58), pos=(MARGEN + 110, -MARGEN - 90)), (0.75, 0.55, 0.15, 1),
        [call("botonCofre", "UI_Boton_Cofre", "Tocar")], id="botonCofre", text_size=28, text_color=(0.1, 0.05, 0.02, 1),
        text_id=T.otro("textoCofre", "sc-men-tienda-cofre"),
        extra=[{"type": "UI_Boton_Cofre", "cofre": "canvasCofre"}]))
    # The privacy panel's buttons and the policy link.
    panel = por_id(escena, "panelPrivacidad")
    panel["components"].append({"type": "UI_OpcionesDePrivacidad", "panelOpcionesDePrivacidad": "panelPrivacidad"})
    for o in walk([panel]):
        if o["name"] == "Aceptar":
            componente(o, "Button")["onClickCalls"] = [call("panelPrivacidad", "UI_OpcionesDePrivacidad", "Boton_Aceptar")]
        elif o["name"] == "Rechazar":
            componente(o, "Button")["onClickCalls"] = [call("panelPrivacidad", "UI_OpcionesDePrivacidad", "Boton_Rechazar")]
    for o in walk(escena["objects"]):
        if o["name"] == "Privacidad" and any(c["type"] == "Button" for c in o["components"]):
            o["id"] = "botonPrivacidad"
            componente(o, "Button")["onClickCalls"] = [call("panelPrivacidad", "UI_OpcionesDePrivacidad", "Activar_OpcionesDePrivacidad")]
        if o["name"] == "Politica" and any(c["type"] == "Button" for c in o["components"]):
            o["id"] = "botonPolitica"
            o["components"].insert(-1, {"type": "UI_Politica_De_Privacidad", "link": "https://vigilia.example/privacidad"})
            componente(o, "Button")["onClickCalls"] = [call("botonPolitica", "UI_Politica_De_Privacidad", "Abrir_Politica_De_Privacidad")]
    # The doll at the desk wears the hat in use.
    for o in walk(escena["objects"]):
        if o["name"] in ("Gorro", "GorroAla") and "components" in o and any(c["type"] == "MeshRenderer" for c in o["components"]):
            o["id"] = "gorroMenu" if o["name"] == "Gorro" else "gorroMenuAla"
            componente(o, "MeshRenderer")["material"]["color"] = [0.8, 0.78, 0.76, 1]
    gorro = por_id(escena, "gorroMenu")
    gorro["components"].append({"type": "ES_ExtrasSkin", "tipoSkin": "Gorro", "materiales": ["gorroMenu", "gorroMenuAla"]})

    visores = canvas("canvasVisores", "CanvasVisores", [visor_skins(T), visor_logros(T)], sort=30)
    sistema = {"id": "sistemaCofre", "name": "SistemaCofre", "components": [
        {"type": "SC_SistemaCofre", "visualizadorSkins": "visorSkins", "logros": ["logro_%d" % i for i in range(15)]}]}
    escena["objects"] += [modelos(), cofre(), visores, canvas_cofre(T), sistema] + persistentes(T)
    switch = por_id(escena, "switch")
    componente(switch, "SwitchHandler")["otrosTextos"] += textos
