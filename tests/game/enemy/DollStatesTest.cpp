// The doll on the real house: its difficulty table measured from its agent's movement, its first
// patrol, its routes, sight, noises, doors and catches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DollHouse.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/IN_IPuerta.h"
#include "game/enemy/ZC_ZonaCrujido.h"
#include "game/interaction/IT_Puerta.h"
#include "platform/core/Time.h"
#include "support/LogCapture.h"
#include "support/RunUntil.h"

namespace {

struct Tabla {
  ES_EstadoJuego::Dificultad d;
  float patrulla, persecucion, alerta, abrir;
};

float Horizontal(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

// Speeds are the fastest steady pace over half-second windows, so braking at a point, turning
// at corners and the stairs' slope do not count.
TEST_F(DollHouse, PatrolChaseAndAlertFollowTheDifficultyTable) {
  const std::vector<Tabla> casos = {{D::Facil, 1.2f, 1.5f, 6.0f, 1.1f},
                                    {D::Normal, 1.45f, 1.7f, 5.5f, 0.9f},
                                    {D::Dificil, 1.55f, 1.8f, 5.0f, 0.8f},
                                    {D::Extremo, 1.7f, 2.0f, 4.5f, 0.65f},
                                    {D::Fantasma, 1.7f, 2.0f, 4.5f, 0.65f}};
  for (const Tabla& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.d));
    Load(c.d);
    EXPECT_FLOAT_EQ(doll_->tiempo_Abrir_Puertas, c.abrir);
    doll_->ComenzarAPatrullar();
    auto ritmo = [&](float segundos, Estados mientras) {
      float mejor = 0;
      std::vector<engine::Vec3> huella;
      for (int f = 0; f < static_cast<int>(segundos * 60); ++f) {
        engine().Step(1.0f / 60);
        if (doll_->estadoActual != mientras) {
          huella.clear();
          continue;
        }
        huella.push_back(DollAt());
        if (huella.size() > 30) mejor = std::max(mejor, Horizontal(huella.back(), huella[huella.size() - 31]) * 2.0f);
      }
      return mejor;
    };
    EXPECT_NEAR(ritmo(12, Estados::Patrulla), c.patrulla, 0.03f);
    // Alert: from the frame it starts looking around to the frame it walks on.
    ASSERT_TRUE(test::RunUntil(engine(), 20, [&] { return doll_->estadoActual == Estados::Patrulla; }));
    ASSERT_TRUE(test::RunUntil(engine(), 120, [&] { return doll_->estadoActual == Estados::Alerta; }));
    const double desde = engine::Time::time();
    ASSERT_TRUE(test::RunUntil(engine(), 20, [&] { return doll_->estadoActual == Estados::Patrulla; }));
    EXPECT_NEAR(engine::Time::time() - desde, c.alerta, 1.5 / 60);
    // A noise far across the house sends it running there: the basement, or the upper floor when
    // the patrol happened to end in the basement.
    const engine::Vec3 sotano{6.0f, -3.2f, 6.0f}, plantaAlta{15.5f, 3.2f, 6.0f};
    doll_->Ruido(glm::distance(DollAt(), sotano) > 10.0f ? sotano : plantaAlta, EN_Enemigo::EventoEspecial::Nulo);
    EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
    EXPECT_NEAR(ritmo(6, Estados::Persecucion), c.persecucion, 0.03f);
  }
}

// The damaged garden door opens, and the sarcophagus, the shed key and the cat beds appear, only
// at the two hardest difficulties.
TEST_F(DollHouse, TheHardestDifficultiesOpenTheDamagedDoorAndBringTheExtras) {
  for (D d : {D::Facil, D::Normal, D::Dificil, D::Extremo, D::Fantasma}) {
    SCOPED_TRACE(static_cast<int>(d));
    Load(d);
    const bool extra = d == D::Extremo || d == D::Fantasma;
    engine::GameObject* door = doll_->puertaMalograda.Get();
    ASSERT_NE(door, nullptr) << "the scene names no damaged door";
    ASSERT_NE(door->GetComponent<IT_Puerta>(), nullptr);
    EXPECT_EQ(door->GetComponent<IT_Puerta>()->bloqueada, !extra);
    for (const auto* ref : {&doll_->sarcofago, &doll_->llaveCobertizo, &doll_->CamaGato1, &doll_->CamaGato2}) {
      ASSERT_NE(ref->Get(), nullptr);
      EXPECT_EQ(ref->Get()->activeSelf(), extra) << ref->Get()->name;
    }
  }
}

