"""The component classes of the game and the engine, and what each one derives from, as their
headers declare them (`VG_COMPONENT(Class, Base)`), so the scene tools never keep a second copy
of the class tree."""
import os
import re

SOURCE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src")
_DECLARATION = re.compile(r"VG_COMPONENT\(\s*([A-Za-z_][\w]*)\s*,\s*([A-Za-z_][\w:]*)\s*\)")


class ComponentClasses:
    def __init__(self, bases):
        self.bases = bases  # class -> base class ("Component" at the top)

    @staticmethod
    def read(source_dir=SOURCE_DIR):
        bases = {}
        for folder, _, files in os.walk(source_dir):
            for name in files:
                if not name.endswith(".h"):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    text = f.read()
                for cls, base in _DECLARATION.findall(text):
                    if cls != "Class":  # the macro's own definition
                        bases[cls] = base.split("::")[-1]
        return ComponentClasses(bases)

    def is_a(self, cls, ancestor):
        seen = set()
        while cls and cls not in seen:
            if cls == ancestor:
                return True
            seen.add(cls)
            cls = self.bases.get(cls)
        return False
