#!/usr/bin/env python3
"""The house builder refuses a faulty layout, naming the faulty item, and writes nothing."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "house"))

import build_house  # noqa: E402
from casa import plan as P  # noqa: E402
from casa.layout import Layout  # noqa: E402
from casa.modules import MODULES, hiding  # noqa: E402
from casa.scene import LayoutError, point  # noqa: E402


class Extra:
    """A module added after the house's own, doing whatever the case needs."""

    def __init__(self, fn):
        self.build = fn


def refusal(modules=None, plan=None):
    try:
        build_house.build(modules=modules, plan=plan)
    except LayoutError as e:
        return str(e)
    return None


class Refusals(unittest.TestCase):
    def test_the_house_as_committed_is_accepted(self):
        self.assertIsNone(refusal())

    def test_overlapping_rooms_and_openings(self):
        L = Layout({"PB": 0.0}, (0, 0, 10, 10), facade_storeys=[])
        L.room("Norte", "PB", (0, 5, 10, 10), "a", "b")
        L.room("Sur", "PB", (0, 0, 10, 5.5), "a", "b")
        self.assertRegex(refusal(plan=L), r"rooms 'Norte' .* and 'Sur' .* overlap on storey 'PB'")
        L = Layout({"PB": 0.0}, (0, 0, 10, 10), facade_storeys=[])
        L.room("Sala", "PB", (0, 0, 10, 10), "a", "b")
        L.opening("Puerta1", "PB", "x", 0, 2, 3)
        L.opening("Puerta2", "PB", "x", 0, 2.5, 3.5)
        self.assertRegex(refusal(plan=L), "openings 'Puerta1' and 'Puerta2' overlap")
        L = Layout({"PB": 0.0}, (0, 0, 10, 10), facade_storeys=[])
        L.room("Sala", "PB", (0, 0, 10, 10), "a", "b")
        L.opening("Perdida", "PB", "x", 4, 2, 3)
        self.assertRegex(refusal(plan=L), "opening 'Perdida' lies on no wall")

    def test_a_spot_or_route_point_off_the_walkable_surface(self):
        cases = [
            # in the hall's north wall
            (lambda s, p: s.add("Posiciones", s.spot("PosicionEnLaPared", "ParaTirar", (12.5, 0.0, 17.95), open_air=True)),
             r"spot 'PosicionEnLaPared' .* off the walkable surface"),
            # in mid-air over the lawn, two metres up
            (lambda s, p: s.route("zonaAerea", [("P%d" % i, (-5.0 + i, 2.0, 10.0)) for i in range(6)]),
             r"route point 'zonaAerea/P0' .* off the walkable surface: there is no floor under it"),
            # inside the main hall's sofa
            (lambda s, p: s.route("zonaSofa", [("Sofa", (12.5, 0.0, 16.9))] + [("P%d" % i, (10.0 + i, 0.0, 11.0)) for i in range(5)]),
             r"route point 'zonaSofa/Sofa' .* 'Sofa' stands within 0.3 m"),
        ]
        for add, message in cases:
            with self.subTest(message=message):
                self.assertRegex(refusal(MODULES + [Extra(add)]), message)

    def test_a_route_set_with_fewer_than_five_points(self):
        add = lambda s, p: s.route("zonaCorta", [("P%d" % i, (10.0 + i, 0.0, 11.0)) for i in range(4)])
        self.assertRegex(refusal(MODULES + [Extra(add)]), "route set 'zonaCorta' has 4 points; it needs at least 5")

    def test_a_hidden_spot_must_be_named_by_exactly_one_door_or_drawer(self):
        def unnamed(s, p):
            s.add("Posiciones", s.spot("PosicionSuelta", "TamañoPequeño", (12.5, 0.0, 11.0)))

        def named_twice(s, p):
            s.contains("CajonSala2", "PosicionPequeña01")
        self.assertRegex(refusal(MODULES + [Extra(unnamed)]), r"spot 'PosicionSuelta' \(TamañoPequeño\) is named by no door or drawer")
        self.assertRegex(refusal(MODULES + [Extra(named_twice)]),
                         r"spot 'PosicionPequeña01' is named by 2 containers \(.*CajonSala2.*\)")
        stray = lambda s, p: s.contains("CajonFantasma", "PosicionQueNoEsta")
        self.assertRegex(refusal(MODULES + [Extra(stray)]), "'CajonFantasma' names the spot 'PosicionQueNoEsta', which does not exist")

    def test_a_locked_door_needs_a_key_that_is_a_pickup_and_a_spot_one_container(self):
        def door(s, name):
            return next(c for c in s.doors[name]["components"] if c["type"] == "IT_Puerta")

        def locked_without_key(s, p):
            door(s, "PuertaCocina")["cerradaConLlave"] = True

        def key_of_nothing(s, p):
            door(s, "PuertaCocina")["llave"] = "muneco"

        def revealed_twice(s, p):
            door(s, "PuertaCocina")["posicion"] = next(
                c for c in s.drawers["CajonSala1"][0]["components"] if c["type"] == "IT_Cajon")["posicion"]
        self.assertRegex(refusal(MODULES + [Extra(locked_without_key)]), r"door '.*PuertaCocina' is locked but names no key")
        self.assertRegex(refusal(MODULES + [Extra(key_of_nothing)]),
                         r"door '.*PuertaCocina' names the key 'muneco', which is no pickup of the scene")
        self.assertRegex(refusal(MODULES + [Extra(revealed_twice)]),
                         r"spot '\w+' is revealed by 2 doors or drawers \(.*(CajonSala1|PuertaCocina).*(CajonSala1|PuertaCocina)")

    def test_a_name_used_twice(self):
        self.assertRegex(refusal(MODULES + [hiding]), "the name 'Escondite1' is used twice")
        twice = lambda s, p: s.add("Posiciones", s.spot("PosicionBateria1", "Bateria", (-8.0, 0.0, 21.0), open_air=True))
        self.assertRegex(refusal(MODULES + [Extra(twice)]), "the name 'PosicionBateria1' is used twice")

    def test_a_refused_layout_writes_nothing_and_check_finds_a_stale_scene(self):
        with tempfile.TemporaryDirectory() as d:
            out = os.path.join(d, "EscenaJuego.json")
            self.assertEqual(build_house.main(["--out", out]), 0)
            with open(out, encoding="utf-8") as f:
                good = f.read()
            self.assertEqual(build_house.main(["--check", "--out", out]), 0)
            with open(out, "w", encoding="utf-8") as f:
                f.write(good.replace('"Cocina"', '"Cocinas"', 1))
            self.assertEqual(build_house.main(["--check", "--out", out]), 1)
            saved = list(MODULES)
            MODULES.append(Extra(lambda s, p: s.route("zonaCorta", [])))
            try:
                os.remove(out)
                self.assertEqual(build_house.main(["--out", out]), 1)
                self.assertFalse(os.path.exists(out))
            finally:
                MODULES[:] = saved


if __name__ == "__main__":
    unittest.main()
