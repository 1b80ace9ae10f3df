// A context button: sends its action through the dispatcher when a finger goes down on it and
// again when it lifts. Subclasses add the rule that lights the button up.
#pragma once

#include <set>

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"
#include "platform/ui/UiImage.h"

class IT_Cartera;
class JG_Vision;

class UI_Boton : public engine::Component {
  VG_COMPONENT(UI_Boton, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<UI_Boton>& t);

  IT_Interactivo::Acciones accion = IT_Interactivo::Acciones::Recoger;
  /// The button's own image, taken when it is created.
  engine::Ref<engine::UiImage> imagen;
  /// 0 never touched, 1 held down, -1 released.
  int32_t _presionando = 0;

  void Click(bool seSolto);
  /// Whether the button is shown and lit, so a finger on it counts.
  bool Encendido() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  /// Runs every frame while the button is shown: lights it or darkens it.
  virtual void ReglaPorCuadro() {}
  /// Runs each time the button is shown.
  virtual void ReglaAlMostrarse() {}
  void Encender(bool estado);

  /// What the player looks at, through the gaze found in the scene (or none).
  static IT_Interactivo* EnVista(JG_Vision* vision);
  static IT_Cartera* Cartera();

 private:
  // Fingers on the button: the first one down presses it, the last one up releases it.
  std::set<int> dedos_;
};
