"""The start-up scene: creates the game state and goes straight to the menu."""
from comun import camera, estado_juego, loader, loading_screen


def escena():
    return {"name": "EscenaInicio",
            "objects": [estado_juego(), camera(), loader(True, "EscenaMenu"), loading_screen()]}