TEST_F(DollHouse, StandsTwentySecondsThenPatrolsButAtOnceAtFantasma) {
  Load(D::Normal);
  const engine::Vec3 inicio = DollAt();
  Run(19.8f);
  EXPECT_EQ(doll_->NombreEstado(), "Quieto");
  EXPECT_LT(Horizontal(DollAt(), inicio), 0.01f);
  Run(0.4f);
  EXPECT_EQ(doll_->NombreEstado(), "Patrulla");
  Run(2);
  EXPECT_GT(Horizontal(DollAt(), inicio), 0.5f);

  Load(D::Fantasma);
  EXPECT_EQ(doll_->NombreEstado(), "Patrulla");
}

TEST_F(DollHouse, FarRoutePointsServeOnlyTheExtremeSettings) {
  for (D d : {D::Facil, D::Normal, D::Dificil, D::Extremo, D::Fantasma}) {
    Load(d);
    EN_Recorrido& r = *doll_->recorrido;
    std::vector<int> veces(r.puntosSeleccionados.size(), 0);
    for (int i = 0; i < 600; ++i) {
      engine::GameObject* p = r.ObtenerObjetoPunto();
      for (size_t k = 0; k < veces.size(); ++k)
        if (r.puntosSeleccionados[k].Get() == p) ++veces[k];
    }
    const bool todos = d == D::Extremo || d == D::Fantasma;
    const size_t n = veces.size();
    ASSERT_GE(n, 5u);
    for (size_t k = 0; k < n; ++k) {
      if (k + 2 < n || todos) EXPECT_GT(veces[k], 0) << "point " << k << " at " << static_cast<int>(d);
      else EXPECT_EQ(veces[k], 0) << "far point " << k << " chosen at " << static_cast<int>(d);
    }
  }
}

TEST_F(DollHouse, SeesThePlayerInFrontButNotThroughAWallOrBehindIt) {
  struct Caso {
    const char* donde;
    const char* teleport;
    bool visto;
  };
  // The doll stands in the dining room at (21.5, 0, 7.6) looking towards -z.
  const std::vector<Caso> casos = {{"in front, in the open", "teleport 21.5 0 4.6 0", true},
                                   {"behind the wall to the hall", "teleport 15 0 7.6 90", false},
                                   {"close behind it", "teleport 21.5 0 9.4 180", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.donde);
    Load(D::Normal, true);
    doll_->vision->gradosDeVision = 60;  // a narrower cone, so "behind" is well outside it
    Line(c.teleport);
    // The moved body reaches the physics world at the step after the move; the doll's sight
    // answers in the frame after that.
    Line("frames 2");
    EXPECT_EQ(doll_->vision->JugadorEnVista, c.visto);
    EXPECT_EQ(doll_->estadoActual == Estados::Persecucion && doll_->PersiguiendoAlJugador(), c.visto);
  }
}

TEST_F(DollHouse, SearchesWhereThePlayerWasLastSeen) {
  Load(D::Normal, true);
  Line("teleport 21.5 0 4.6 0");
  Line("frames 2");
  ASSERT_TRUE(doll_->PersiguiendoAlJugador());
  // The player vanishes behind the hall's wall; the doll runs to where it lost them, the
  // player's place at the frame they went out of sight.
  Line("teleport 15 0 7.6 90");
  const engine::Vec3 perdido(15.0f, 0.0f, 7.6f);
  Line("frames 2");
  ASSERT_TRUE(doll_->vision->ObjetivoPerdido.has_value());
  EXPECT_LT(Horizontal(*doll_->vision->ObjetivoPerdido, perdido), 0.2f);
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  EXPECT_FALSE(doll_->ObjetivoConstante.has_value());
  // Hidden there (in a wardrobe, say), the player is not found again on the way.
  doll_->jugador->Escondido = true;
  ASSERT_TRUE(test::RunUntil(engine(), 10, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), perdido), 1.0f);
  EXPECT_FALSE(doll_->vision->JugadorPerdido);
}

