"""The scene-preparing commands, run on a scene file's objects while a scene is authored; the
running game only reads what they wrote.

- `IluminacionTemporal` Encontrar, Estatico, Dinamico, ForzarDinamico: find the scene's
  interactive objects, cameras, object positions, lights and sound players into the holder's
  lists, and mark the interactive objects static (merged and lit from prepared lights) or not.
- `WindZoneController` Aplicar: multiply the radius and the strengths of the holder's wind zones
  by its `valor`.

A scene is the file's dict (`objects`, optional `templates`); objects are changed in place.
Faults raise CommandError with the file and the place.
"""
import re

from component_classes import ComponentClasses


class CommandError(Exception):
    pass


# The WindZone fields Aplicar scales, with the engine's defaults (src/platform/animation/WindZone.h)
# for a zone that leaves one out.
WIND_FIELDS = {"radius": 20.0, "windMain": 1.0, "windTurbulence": 0.5, "windPulseMagnitude": 0.5,
               "windPulseFrequency": 0.25}

COMMANDS = {"IluminacionTemporal": ["Encontrar", "Estatico", "Dinamico", "ForzarDinamico"],
            "WindZoneController": ["Aplicar"]}


class SceneObjects:
    """The objects of one scene (templates left out: they are never found), by id and by path."""

    def __init__(self, scene, file_name="scene"):
        self.file = file_name
        self.all = []      # (object, path) in file order
        self.parent = {}   # id(object) -> parent object
        self.by_id = {}
        if not isinstance(scene, dict) or not isinstance(scene.get("objects"), list):
            raise CommandError("Scene file '%s': no \"objects\" array" % file_name)
        for root in scene["objects"]:
            self._walk(root, None, "")
        self.ids = set(self.by_id)
        for t in scene.get("templates", []):
            self._note_ids(t)

    def _walk(self, o, parent, prefix):
        path = prefix + o.get("name", "GameObject")
        self.all.append((o, path))
        self.parent[id(o)] = parent
        if "id" in o:
            self.by_id[o["id"]] = o
        for k in o.get("children", []):
            self._walk(k, o, path + "/")

    def _note_ids(self, o):
        if "id" in o:
            self.ids.add(o["id"])
        for k in o.get("children", []):
            self._note_ids(k)

    def ref(self, o):
        """The object's id, given it first if it has none."""
        if "id" not in o:
            base = re.sub(r"[^0-9A-Za-z_]", "_", o.get("name", "obj")) or "obj"
            cand, i = base, 1
            while cand in self.ids:
                i += 1
                cand = "%s_%d" % (base, i)
            o["id"] = cand
            self.ids.add(cand)
            self.by_id[cand] = o
        return o["id"]

    def path_of(self, o):
        for other, path in self.all:
            if other is o:
                return path
        return o.get("name", "GameObject")

    def holder(self, holder_id, cls):
        """The object `holder_id` and its component of class `cls`."""
        o = self.by_id.get(holder_id)
        if o is None:
            raise CommandError("Scene file '%s': no object has the id '%s'" % (self.file, holder_id))
        for c in o.get("components", []):
            if c.get("type") == cls:
                return o, c
        raise CommandError("Scene file '%s': object '%s' (id '%s') has no %s" %
                           (self.file, self.path_of(o), holder_id, cls))


def _types(o):
    return [c.get("type", "") for c in o.get("components", [])]


def _set_static(o, on, interactive):
    """Marks `o` and what hangs under it, down to the next interactive object, which has a
    flag of its own."""
    if on:
        o["static"] = True
    else:
        o.pop("static", None)
    for k in o.get("children", []):
        if not any(interactive(t) for t in _types(k)):
            _set_static(k, on, interactive)


def iluminacion_temporal(scene, command, holder_id, classes=None, file_name="scene"):
    classes = classes or ComponentClasses.read()
    objects = SceneObjects(scene, file_name)
    holder, comp = objects.holder(holder_id, "IluminacionTemporal")
    interactive = lambda t: classes.is_a(t, "IT_Interactivo")  # noqa: E731
    if command == "Encontrar":
        found = {"objetos": [], "lista": [], "lista2": [], "lista3": [], "lista4": [], "audioSources": []}
        for o, _ in objects.all:
            types = _types(o)
            if any(interactive(t) for t in types):
                found["objetos"].append(objects.ref(o))
                if not any(classes.is_a(t, "IT_Recogible") for t in types):
                    found["lista"].append(o["id"])
            for field, cls in (("lista2", "Camera"), ("lista3", "OJ_Posicion"), ("lista4", "Light"),
                               ("audioSources", "AudioSource")):
                if any(classes.is_a(t, cls) for t in types):
                    found[field].append(objects.ref(o))
        # `lista` is added to, as the command always did; the others are found anew.
        lista = list(comp.get("lista", []))
        comp.update(found)
        comp["lista"] = lista + [i for i in found["lista"] if i not in lista]
        return comp
    if command in ("Estatico", "Dinamico", "ForzarDinamico"):
        field = "objetos" if command == "ForzarDinamico" else "lista"
        for i, ref in enumerate(comp.get(field, [])):
            o = objects.by_id.get(ref)
            if o is None:
                raise CommandError("Scene file '%s': object '%s', field 'IluminacionTemporal.%s[%d]': no object "
                                   "has the id '%s'" % (file_name, objects.path_of(holder), field, i, ref))
            _set_static(o, command == "Estatico", interactive)
        return comp
    raise CommandError("IluminacionTemporal has no command '%s' (it has %s)" %
                       (command, ", ".join(COMMANDS["IluminacionTemporal"])))


def wind_zone_controller(scene, command, holder_id, file_name="scene"):
    objects = SceneObjects(scene, file_name)
    holder, comp = objects.holder(holder_id, "WindZoneController")
    if command != "Aplicar":
        raise CommandError("WindZoneController has no command '%s' (it has Aplicar)" % command)
    where = "Scene file '%s': object '%s', field 'WindZoneController." % (file_name, objects.path_of(holder))
    valor = comp.get("valor", 1.0)
    if isinstance(valor, bool) or not isinstance(valor, (int, float)):
        raise CommandError(where + "valor': expected a number")
    zones = []
    for i, ref in enumerate(comp.get("windZones", [])):
        o = objects.by_id.get(ref)
        zone = next((c for c in o.get("components", []) if c.get("type") == "WindZone"), None) if o else None
        if zone is None:
            raise CommandError(where + "windZones[%d]': '%s' is no object with a WindZone" % (i, ref))
        zones.append(zone)
    # Checked whole before any zone changes, so a fault leaves the scene as it was.
    for zone in zones:
        for field, default in WIND_FIELDS.items():
            zone[field] = round(float(zone.get(field, default)) * valor, 6)
    return comp


def run(scene, cls, command, holder_id, file_name="scene"):
    if cls == "IluminacionTemporal":
        return iluminacion_temporal(scene, command, holder_id, file_name=file_name)
    if cls == "WindZoneController":
        return wind_zone_controller(scene, command, holder_id, file_name=file_name)
    raise CommandError("no scene command belongs to '%s' (there are %s)" % (cls, ", ".join(COMMANDS)))
