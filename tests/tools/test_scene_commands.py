#!/usr/bin/env python3
"""The scene tools' lighting and wind commands on a small scene: what Encontrar finds, which
objects Estatico, Dinamico and ForzarDinamico mark, what Aplicar scales, and the faults that
leave the file as it was."""
import copy
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "authoring"))

from scene_commands import CommandError, iluminacion_temporal, wind_zone_controller  # noqa: E402


def o(name, *types, children=(), **kw):
    d = {"name": name, "components": [{"type": t} for t in types]}
    if children:
        d["children"] = list(children)
    d.update(kw)
    return d


def scene():
    return {"objects": [
        o("Herramientas", children=[o("Luces", "IluminacionTemporal", id="luces"),
                                    o("Viento", "WindZoneController", id="control")]),
        # A door whose leaf hangs under it, and a pickup laid in the drawer beside it.
        o("Puerta", "BoxCollider", "IT_Puerta", id="puerta", children=[o("Hoja", "MeshFilter", "MeshRenderer")]),
        o("Cajon", "MeshRenderer", "IT_Cajon", children=[
            o("Fondo", "MeshRenderer"), o("Botella", "MeshRenderer", "OJ_ParaTirar", static=True)]),
        o("Llave", "IT_Recogible", active=False),
        o("Camara", "Camera"), o("Hueco", "OJ_Posicion"), o("Lampara", "Light"), o("Radio", "AudioSource"),
        o("Racha", "WindZone"), o("Brisa", "WindZone", id="brisa"),
    ], "templates": [o("Copia", "IT_Puerta", id="Cajon")]}


def find(s, name):
    stack = list(s["objects"])
    while stack:
        x = stack.pop()
        if x["name"] == name:
            return x
        stack.extend(x.get("children", []))
    raise KeyError(name)


def holder(s, name, cls):
    return next(c for c in find(s, name)["components"] if c["type"] == cls)


class Lighting(unittest.TestCase):
    def test_encontrar_fills_the_lists_by_class_and_gives_ids(self):
        s = scene()
        it = iluminacion_temporal(s, "Encontrar", "luces")
        ids = lambda *names: [find(s, n)["id"] for n in names]  # noqa: E731
        self.assertEqual(it["objetos"], ids("Puerta", "Cajon", "Botella", "Llave"))
        self.assertEqual(it["lista"], ids("Puerta", "Cajon"))
        self.assertEqual((it["lista2"], it["lista3"], it["lista4"], it["audioSources"]),
                         (ids("Camara"), ids("Hueco"), ids("Lampara"), ids("Radio")))
        # New ids miss the ones in use, a template's included; the template is not found.
        self.assertEqual(find(s, "Cajon")["id"], "Cajon_2")
        self.assertEqual(find(s, "Puerta")["id"], "puerta")
        # Run again, `lista` is added to, never doubled; the others are found anew.
        again = iluminacion_temporal(s, "Encontrar", "luces")
        self.assertEqual(again["lista"], ids("Puerta", "Cajon"))
        self.assertEqual(len(again["objetos"]), 4)

    def test_the_marks_of_each_command(self):
        cases = [  # commands after Encontrar -> objects that end static
            (["Estatico"], {"Puerta", "Hoja", "Cajon", "Fondo", "Botella"}),
            (["ForzarDinamico", "Estatico"], {"Puerta", "Hoja", "Cajon", "Fondo"}),
            (["Estatico", "Dinamico"], {"Botella"}),
            (["Estatico", "ForzarDinamico"], set()),
        ]
        names = ["Puerta", "Hoja", "Cajon", "Fondo", "Botella", "Llave", "Camara", "Lampara"]
        for commands, static in cases:
            with self.subTest(commands=commands):
                s = scene()
                for c in ["Encontrar"] + commands:
                    iluminacion_temporal(s, c, "luces")
                self.assertEqual({n for n in names if find(s, n).get("static")}, static)

    def test_faults_name_the_place(self):
        s = scene()
        with self.assertRaisesRegex(CommandError, "no command 'Estático'.*Encontrar, Estatico"):
            iluminacion_temporal(s, "Estático", "luces")
        with self.assertRaisesRegex(CommandError, "no object has the id 'nadie'"):
            iluminacion_temporal(s, "Encontrar", "nadie")
        with self.assertRaisesRegex(CommandError, "'Herramientas/Viento' \\(id 'control'\\) has no IluminacionTemporal"):
            iluminacion_temporal(s, "Encontrar", "control")
        holder(s, "Luces", "IluminacionTemporal")["lista"] = ["puerta", "borrada"]
        with self.assertRaisesRegex(CommandError, "'Herramientas/Luces', field 'IluminacionTemporal.lista\\[1\\]'"):
            iluminacion_temporal(s, "Estatico", "luces")


