"""What the whole scene shares: the scene state, the scene loader and its loading screen, the
sound bank and the positional pool, the black overlay, the mixers, fog and ambient light."""
from ..scene import layer_mask, obj, NAV_LAYERS
from ..ui import canvas, full_rect, image, label, rect

# Clips of the bank named as the sound generator writes them; the modules of the ducts, the gun,
# the cats and the tapes add their own.
CLIPS = ["puerta_abriendose", "puerta_cerrandose", "metal_1", "metal_2", "suspenso_1", "puerta_cerrada",
         "puerta_abriendose_y_rechinando", "puerta_metal_abrir", "cajon_abriendose", "agarrarObjeto_1",
         # the puzzles' and the way out's
         "voces_1", "baulAbriendose", "colocarObjeto", "abrirCajaFuerte", "maquina_comenzar", "maquina_ganaste",
         "maquina_ingresar_moneda", "maquina_loop_mover", "expulsar_muñeco", "bajar_palanca", "estas_muerto",
         "marcador_girar", "maquina_musica", "autoDeJuguete",
         # the catch and the opening's door
         "acuchillar", "cuerpo_golpeando_suelo", "puerta_cerrandose_2"]
CLIP_LISTS = {"piso_cruje": ["piso_cruje_%d" % i for i in range(1, 5)],
              "caida_botella": ["caida_botella_%d" % i for i in range(1, 4)],
              "caida_metal": ["caida_metal_%d" % i for i in range(1, 4)]}


def settings():
    return {
        "render": {"ambientColor": [0.085, 0.09, 0.12], "fog": True, "fogMode": "Linear",
                   "fogColor": [0.03, 0.035, 0.06], "fogStart": 6, "fogEnd": 34},
        "navigation": {"agentRadius": 0.3, "agentHeight": 1.6, "agentClimb": 0.35, "agentMaxSlope": 45,
                       "layerMask": layer_mask(NAV_LAYERS)},
    }


def loading_screen(scene):
    barra_relleno = image("Relleno", full_rect(), (0.75, 0.1, 0.08, 1),
                          extra=[])
    barra_relleno["components"][1].update({"fillMethod": "Horizontal", "fillAmount": 0})
    scene.ref(barra_relleno)
    barra = image("Barra", rect(size=(600, 18), pos=(0, -20)), (0.2, 0.05, 0.05, 1),
                  extra=[{"type": "ProgressBar", "fillImage": barra_relleno["id"]}], children=[barra_relleno])
    scene.ref(barra)
    texto = label("Cargando", "Cargando...", 36, (0.85, 0.8, 0.75, 1), r=rect(size=(600, 60), pos=(0, 40)))
    scene.ref(texto)
    pantalla = canvas("PantallaCarga", sort_order=100, active=False,
                      children=[image("Fondo", full_rect(), (0, 0, 0, 1)), texto, barra])
    scene.ref(pantalla)
    return pantalla, barra, texto


def build(scene, plan):
    scene.settings = settings()
    pantalla, barra, texto = loading_screen(scene)
    cargador = obj("CargadorEscena", components=[{"type": "ES_EscenaCargando", "barraCargando": barra["id"],
                                                  "contenedor": pantalla["id"], "cargando": texto["id"],
                                                  "cargarAlIniciar": False, "escenaCargar": ""}])
    scene.claim("CargadorEscena", "the scene loader")
    estado = obj("EstadoEscena", components=[{"type": "ES_EstadoEscena", "audioGlobal": "Juego/Efectos"}])
    scene.claim("EstadoEscena", "the scene state")

    def source(name, clip=None, loop=False, volume=1.0, group="Juego/Efectos", play=False, spatial=0.0):
        s = {"type": "AudioSource", "volume": volume, "loop": loop, "spatialBlend": spatial,
             "outputAudioMixerGroup": group}
        if clip:
            s["clip"] = clip
        s["playOnAwake"] = play
        o = obj(name, components=[s])
        scene.ref(o)
        return o

    ambiente = source("MusicaAmbiente", "generated/ambiente_1", loop=True, volume=0.35, group="Juego/Ambiente", play=True)
    persecucion = source("MusicaPersecucion", "generated/persecucion_1", loop=True, volume=0.0, group="Juego/Musica",
                         play=True)
    sonido_amb = source("SonidoAmbiente", "generated/ambiente_2", loop=True, volume=0.2, group="Juego/Ambiente")
    final = source("SonidoFinal", "generated/suspenso_2", volume=0.8)
    # Whispers that loop unheard; waking after a catch raises them a moment and fades them out.
    voces = source("VocesAmbiente", "generated/voces_ambiente", loop=True, volume=0.0, group="Juego/Voces", play=True)
    banco = {"type": "Sonidos", "musicaAmbiente": ambiente["id"], "musicaPersecucion": persecucion["id"],
             "sonidoAmbiente": sonido_amb["id"], "sonidoFinal": final["id"], "vocesAmbiente": voces["id"]}
    for c in CLIPS:
        banco[c] = "generated/" + c
    for field, clips in CLIP_LISTS.items():
        banco[field] = ["generated/" + c for c in clips]
    sonidos = obj("Sonidos", components=[banco], children=[ambiente, persecucion, sonido_amb, final, voces])
    scene.claim("Sonidos", "the sound bank")
    pool = obj("SonidosPosicionales", components=[{"type": "ST_Audio"}])

    fondo = image("FondoNegro", full_rect(), (0, 0, 0, 0), raycast=False)
    scene.ref(fondo)
    hora = label("HoraActual", "", 40, (0.925, 0.925, 0.925, 0.925), r=rect((0.5, 1), size=(400, 60), pos=(0, -60)))
    scene.ref(hora)
    # The game opens on a second of black, over everything but the loading screen.
    apertura = image("FondoApertura", full_rect(), (0, 0, 0, 1), raycast=False)
    apertura["components"][1]["enabled"] = False
    scene.ref(apertura)
    overlay = canvas("CanvasDinamico", sort_order=50, children=[fondo, hora, apertura])
    overlay["components"].append({"type": "UI_Canvas_Dinamico", "fondoNegro": fondo["id"], "horaActual": hora["id"]})
    overlay["components"].append({"type": "UI_Iniciar_Escena_Juego", "fondoNegro": apertura["id"]})
    scene.claim("CanvasDinamico", "the black overlay")

    scene.add("Escena", estado, cargador, sonidos, pool)
    scene.add_root(overlay)
    scene.add_root(pantalla)
