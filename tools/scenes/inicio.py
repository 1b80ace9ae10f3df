"""The start-up scene: creates the game state, stores the default text language the first time and
goes straight to the menu."""
from comun import camera, estado_juego, loader, loading_screen


def escena():
    idioma = {"name": "CargarIdioma", "components": [{"type": "CargarIdioma"}]}
    return {"name": "EscenaInicio",
            "objects": [estado_juego(), idioma, camera(), loader(True, "EscenaMenu"), loading_screen()]}
