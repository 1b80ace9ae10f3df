/*
 * Gathers the scene's clips, clip lists and music players under registered names and makes the
 * bank reachable through the static `sonidos`, set in Awake. It plays nothing itself: other code
 * can read a clip or a player straight from its fields, or pass a list to Aleatorio to get a
 * random clip. Code that runs before Awake finds the static empty or still referring to an earlier
 * bank.
 */
#include "game/presentation/Sonidos.h"

#include "game/core/ST_Utilidades.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistration.h"

void Sonidos::Reflect(engine::TypeBuilder<Sonidos>& t) {
  // Each entry repeats its member's name letter for letter, ñ included. A clip added to the class
  // needs a line here too, or it can't be reached through reflection.
  t.Field("puerta_abriendose", &Sonidos::puerta_abriendose)
      .Field("puerta_cerrandose", &Sonidos::puerta_cerrandose)
      .Field("cajon_abriendose", &Sonidos::cajon_abriendose)
      .Field("metal_1", &Sonidos::metal_1)
      .Field("metal_2", &Sonidos::metal_2)
      .Field("suspenso_1", &Sonidos::suspenso_1)
      .Field("voces_1", &Sonidos::voces_1)
      .Field("agarrarObjeto_1", &Sonidos::agarrarObjeto_1)
      .Field("baulAbriendose", &Sonidos::baulAbriendose)
      .Field("colocarObjeto", &Sonidos::colocarObjeto)
      .Field("abrirCajaFuerte", &Sonidos::abrirCajaFuerte)
      .Field("autoDeJuguete", &Sonidos::autoDeJuguete)
      .Field("maquina_comenzar", &Sonidos::maquina_comenzar)
      .Field("maquina_ganaste", &Sonidos::maquina_ganaste)
      .Field("maquina_ingresar_moneda", &Sonidos::maquina_ingresar_moneda)
      .Field("maquina_loop_mover", &Sonidos::maquina_loop_mover)
      .Field("maquina_musica", &Sonidos::maquina_musica)
      .Field("marcador_girar", &Sonidos::marcador_girar)
      .Field("puerta_cerrada", &Sonidos::puerta_cerrada)
      .Field("puerta_metal_abrir", &Sonidos::puerta_metal_abrir)
      .Field("expulsar_muñeco", &Sonidos::expulsar_muñeco)
      .Field("escopeta_disparo", &Sonidos::escopeta_disparo)
      .Field("escopeta_recarga", &Sonidos::escopeta_recarga)
      .Field("escopeta_vacia", &Sonidos::escopeta_vacia)
      .Field("abrir_puerta_pequeña_1", &Sonidos::abrir_puerta_pequeña_1)
      .Field("acuchillar", &Sonidos::acuchillar)
      .Field("cuerpo_golpeando_suelo", &Sonidos::cuerpo_golpeando_suelo)
      .Field("bajar_palanca", &Sonidos::bajar_palanca)
      .Field("cerrar_compuerta", &Sonidos::cerrar_compuerta)
      .Field("estas_muerto", &Sonidos::estas_muerto)
      .Field("puerta_abriendose_y_rechinando", &Sonidos::puerta_abriendose_y_rechinando)
      .Field("puerta_cerrandose_2", &Sonidos::puerta_cerrandose_2)
      .Field("razguñada", &Sonidos::razguñada)
      .Field("ronroneo", &Sonidos::ronroneo)
      .Field("gato_atacar", &Sonidos::gato_atacar)
      .Field("maullido", &Sonidos::maullido)
      .Field("piso_cruje", &Sonidos::piso_cruje)
      .Field("caida_botella", &Sonidos::caida_botella)
      .Field("caida_metal", &Sonidos::caida_metal)
      .Field("audios_casete", &Sonidos::audios_casete)
      .Field("musicaAmbiente", &Sonidos::musicaAmbiente)
      .Field("musicaPersecucion", &Sonidos::musicaPersecucion)
      .Field("sonidoAmbiente", &Sonidos::sonidoAmbiente)
      .Field("sonidoFinal", &Sonidos::sonidoFinal)
      .Field("vocesAmbiente", &Sonidos::vocesAmbiente);
}
VG_REGISTER_COMPONENT(Sonidos);

void Sonidos::Awake() { sonidos = this; }

engine::AudioClipPtr Sonidos::Aleatorio(const std::vector<engine::AudioClipPtr>& lista) const {
  // Caught here so the log can name the bank's object; the caller still gets null and must be
  // ready for it.
  if (lista.empty()) {
    engine::Log::Error("Sonidos on '" + gameObject()->Path() + "': a clip list to pick from is empty");
    return nullptr;
  }
  // An entry left unset can also be picked and comes back as null, this time with nothing logged.
  // No pick is remembered here, so the same clip may come twice in a row.
  return ST_Utilidades::Random(lista).value_or(nullptr);
}
