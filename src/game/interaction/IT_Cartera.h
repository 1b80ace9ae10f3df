// The player's two slots: the item in the hand and the object being operated or hidden in.
#pragma once

#include "game/interaction/IT_Interactivo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class IT_Cartera : public engine::Component {
  VG_COMPONENT(IT_Cartera, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IT_Cartera>& t);
  /// The scene's slots: the latest one created.
  static inline engine::Ref<IT_Cartera> cartera;

  /// The item in the hand. A destroyed object reads as empty.
  engine::Ref<IT_Interactivo> ElementoEnCartera;
  /// The drone or claw machine being operated, or the hiding place the player is in.
  engine::Ref<IT_Interactivo> ElementoEnUso;

  void Asignar_ElementoEnCartera(IT_Interactivo* i) { ElementoEnCartera = i; }
  void Asignar_ElementoEnUso(IT_Interactivo* i) { ElementoEnUso = i; }
  void Quitar_ElementoEnCartera() { ElementoEnCartera = nullptr; }
  void Quitar_ElementoEnUso() { ElementoEnUso = nullptr; }
  void Vaciar() {
    Quitar_ElementoEnCartera();
    Quitar_ElementoEnUso();
  }
  bool ContieneAlgo() const { return ElementoEnCartera.Get() || ElementoEnUso.Get(); }
  /// Whether a slot holds an object of exactly `i`'s class (a subclass does not count): the
  /// hand first, then the object in use.
  bool Contiene(const IT_Interactivo& i) const { return ContieneClase(i.Type()); }
  template <class T>
  bool Contiene() const {
    return ContieneClase(T::StaticType());
  }
  /// Whether a slot holds an object of exactly this class.
  bool ContieneClase(const engine::TypeInfo& clase) const;
  /// The same test against the class registered under `nombreClase` (false while there is none).
  bool ContieneClaseLlamada(const char* nombreClase) const;
  template <class T>
  T* Obtener_ElementoEnCartera() const {
    return dynamic_cast<T*>(ElementoEnCartera.Get());
  }
  template <class T>
  T* Obtener_ElementoEnUso() const {
    return dynamic_cast<T*>(ElementoEnUso.Get());
  }

  void Awake() override;
};