TEST_F(DollHouse, NoisesAndCreakingFloorsBringItToTheSpot) {
  Load(D::Dificil);
  const engine::Vec3 ruido(12.5f, 0.0f, 11.0f);
  doll_->Ruido(ruido, EN_Enemigo::EventoEspecial::Nulo);
  EXPECT_EQ(doll_->estadoActual, Estados::Persecucion);
  ASSERT_TRUE(test::RunUntil(engine(), 30, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), ruido), 1.0f);

  // The player steps on a creaking board of the kitchen: half a second later the doll hears it.
  engine::GameObject* zona = engine::GameObject::Find("Enemigo/ZonasDeCrujido/CrujidoCocina");
  ASSERT_NE(zona, nullptr);
  EXPECT_TRUE(zona->activeInHierarchy());
  Run(3.5f);
  const engine::Vec3 z = zona->transform().position();
  Line("teleport " + std::to_string(z.x) + " 0 " + std::to_string(z.z) + " 0");
  const double paso = engine::Time::time();
  ASSERT_TRUE(test::RunUntil(engine(), 2, [&] { return doll_->estadoActual == Estados::Persecucion; }));
  // The body reaches the volume at the next physics step, a frame or two after the move.
  EXPECT_NEAR(engine::Time::time() - paso, ZC_ZonaCrujido::retraso, 2.5 / 60);
  ASSERT_TRUE(test::RunUntil(engine(), 30, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), z), 1.0f);

  // Below Dificil the boards are switched off: the same step makes no noise.
  Load(D::Normal);
  EXPECT_FALSE(engine::GameObject::Find("Enemigo/ZonasDeCrujido")->activeInHierarchy());
  Run(3.5f);
  Line("teleport " + std::to_string(z.x) + " 0 " + std::to_string(z.z) + " 0");
  Run(2);
  EXPECT_EQ(doll_->NombreEstado(), "Quieto");
}

TEST_F(DollHouse, AnUnreachableRoutePointIsSkippedByName) {
  Load(D::Extremo);
  EN_Recorrido& r = *doll_->recorrido;
  // Lift every point but one onto the roof, where no path goes.
  for (size_t k = 1; k < r.puntosSeleccionados.size(); ++k)
    r.puntosSeleccionados[k]->transform().SetPosition({12.0f, 9.0f, 9.0f});
  test::LogCapture log;
  // The patrol picks its next point at random, so it may go straight to the reachable one: it
  // patrols again until it has met a lifted one, and always ends at the reachable point.
  auto saltado = [&] {
    for (size_t k = 1; k < r.puntosSeleccionados.size(); ++k)
      if (log.HasError("cannot reach route point '" + r.puntosSeleccionados[k]->Path() + "'")) return true;
    return false;
  };
  for (int vuelta = 0; vuelta < 4 && !saltado(); ++vuelta) {
    doll_->ContinuarPatrullando();
    ASSERT_TRUE(test::RunUntil(engine(), 60, [&] { return doll_->estadoActual == Estados::Alerta; }));
    EXPECT_LT(Horizontal(DollAt(), r.puntosSeleccionados[0]->transform().position()), 1.0f);
  }
  EXPECT_TRUE(saltado());
}

namespace {
/// A door that only counts: the doll's side of the door's contract.
struct PuertaDePrueba : IN_IPuerta {
  bool abierta = false, conLlave = false, bloqueada = false;
  int abrir = 0;
  bool Consultar_Abierta() const override { return abierta; }
  bool Consultar_CerradaConLlave() const override { return conLlave; }
  void Abrir_Desde_Enemigo() override {
    ++abrir;
    abierta = true;
  }
  void Asignar_Bloqueada(bool b) override { bloqueada = b; }
};
}  // namespace

