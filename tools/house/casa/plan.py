"""The house and its grounds, as a plan: storeys, rooms, openings, stairs, railings, and the
places the rest of the builder refers to by name.

House footprint 26 x 18 m (x 0..26, z 0..18), front (the final door) on the south side z = 0.
Ground floor y 0, upper floor y 3.2, basement y -3.2. The fenced grounds wrap the house on the
west, east and north; the front garden beyond the final door is outside the fence.
"""
from .layout import Layout, STOREY

# Door openings are 2.1 m high; the player's capsule is 1.8 m.
DOOR_TOP = 2.1
DOOR_W = 1.0
WINDOW = (0.9, 2.1)
DUCT_TOP = 1.2

STOREYS = {"Sotano": -STOREY, "PlantaBaja": 0.0, "PlantaAlta": STOREY}

# The player starts in the main hall facing north, with the kitchen door 2 m to the east (+x).
START = (15.0, 0.0, 10.5)
START_YAW = 0.0

GROUNDS = (-14.0, -16.0, 40.0, 46.0)      # grass, x0 z0 x1 z1
FENCE = (-12.0, 0.0, 38.0, 44.0)         # fenced yard, joined to the house's front wall at z = 0


def build_plan():
    L = Layout(STOREYS, (0, 0, 26, 18), facade_storeys=["PlantaBaja", "PlantaAlta"])
    B, A, S = "PlantaBaja", "PlantaAlta", "Sotano"
    # ------------------------------------------------------------ ground floor
    L.room("Recibidor", B, (8, 0, 17, 1.8), "suelo_madera", "papel_pared_2", zone="PuertaFinal", light_intensity=0.6)
    L.room("Vestibulo", B, (8, 1.8, 17, 5), "suelo_madera", "papel_pared_2", zone="PuertaFinal")
    L.room("SalaPrincipal", B, (8, 5, 17, 18), "suelo_madera", "papel_pared", zone="SalaPrincipal")
    L.room("Cocina", B, (17, 9, 26, 18), "azulejos_cocina", "azulejos_cocina", zone="Cocina",
           light_color=(0.85, 0.9, 1.0))
    L.room("Comedor", B, (17, 0, 26, 9), "suelo_madera", "papel_pared_2", zone="Comedor")
    L.room("Cine", B, (0, 8, 8, 18), "moqueta", "papel_pared", zone="Cine", light_color=(0.8, 0.25, 0.2),
           light_intensity=0.7)
    L.room("Lavadero", B, (0, 0, 8, 8), "azulejos_cocina", "yeso", zone="Lavadero")
    # ------------------------------------------------------------ upper floor
    L.room("Rellano", A, (8, 5, 17, 18), "suelo_madera", "papel_pared", zone="Rellano")
    L.room("Habitacion1", A, (17, 9, 26, 18), "moqueta", "papel_pared_2", zone="Habitacion1")
    L.room("Dormitorio", A, (17, 0, 26, 9), "moqueta", "papel_pared", zone="Dormitorio")
    L.room("CuartoJuegos", A, (0, 8, 8, 18), "moqueta", "papel_pared_2", zone="CuartoJuegos")
    L.room("Estudio", A, (0, 0, 8, 8), "suelo_madera", "papel_pared", zone="Estudio")
    L.room("Biblioteca", A, (8, 0, 17, 5), "suelo_madera", "papel_pared_2", zone="Biblioteca")
    # ------------------------------------------------------------ basement
    L.room("Sotano", S, (0, 0, 14, 12), "hormigon", "ladrillo", ceiling="hormigon", zone="Sotano",
           light_color=(0.9, 0.75, 0.5), light_intensity=0.7)

    d = DOOR_TOP
    # ground floor doors and arches
    L.opening("PuertaFinal", B, "z", 0, 12.0, 13.2, top=d)
    L.opening("PuertaTejido", B, "z", 1.8, 12.0, 13.2, top=d)
    L.opening("ArcoVestibulo", B, "z", 5, 11.0, 14.0, top=2.6, kind="arch")
    L.opening("PuertaCocina", B, "x", 17, 10.0, 11.0, top=d)
    L.opening("PuertaComedor", B, "x", 17, 6.5, 7.5, top=d)
    L.opening("PuertaCine", B, "x", 8, 14.0, 15.0, top=d)
    L.opening("PuertaLavadero", B, "x", 8, 6.0, 7.0, top=d)
    L.opening("PuertaCocinaComedor", B, "z", 9, 21.0, 22.0, top=d)
    L.opening("PuertaJardin", B, "z", 18, 21.5, 22.5, top=d)
    L.opening("PuertaTrasera", B, "x", 0, 4.0, 5.0, top=d)
    L.opening("SalidaConducto1", B, "x", 8, 16.9, 17.9, top=DUCT_TOP, kind="duct")
    # ground floor windows
    s, t = WINDOW
    for name, axis, c, a0, a1 in [("VentanaCocina", "x", 26, 13, 15), ("VentanaComedorEste", "x", 26, 3, 5),
                                  ("VentanaComedorSur", "z", 0, 20, 22), ("VentanaSala", "z", 18, 11.5, 14),
                                  ("VentanaLavadero", "z", 0, 3, 5), ("VentanaRecibidorOeste", "z", 0, 9, 10.5),
                                  ("VentanaRecibidorEste", "z", 0, 14.7, 16.2), ("VentanaCocinaNorte", "z", 18, 18.5, 20)]:
        L.opening(name, B, axis, c, a0, a1, bottom=s, top=t, kind="window")
    # upper floor
    L.opening("PuertaHabitacion1", A, "x", 17, 12.0, 13.0, top=d)
    L.opening("PuertaDormitorio", A, "x", 17, 6.0, 7.0, top=d)
    L.opening("PuertaCuartoJuegos", A, "x", 8, 15.5, 16.5, top=d)
    L.opening("PuertaEstudio", A, "x", 8, 6.0, 7.0, top=d)
    L.opening("PuertaBiblioteca", A, "z", 5, 13.0, 14.0, top=d)
    L.opening("SalidaConducto2", A, "z", 9, 24.9, 25.9, top=DUCT_TOP, kind="duct")
    for name, axis, c, a0, a1 in [("VentanaHabitacion1Este", "x", 26, 13, 15), ("VentanaHabitacion1Norte", "z", 18, 20, 22),
                                  ("VentanaDormitorioEste", "x", 26, 3, 5), ("VentanaDormitorioSur", "z", 0, 20, 22),
                                  ("VentanaJuegosOeste", "x", 0, 12, 14), ("VentanaJuegosNorte", "z", 18, 3, 5),
                                  ("VentanaEstudioOeste", "x", 0, 3, 5), ("VentanaEstudioSur", "z", 0, 3, 5),
                                  ("VentanaBiblioteca", "z", 0, 11, 14), ("VentanaRellano", "z", 18, 12, 14)]:
        L.opening(name, A, axis, c, a0, a1, bottom=s, top=t, kind="window")
    # basement: a high window under the front garden, looking into a light well
    L.opening("VentanaSotano", S, "z", 0, 9.5, 11.0, bottom=1.9, top=2.6, kind="window")

    # ------------------------------------------------------------ stairs
    L.stair("EscaleraPrincipal", 0.0, STOREY, 8.1, 9.0, "+z", 1.3, 16)
    L.railing("BarandillaEscaleraLado", A, (9.4, 9.0, 9.5, 13.48))
    L.railing("BarandillaEscaleraFondo", A, (8.1, 8.9, 9.5, 9.0))
    L.stair("EscaleraSotano", -STOREY, STOREY, 6.5, 0.1, "-x", 1.3, 16)
    L.railing("BarandillaSotanoLado", B, (2.0, 1.4, 6.6, 1.5))
    L.railing("BarandillaSotanoFondo", B, (6.5, 0.1, 6.6, 1.4))
    return L


# Where the walk test and the screenshots go: one point in each zone of the night.
ZONES = {
    "SalaPrincipal": (12.5, 0.0, 11.0),
    "Cocina": (19.2, 0.0, 14.5),
    "Sotano": (9.0, -3.2, 6.0),
    "Cine": (4.0, 0.0, 14.6),
    "Habitacion1": (21.0, 3.2, 13.0),
    "PuertaFinal": (12.6, 0.0, 3.2),
    "Cobertizo": (-6.0, 0.0, 32.5),
    "Tumba": (8.0, 0.0, 33.5),
    "Bunker": (31.5, 0.0, 29.5),
}
