#!/usr/bin/env python3
"""Writes the scenes of the game's flow around the house: the start-up scene, the menu, the comic,
and the death and win scenes until their own content arrives (the game scene is written by
tools/house/build_house.py). One module per scene; a module `tienda_contenido.py`, when present,
fills the `tienda` panel's sections of the menu.

The output is committed (assets/scenes/*.json); run this again after changing it:
    python3 tools/scenes/flow_scenes.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import comic  # noqa: E402
import finales  # noqa: E402
import inicio  # noqa: E402
import menu  # noqa: E402
from comun import write  # noqa: E402

SCENES = os.path.join(HERE, "..", "..", "assets", "scenes")


def main():
    escena_menu = menu.escena()
    try:
        import tienda_contenido
    except ImportError:
        tienda_contenido = None
    if tienda_contenido:
        tienda_contenido.llenar(escena_menu)
    for s in [inicio.escena(), escena_menu, comic.escena()] + finales.escenas():
        write(s, SCENES)


if __name__ == "__main__":
    main()
