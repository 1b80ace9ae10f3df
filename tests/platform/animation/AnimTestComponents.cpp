/*
 * Registers the record and components and ties their fields and methods to the string names that
 * controller text uses, so a track can reach "PintadoDePrueba.material.color" and an event can
 * call "Golpe".
 */
#include "AnimTestComponents.h"
#include "platform/core/TypeRegistration.h"

namespace test {

VG_REGISTER_RECORD(MaterialDePrueba)
void MaterialDePrueba::Reflect(engine::TypeBuilder<MaterialDePrueba>& t) {
  t.Field("color", &MaterialDePrueba::color).Field("brillo", &MaterialDePrueba::brillo);
}

VG_REGISTER_COMPONENT(LenteDePrueba);
void LenteDePrueba::Reflect(engine::TypeBuilder<LenteDePrueba>& t) { t.Field("fieldOfView", &LenteDePrueba::fieldOfView); }

VG_REGISTER_COMPONENT(PintadoDePrueba);
// Exposing the whole record lets a track path go on into it, to material.color.
void PintadoDePrueba::Reflect(engine::TypeBuilder<PintadoDePrueba>& t) { t.Field("material", &PintadoDePrueba::material); }

VG_REGISTER_COMPONENT(ReceptorDeEventos);
void ReceptorDeEventos::Reflect(engine::TypeBuilder<ReceptorDeEventos>& t) {
  t.Operation("Contar", &ReceptorDeEventos::Contar).Operation("Golpe", &ReceptorDeEventos::Golpe);
}

}  // namespace test
