"""The comic: six slides painted by tools/comicgen (assets/textures/comic/, made by the build),
each with its caption, played in the comic scene before the game and inside the menu.

The slides keep the pictures' 16:9 shape at every screen from 4:3 to 21:9: 1100 x 619 units
fits the narrowest canvas's width and the widest one's height."""
from comun import button, call, camera, canvas, estado_juego, full_rect, image, label, loader, loading_screen, rect

HUESO = (0.93, 0.88, 0.8, 1)
# picture, caption key, whether the slide before fades out under it
VINETAS = [("comic/vineta_1", "sc-comic-vineta-1", True),
           ("comic/vineta_2", "sc-comic-vineta-2", True),
           ("comic/vineta_3", "sc-comic-vineta-3", True),
           ("comic/vineta_4", "sc-comic-unmesdespues", True),
           ("comic/vineta_5", "sc-comic-vineta-5", True),
           ("comic/vineta_6", "sc-comic-vineta-6", True)]


def canvas_comic(en_menu, textos=None):
    sufijo = "Menu" if en_menu else ""
    diapositivas, registros = [], []
    # In the menu the slide leaves room for the close button in the corner.
    tamano = (1000, 562) if en_menu else (1100, 619)
    for n, (picture, clave, disolver) in enumerate(VINETAS, start=1):
        img_id, cap_id = "vineta%d%s" % (n, sufijo), "leyenda%d%s" % (n, sufijo)
        diapositivas.append(image("Vineta%d" % n, (1, 1, 1, 0), rect((0.5, 0.5), size=tamano), id=img_id,
                                  sprite=picture, children=[
                                      label("Leyenda", "", 30, (HUESO[0], HUESO[1], HUESO[2], 0), id=cap_id,
                                            r=rect((0, 0), (1, 0), size=(-80, 90), pos=(0, 56)))]))
        # The caption is shadowed so it reads over any part of the picture.
        diapositivas[-1]["children"][0]["components"].append(
            {"type": "Shadow", "effectColor": [0, 0, 0, 0.9], "effectDistance": [2, -2]})
        registros.append({"diapositiva": img_id, "disolverAnterior": disolver, "leyenda": cap_id, "claveLeyenda": clave})
        if textos is not None and clave == "sc-comic-unmesdespues":
            textos.campo("unMesDespues", cap_id)
    componente = {"type": "UI_Diapositivas", "diapositivas": registros, "cargarEscena": not en_menu,
                  "detectarToques": True, "canvasCargando": None if en_menu else "pantallaCarga",
                  "audioMusicaComic": "Menu/Musica" if en_menu else "Comic/Musica",
                  "golpear_Y_Abrir_Puerta": None if en_menu else "golpearPuerta"}
    hijos = [image("Fondo", (0, 0, 0, 1), raycast=True), {"name": "Diapositivas", "components": [full_rect()],
                                                          "children": diapositivas}]
    if en_menu:
        hijos.append(button("Cerrar", "X", rect((1, 1), size=(60, 60), pos=(-78, -78)), (0.3, 0.03, 0.03, 0.9),
                            [call("comicBoton", "UI_Ver_Comic", "Desactivar_Comic")], text_size=36, text_color=HUESO))
    else:
        componente["omitir"] = "omitirTexto"
        # Top right, over the picture's sky, where it never covers a caption.
        hijos.append(button("Omitir", "Omitir", rect((1, 1), size=(200, 60), pos=(-48 - 100, -48 - 30)),
                            (0.3, 0.03, 0.03, 0.85), [call("comic", "UI_Diapositivas", "CargarEscenaJuego", True)],
                            text_size=28, text_id="omitirTexto", text_color=HUESO))
    # The comic sits on its canvas, above the backdrop, so a finger anywhere on the picture
    # reaches it. The menu's copy waits hidden: its canvas is off until the comic button turns
    # it on, while the comic itself keeps running.
    if en_menu:
        c = canvas("canvasComic", "CanvasComic", hijos, sort=10, extra=[componente])
        c["components"][0]["enabled"] = False
        return c
    return canvas("comic", "Comic", hijos, sort=10, extra=[componente])


def escena():
    return {
        "name": "EscenaComic",
        "objects": [
            estado_juego(),
            camera((0, 0, 0, 1), extra=[{"type": "AudioListener"}]),
            canvas_comic(en_menu=False),
            {"name": "Musica", "components": [
                {"type": "AudioSource", "clip": "generated/musica_comic", "loop": True, "playOnAwake": True,
                 "volume": 0.9, "spatialBlend": 0, "outputAudioMixerGroup": "Comic/Musica"}]},
            {"id": "golpearPuerta", "name": "GolpearPuerta", "components": [
                {"type": "AudioSource", "clip": "generated/golpear_y_abrir_puerta", "loop": False, "playOnAwake": False,
                 "volume": 1, "spatialBlend": 0, "outputAudioMixerGroup": "Comic/Efectos"}]},
            {"name": "Ajustes", "components": [{"type": "UI_AjustesMenu"}]},
            loader(),
            loading_screen(),
        ]}
