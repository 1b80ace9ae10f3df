"""The death and win scenes until their own content arrives: they say where the player is and
lead back to the menu."""
from comun import button, call, camera, canvas, full_rect, label, loader, loading_screen, rect


def provisional(nombre, titulo, siguiente, boton, textos=None):
    objetos = [
        camera(),
        canvas("canvas", "Canvas", [
            {"name": "Fondo", "components": [full_rect(), {"type": "UiImage", "color": [0.02, 0.02, 0.03, 1],
                                                           "raycastTarget": False}]},
            label("Titulo", titulo, 56, (0.85, 0.8, 0.75, 1), r=rect((0.5, 0.5), size=(1100, 90), pos=(0, 80)),
                  id="titulo"),
            button("Continuar", boton, rect((0.5, 0), size=(300, 84), pos=(0, 90)), (0.55, 0.06, 0.05, 1),
                   [call("cargador", "ES_EscenaCargando", "CargarEscenaAsyncronica", siguiente)], text_size=34),
        ]),
        loader(),
        loading_screen(),
    ]
    if textos:
        objetos.append(textos)
    return {"name": nombre, "objects": objetos}


def escenas():
    # The death scene's caption comes from the text tables in the stored language.
    morir = {"name": "IdiomaEscenaMorir", "components": [{"type": "IdiomaEscenaMorir", "resourceFile": "script",
                                                           "defaultlanguage": "es", "finDelJuego": "titulo"}]}
    return [provisional("EscenaMorir", "Fin del juego", "EscenaMenu", "Menú", textos=morir),
            provisional("EscenaGanar", "¡Escapaste!", "EscenaMenu", "Menú")]