TEST_F(DollHouse, AClosedDoorOpensAfterTheDoorTime) {
  for (D d : {D::Facil, D::Extremo}) {
    Load(d);
    doll_->ComenzarAPatrullar();
    Run(1);
    PuertaDePrueba abierta, conLlave, cerrada;
    abierta.abierta = true;
    conLlave.conLlave = true;
    doll_->Informar_AbrirPuerta(&abierta);
    EXPECT_FALSE(doll_->AbriendoPuerta());
    doll_->Informar_AbrirPuerta(&conLlave);
    EXPECT_FALSE(doll_->AbriendoPuerta());
    doll_->Informar_AbrirPuerta(&cerrada);
    ASSERT_TRUE(doll_->AbriendoPuerta());
    doll_->Informar_AbrirPuerta(&abierta);  // dropped while busy
    const double desde = engine::Time::time();
    ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return cerrada.abrir > 0; }));
    EXPECT_NEAR(engine::Time::time() - desde, doll_->tiempo_Abrir_Puertas, 1.5 / 60);
    ASSERT_TRUE(test::RunUntil(engine(), 1, [&] { return !doll_->AbriendoPuerta(); }));
    EXPECT_EQ(cerrada.abrir, 1);
    EXPECT_EQ(conLlave.abrir, 0);
  }
}

TEST_F(DollHouse, CatchesANearPlayerOnceButNeverAtFantasma) {
  Load(D::Normal, true);
  ES_EstadoEscena* escena = ES_EstadoEscena::estadoEscena.Get();
  ASSERT_NE(escena, nullptr);
  const int antes = escena->vidas;
  // The player holds a bottle when caught: it ends up on the floor.
  Run(3.5f);
  const std::string botella = "Objetos/ParaTirar/Botella7";
  engine::GameObject* objeto = engine::GameObject::Find(botella);
  ASSERT_NE(objeto, nullptr);
  doll_->jugador->Escondido = true;
  objeto->transform().SetPosition({24.0f, 0.0f, 6.6f});
  Line("teleport 24.0 0 5.3 0");
  Line("look-at " + botella);
  Line("frames 3");
  Line("action Recoger");
  Line("frames 2");
  Line("expect-held **/Botella7");
  doll_->jugador->Escondido = false;
  Line("teleport 21.5 0 6.8 0");
  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return doll_->_atacando; }));
  Line("frames 2");
  Line("expect-held none");
  EXPECT_TRUE(objeto->activeInHierarchy());
  EXPECT_EQ(objeto->transform().parent(), nullptr);
  ASSERT_TRUE(test::RunUntil(engine(), 5, [&] { return !doll_->_atacando; }));
  EXPECT_EQ(doll_->_capturas, 1);
  EXPECT_EQ(escena->vidas, antes + 1);
  EXPECT_LT(Horizontal(DollAt(), doll_->_posicionLuegoDeMatarAlJugador), 0.3f);
  // Put back, it waits a second and then eight more before it patrols again.
  const double puesto = engine::Time::time();
  ASSERT_TRUE(test::RunUntil(engine(), 12, [&] { return doll_->NombreEstado() == "Patrulla"; }));
  EXPECT_NEAR(engine::Time::time() - puesto, 9.0, 2.5 / 60);

  Load(D::Fantasma, true);
  Line("teleport 21.5 0 6.8 0");
  Run(8);
  EXPECT_EQ(doll_->_capturas, 0);
  EXPECT_FALSE(doll_->vision->JugadorEnVista);
}

TEST_F(DollHouse, TheSameSeedWalksTheSamePath) {
  auto camino = [&] {
    Load(D::Extremo, false, 42);
    std::vector<engine::Vec3> c;
    for (int i = 0; i < 60; ++i) {
      Run(1);
      c.push_back(DollAt());
    }
    return c;
  };
  const std::vector<engine::Vec3> a = camino(), b = camino();
  EXPECT_GT(Horizontal(a.front(), a.back()) + Horizontal(a[30], a.front()), 1.0f);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "second " << i;
}

