// The game scene's texts: when the scene starts, every named object's name and remarks are
// filled from the text table in the stored language. The objects are scene references; the
// component whose texts are set is found on each object by its class name, so the table does not
// depend on the folders above the core.
#pragma once

#include <string>
#include <vector>

#include "game/core/TablaDeTextos.h"
#include "platform/core/Component.h"

class IdiomaEscenaJuego : public engine::Component {
  VG_COMPONENT(IdiomaEscenaJuego, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<IdiomaEscenaJuego>& t);

  /// One row of the table: the reference, the class, the name key and up to three remark keys.
  struct Texto {
    const char* campo;
    const char* clase;
    const char* nombre;
    const char* observaciones[3];
  };
  /// Every row, in the order the texts are set.
  static const std::vector<Texto>& Tabla();
  /// The fields a remark key of a row sets, in order.
  static constexpr const char* camposObservacion[3] = {"observacion", "observacion_2", "observacion_3"};
  /// The base of every object with a name under the gaze.
  static constexpr const char* claseBase = "IT_Interactivo";

  std::string resourceFile = "script";
  std::string defaultlanguage = "es";
  std::string lang;
  TablaDeTextos lines;

#define TEXTO(campo, clase, nombre, o1, o2, o3) engine::Ref<engine::GameObject> campo;
#include "game/core/IdiomaEscenaJuegoCampos.h"
#undef TEXTO

  /// Loads the stored language and sets every text of the table.
  void CambiarIdioma();
  /// The object a row refers to.
  engine::GameObject* Objeto(const Texto& fila) const;
  /// The component of the row's class on `objeto` (a subclass counts), or null.
  static engine::Component* Componente(engine::GameObject& objeto, const char* clase);

  void Start() override { CambiarIdioma(); }
};
