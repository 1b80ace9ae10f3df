// The mobile phone: held, its call button rings the landline; letting go of it ends the call.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_1_Telefono;

class PZ_1_Celular : public IT_Recogible {
  VG_COMPONENT(PZ_1_Celular, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_1_Celular>& t);

  engine::Ref<PZ_1_Telefono> telefono;
  /// The landline has been smashed: the call button is not shown again.
  bool Llamo = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Recoger(std::string ObjetoBrazo) override;
  void Soltar(Caida caida) override;
  void Llamar();
  void CancelarLlamada();

 protected:
  void Inicializar_Start() override;
};