// The player seen in the dining room slips into the hall behind its closed door: the doll runs
// to where it lost them, stops at the door for its door time, opens it and searches there.
TEST_F(DollHouse, APlayerHiddenBehindAClosedDoorIsSearchedForWhereLastSeen) {
  Load(D::Normal, true);
  engine::GameObject* objeto = engine::GameObject::Find("Puertas/PlantaBaja/MarcoPuertaComedor/PuertaComedor");
  ASSERT_NE(objeto, nullptr);
  IT_Puerta* puerta = objeto->GetComponent<IT_Puerta>();
  ASSERT_NE(puerta, nullptr);
  // The house's doors start open; this one is shut first, as a player would shut it.
  ASSERT_TRUE(puerta->_abierta);
  puerta->Interaccionar(IT_Interactivo::Acciones::Recoger, false);
  Run(1.5f);
  ASSERT_FALSE(puerta->_abierta);
  Line("teleport 21.5 0 4.6 0");
  Line("frames 2");
  ASSERT_TRUE(doll_->PersiguiendoAlJugador());
  Line("teleport 15.4 0 6.5 90");
  Line("frames 2");
  ASSERT_TRUE(doll_->vision->ObjetivoPerdido.has_value());
  const engine::Vec3 perdido = *doll_->vision->ObjetivoPerdido;
  EXPECT_LT(Horizontal(perdido, {15.4f, 0.0f, 6.5f}), 0.2f);
  doll_->jugador->Escondido = true;  // crouched in the dark behind the door
  ASSERT_TRUE(test::RunUntil(engine(), 10, [&] { return doll_->AbriendoPuerta(); }));
  const double llego = engine::Time::time();
  ASSERT_TRUE(test::RunUntil(engine(), 3, [&] { return puerta->_abierta; }));
  EXPECT_NEAR(engine::Time::time() - llego, doll_->tiempo_Abrir_Puertas, 1.5 / 60);
  ASSERT_TRUE(test::RunUntil(engine(), 15, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), perdido), 1.0f);
}

// A bottle the player picks up and throws across the hall: where it lands, the doll comes.
TEST_F(DollHouse, AThrownBottleBringsItToWhereTheBottleLanded) {
  Load(D::Normal);
  const std::string botella = "Objetos/ParaTirar/Botella7";
  engine::GameObject* objeto = engine::GameObject::Find(botella);
  ASSERT_NE(objeto, nullptr);
  Run(3.5f);  // the opening hands over the controls
  // Wherever the night scattered it, the bottle is set down on the hall's floor by the player.
  objeto->transform().SetPosition({12.5f, 0.0f, 7.8f});
  Line("teleport 12.5 0 6.5 0");
  Line("look-at " + botella);
  Line("frames 3");
  Line("action Recoger");
  Line("frames 2");
  Line("expect-held **/Botella7");
  Line("teleport 12.5 0 6.5 0");
  Line("look-at Enemigo/Recorridos/zonaSalaPrincipal/Sofa");
  Line("frames 2");
  ASSERT_NE(doll_->estadoActual, Estados::Persecucion);
  Line("action Soltar");
  ASSERT_TRUE(test::RunUntil(engine(), 4, [&] { return doll_->estadoActual == Estados::Persecucion; }));
  const engine::Vec3 cayo = objeto->transform().position();
  EXPECT_GT(Horizontal(cayo, {12.5f, 0.0f, 6.5f}), 1.5f) << "the bottle did not fly";
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  EXPECT_LT(Horizontal(*doll_->ObjetivoNoConstante, cayo), 0.5f);
  ASSERT_TRUE(test::RunUntil(engine(), 30, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), cayo), 1.2f);
}

