// The doll's voice: picks a recorded line for what it is doing or what it heard, plays it on the
// doll (with an English subtitle when the texts are in English), and fades the chase music.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/core/TablaDeSubtitulos.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces_Contenido.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class MS_MusicaPersecucion;

class EN_Voces : public engine::Component {
  VG_COMPONENT(EN_Voces, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<EN_Voces>& t);

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::AudioSource> audioEnemigo;
  float tiempoMinimo = 9.0f;
  float tiempoMaximo = 18.0f;
  EN_Voces_Contenido vocesEspañol;
  EN_Voces_Contenido vocesIngles;
  engine::Ref<MS_MusicaPersecucion> musicaPersecucion;
  bool _musicaActivada = false;
  EN_Enemigo::Accion _accion = EN_Enemigo::Accion::Patrullar;
  EN_Enemigo::EventoEspecial _eventoEspecial = EN_Enemigo::EventoEspecial::Nulo;
  std::string subtitl_name;
  std::string lang;
  /// The name of the last clip handed to the player (empty before the first).
  std::string ultimoClip;

  void Actualizar_Accion(EN_Enemigo::Accion accion) { _accion = accion; }
  void Actualizar_AccionNumero(int32_t accion) { _accion = static_cast<EN_Enemigo::Accion>(accion); }
  void Actualizar_EventoEspecial(EN_Enemigo::EventoEspecial evento) { _eventoEspecial = evento; }
  void ReproducirVoz(bool forzarVoz, int32_t probabilidad);
  void MusicaPersecucion(bool activado);
  const EN_Voces_Contenido* ObtenerVoces() const;
  void loadJSON(const std::string& subtitl_file);
  std::vector<std::string> GetText(const std::string& textKey) const { return subtitulos_.GetText(textKey); }
  /// The repeated line, scheduled after each one: not forced, even odds.
  void Invokar_ReproducirVoz() { ReproducirVoz(false, 50); }

  void Update() override;

 private:
  const std::vector<EN_Voces_Grupo>* Grupos(const EN_Voces_Contenido& voces) const;
  TablaDeSubtitulos subtitulos_;
  bool subtitulosCargados_ = false;
  std::set<int> faltantes_;
};
