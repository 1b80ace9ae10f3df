// The magnet under the drone: the one key it is made for, once within half a metre, jumps onto
// it and hangs there until the hand takes it; after that the magnet attracts nothing.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class DR_Iman : public engine::Component {
  VG_COMPONENT(DR_Iman, engine::Component)
 public:
  static void Reflect(engine::TypeBuilder<DR_Iman>& t);

  /// The key comes within this distance of the magnet to be drawn onto it.
  static constexpr float distanciaAtraccion = 0.5f;

  /// The key's pose on the magnet: local position and Euler angles, degrees.
  engine::Vec3 posicionLlave{0, 0, 0};
  engine::Vec3 rotacionLlave{0, 0, 0};
  bool llaveEnIman = false;
  /// The key; cleared once the hand takes it.
  engine::Ref<engine::GameObject> llave;

  void Atraer();
  void SoltarLlave();

  void Start() override { llaveEnIman = false; }
  void Update() override;
};
