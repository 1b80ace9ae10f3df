// The key a thrown mirror lets free: it turns in the air where it hangs until the hand first
// touches it, and opens the chest.
#pragma once

#include "game/interaction/IT_Recogible.h"

class PZ_2_Llave : public IT_Recogible {
  VG_COMPONENT(PZ_2_Llave, IT_Recogible)
 public:
  static void Reflect(engine::TypeBuilder<PZ_2_Llave>& t);

  /// Degrees of yaw per second while it turns.
  static constexpr float velocidadRotacion = 80.0f;
  /// The hand has touched the key: it never turns again. The key's own flag, apart from the
  /// pickup's flag of the same name, which says the key is in the hand.
  bool _recodigo = false;

  void Interaccionar(Acciones accion, bool seSolto) override;
  void Update() override;

 protected:
  void Inicializar_Start() override {
    IT_Recogible::Inicializar_Start();
    VisibleParaMano = true;
  }
};
