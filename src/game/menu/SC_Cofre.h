// The chest scene of the menu: after the rewarded video the menu fades away, a second camera
// looks at the chest, and each tap shakes it; after ten taps, or two seconds without one, it
// opens and hands out a prize (a skin, shown in the skin viewer, or a power, shown in the card
// viewer). The chest's full-screen touch target sits on this object, so a tap anywhere counts.
#pragma once

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"
#include "platform/ui/CanvasGroup.h"

class SC_SistemaCofre;
class UI_VisualizadorSkins;
class UI_Usar;

class SC_Cofre : public engine::Component {
  VG_COMPONENT(SC_Cofre, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<SC_Cofre>& t);
  static constexpr float _tiempoMaximoEspera = 2.0f;

  engine::Ref<engine::Animator> animatorCofre;
  engine::Ref<engine::Animator> animatorCamaraCofre;
  engine::Ref<UI_VisualizadorSkins> visualizador_Skins;
  engine::Ref<SC_SistemaCofre> sistema_Cofre;
  engine::Ref<engine::CanvasGroup> canvas_Group_Inicio;
  engine::Ref<engine::CanvasGroup> canvas_Group_Tienda;
  engine::Ref<engine::GameObject> camaraMenu;
  engine::Ref<engine::GameObject> camaraAnimacion;
  /// The chest scene's own interface (touch target, close button), shown with its camera.
  engine::Ref<engine::GameObject> interfazCofre;
  engine::Ref<UI_Usar> botonUsar;
  int32_t _toquesRealizados = 0;
  bool _enProceso = false;
  /// The prize of the last opening: 0 skin, 1 power, 2 nothing; -1 none yet (for scripts).
  int32_t ultimoPremio = -1;

  void Activar();
  void VideoRecompensadoCerrado(bool completado);
  void Desactivar();
  void ResetearTriggers();
  void Ganar_Skin();
  void Cofre_Ganar_Skin() { Ganar_Skin(); }
  void Cofre_Ganar_Poder();
  void Cofre_Ganar_HuevoDeOro() {}

  void Start() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnDestroy() override;

 private:
  engine::Sequence Toques();
  /// Whether a tap came since the last look, forgetting it.
  bool TomarToque();
  engine::SequenceHandle toques_;
  int toquesPendientes_ = 0;
  uint64_t suscripcion_ = 0;
};
