// Components the animation tests animate and call: a lens with a field of view, a painted
// object with a material record, and a receiver of animation events.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace test {

struct MaterialDePrueba {
  VG_RECORD(MaterialDePrueba)
  static void Reflect(engine::TypeBuilder<MaterialDePrueba>& t);
  engine::Color color{1, 1, 1, 1};
  float brillo = 0;
};

class LenteDePrueba : public engine::Component {
  VG_COMPONENT(LenteDePrueba, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<LenteDePrueba>& t);
  float fieldOfView = 60;
};

class PintadoDePrueba : public engine::Component {
  VG_COMPONENT(PintadoDePrueba, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<PintadoDePrueba>& t);
  MaterialDePrueba material;
};

/// Counts the calls that animation events make.
class ReceptorDeEventos : public engine::Component {
  VG_COMPONENT(ReceptorDeEventos, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<ReceptorDeEventos>& t);
  void Contar() { ++cuenta; }
  void Golpe(int fuerza) { golpes.push_back(fuerza); }
  int cuenta = 0;
  std::vector<int> golpes;
};

}  // namespace test