class WindCommand(unittest.TestCase):
    def test_aplicar_scales_radius_and_strengths_defaults_included(self):
        s = scene()
        find(s, "Racha")["id"] = "racha"
        zone = holder(s, "Racha", "WindZone")
        zone.update({"radius": 10, "windMain": 2, "windTurbulence": 0.5, "windPulseMagnitude": 0.25,
                     "windPulseFrequency": 1, "mode": "Spherical"})
        holder(s, "Viento", "WindZoneController").update({"windZones": ["racha", "brisa"], "valor": 1.5})
        wind_zone_controller(s, "Aplicar", "control")
        self.assertEqual({k: zone[k] for k in zone if k not in ("type", "mode")},
                         {"radius": 15, "windMain": 3, "windTurbulence": 0.75, "windPulseMagnitude": 0.375,
                          "windPulseFrequency": 1.5})
        self.assertEqual(zone["mode"], "Spherical")
        brisa = holder(s, "Brisa", "WindZone")
        self.assertEqual((brisa["radius"], brisa["windMain"]), (30, 1.5))

    def test_a_bad_zone_or_factor_changes_nothing(self):
        for fields, message in [({"windZones": ["brisa", "puerta"]}, "windZones\\[1\\]': 'puerta' is no object with"),
                                ({"windZones": ["brisa"], "valor": "doble"}, "valor': expected a number")]:
            with self.subTest(message=message):
                s = scene()
                holder(s, "Viento", "WindZoneController").update(fields)
                before = copy.deepcopy(s)
                with self.assertRaisesRegex(CommandError, message):
                    wind_zone_controller(s, "Aplicar", "control")
                self.assertEqual(s, before)


class CommandLine(unittest.TestCase):
    def run_tool(self, path, *args):
        return subprocess.run([sys.executable, os.path.join(ROOT, "tools", "authoring", "author_scene.py"), path] +
                              list(args), capture_output=True, text=True)

    def test_writes_the_scene_only_when_every_command_succeeds(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "Escena.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(scene(), f)
            r = self.run_tool(path, "luces", "IluminacionTemporal", "Encontrar", "Estatico")
            self.assertEqual(r.returncode, 0, r.stderr)
            with open(path, encoding="utf-8") as f:
                written = json.load(f)
            self.assertTrue(find(written, "Hoja").get("static"))
            with open(path, encoding="utf-8") as f:
                before = f.read()
            r = self.run_tool(path, "luces", "IluminacionTemporal", "Dinamico", "Apagar")
            self.assertEqual(r.returncode, 1)
            self.assertIn("no command 'Apagar'", r.stderr)
            self.assertIn("nothing was written", r.stderr)
            with open(path, encoding="utf-8") as f:
                self.assertEqual(f.read(), before)

    def test_a_damaged_file_is_named_with_its_line(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "Rota.json")
            with open(path, "w", encoding="utf-8") as f:
                f.write('{"objects": [\n  {"name": "A",}\n]}\n')
            r = self.run_tool(path, "luces", "IluminacionTemporal", "Encontrar")
            self.assertEqual(r.returncode, 1)
            self.assertIn("Rota.json': bad JSON at line 2", r.stderr)
            with open(path, encoding="utf-8") as f:
                self.assertIn('"A",}', f.read())


if __name__ == "__main__":
    unittest.main()