// The preferred zone picks the set the doll patrols, read on its first choice of a point.
TEST_F(DollHouse, ThePreferredZonePicksItsRouteSet) {
  using P = ES_EstadoJuego::PreferenciasEnemigo;
  struct Caso {
    P preferencia;
    std::vector<engine::Ref<engine::GameObject>> EN_Recorrido::*set;
  };
  const std::vector<Caso> casos = {{P::Cocina, &EN_Recorrido::zonaCocina},
                                   {P::SalaPrincipal, &EN_Recorrido::zonaSalaPrincipal},
                                   {P::Sotano, &EN_Recorrido::zonaSotano},
                                   {P::Cine, &EN_Recorrido::zonaCine},
                                   {P::PuertaFinal, &EN_Recorrido::zonaPuertaFinal},
                                   {P::General, &EN_Recorrido::puntosRecorrido}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.preferencia));
    Load(D::Normal);
    ES_EstadoJuego::estadoJuego->AsignarPreferenciaDelEnemigo(c.preferencia);
    EN_Recorrido& r = *doll_->recorrido;
    const auto& set = r.*c.set;
    ASSERT_GE(set.size(), 3u);
    std::vector<engine::GameObject*> permitidos;
    for (size_t k = 0; k + 2 < set.size(); ++k) permitidos.push_back(set[k].Get());
    for (int i = 0; i < 100; ++i) {
      engine::GameObject* p = r.ObtenerObjetoPunto();
      ASSERT_NE(std::find(permitidos.begin(), permitidos.end(), p), permitidos.end()) << (p ? p->Path() : "none");
    }
  }
}

// Walking into a volume by the arch starts the patrol early; walking in again later changes
// nothing, nor does the 20-second start.
TEST_F(DollHouse, AForcedPatrolVolumeStartsThePatrolOnlyOnce) {
  Load(D::Normal);
  Run(3.5f);
  ASSERT_EQ(doll_->NombreEstado(), "Quieto");
  Line("teleport 12.5 0 5.6 180");
  Line("frames 3");
  EXPECT_EQ(doll_->NombreEstado(), "Patrulla");
  ASSERT_TRUE(doll_->ObjetivoNoConstante.has_value());
  const engine::Vec3 punto = *doll_->ObjetivoNoConstante;
  Line("teleport 12.5 0 9.0 180");
  Line("frames 3");
  Line("teleport 12.5 0 5.6 180");
  Line("frames 3");
  EXPECT_EQ(doll_->NombreEstado(), "Patrulla");
  EXPECT_EQ(*doll_->ObjetivoNoConstante, punto) << "the patrol started again";
}

// Sight edge cases in front of the doll: a player never seen who hides leaves nothing to
// search; one inside a duct is neither seen nor within reach, even at arm's length.
TEST_F(DollHouse, NoLossBeforeASightingAndNoSightFromADuct) {
  Load(D::Normal);  // hidden from the start
  Line("teleport 21.5 0 4.6 0");
  Line("frames 3");
  EXPECT_FALSE(doll_->vision->JugadorEnVista);
  EXPECT_FALSE(doll_->vision->JugadorPerdido);
  EXPECT_EQ(doll_->NombreEstado(), "Quieto");

  Load(D::Normal, true);
  doll_->vision->_perderDeVista = true;
  Line("teleport 21.5 0 6.7 0");
  Run(2);
  EXPECT_FALSE(doll_->vision->JugadorEnVista);
  EXPECT_FALSE(doll_->vision->JugadorDisponible);
  EXPECT_EQ(doll_->_capturas, 0);
}

// A player it sees standing on the dining table is out of reach: the doll runs as close as it can
// get, gives up and looks around instead of standing there chasing for ever.
TEST_F(DollHouse, APlayerOutOfReachIsGivenUpAndSearchedFor) {
  Load(D::Normal, true);
  Line("teleport 21.5 0.8 4.5 0");
  Line("frames 3");
  ASSERT_TRUE(doll_->PersiguiendoAlJugador());
  ASSERT_TRUE(test::RunUntil(engine(), 10, [&] { return doll_->estadoActual == Estados::Alerta; }));
  EXPECT_LT(Horizontal(DollAt(), {21.5f, 0.0f, 4.5f}), 2.0f) << "it gave up far from the table";
  Run(2);
  EXPECT_EQ(doll_->estadoActual, Estados::Alerta);
  EXPECT_EQ(doll_->_capturas, 0);
}
