#!/usr/bin/env python3
"""Runs scene-preparing commands on a scene file and writes it back.

    python3 tools/authoring/author_scene.py SCENE.json HOLDER_ID CLASS COMMAND [COMMAND ...]

For example `... EscenaJuego.json iluminacion IluminacionTemporal Encontrar Estatico`. The
commands run in order on the holder object's component; the file is written only when every one
of them succeeded. The game scene is built by tools/house/build_house.py, which runs the same
commands itself: edit its module rather than the file.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from scene_commands import CommandError, run  # noqa: E402


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if len(argv) < 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    path, holder, cls, commands = argv[0], argv[1], argv[2], argv[3:]
    try:
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
    except OSError as e:
        print("author_scene: cannot read %s: %s" % (path, e), file=sys.stderr)
        return 1
    except json.JSONDecodeError as e:
        print("author_scene: Scene file '%s': bad JSON at line %d, column %d: %s" % (path, e.lineno, e.colno, e.msg),
              file=sys.stderr)
        return 1
    try:
        for command in commands:
            run(scene, cls, command, holder, file_name=path)
    except CommandError as e:
        print("author_scene: %s; nothing was written" % e, file=sys.stderr)
        return 1
    text = json.dumps(scene, ensure_ascii=False, indent=1) + "\n"
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)
    print("author_scene: %s: %s %s" % (path, cls, " ".join(commands)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
