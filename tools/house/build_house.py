#!/usr/bin/env python3
"""Builds the game scene, assets/scenes/EscenaJuego.json, from the house plan and the modules of
each subsystem, checks it, and writes it.

    python3 tools/house/build_house.py            # write the scene
    python3 tools/house/build_house.py --check    # fail when the committed scene is stale
    python3 tools/house/build_house.py --out F    # write somewhere else

The output is deterministic and committed; run this again after changing the plan or a module.
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from casa import checks, plan as plan_module  # noqa: E402
from casa.scene import LayoutError, Scene  # noqa: E402
from casa.modules import MODULES  # noqa: E402

SCENE_PATH = os.path.join(HERE, "..", "..", "assets", "scenes", "EscenaJuego.json")


def build(modules=None, plan=None):
    """The scene as a JSON-ready dict. Raises LayoutError naming the faulty item."""
    plan = plan or plan_module.build_plan()
    plan.check()
    scene = Scene("EscenaJuego")
    for m in modules or MODULES:
        m.build(scene, plan)
    # A module that wires objects of other modules does it once every module has built its own.
    for m in modules or MODULES:
        if hasattr(m, "finish"):
            m.finish(scene, plan)
    checks.run(scene, plan)
    return scene


def render(scene):
    return json.dumps(scene.to_json(), ensure_ascii=False, indent=1) + "\n"


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="compare with the committed scene instead of writing it")
    ap.add_argument("--out", default=SCENE_PATH, help="where to write the scene")
    args = ap.parse_args(argv)
    try:
        text = render(build())
    except LayoutError as e:
        print("build_house: the layout is refused: %s" % e, file=sys.stderr)
        return 1
    path = os.path.abspath(args.out)
    if args.check:
        try:
            with open(path, encoding="utf-8") as f:
                current = f.read()
        except OSError as e:
            print("build_house: cannot read %s: %s" % (path, e), file=sys.stderr)
            return 1
        if current != text:
            print("build_house: %s is stale; run python3 tools/house/build_house.py" % path, file=sys.stderr)
            return 1
        return 0
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
