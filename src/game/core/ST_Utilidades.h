// Small stateless helpers used all over the game: the foot point on the walkable surface,
// shuffles and random picks, angles, scales and a few array chores.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace engine {
class AudioSource;
class UiImage;
}  // namespace engine

struct ST_Utilidades {
  /// The walkable point under `vector` (raised 0.1), or none over a hole or far from the mesh.
  static std::optional<engine::Vec3> PosicionDePies(const engine::Vec3& vector, bool aumentarDistanciaVertical);

  // Every draw comes from the engine's one generator, so a run given --seed repeats exactly.

  /// Fisher-Yates from the end; draws nothing for fewer than two elements.
  template <class T>
  static void Mezclar(std::vector<T>& lista) {
    size_t n = lista.size();
    while (n > 1) {
      const auto k = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(n)));
      --n;
      std::swap(lista[k], lista[n]);
    }
  }

  /// One element picked uniformly; nothing (and no draw) for an empty list, the caller says
  /// what that means for it.
  template <class T>
  static std::optional<T> Random(const std::vector<T>& array) {
    if (array.empty()) return std::nullopt;
    return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
  }

  static engine::Vec3 VectorRandom(const engine::Vec3& vector, float minimo, float maximo, int excluirEje);
  static float Angulo(float angulo) { return angulo > 180.0f ? angulo - 360.0f : angulo; }
  static void AsignarEscalaGlobal(engine::Transform& transform, const engine::Vec3& escalaGlobal);
  static void AsignarEstado(engine::UiImage& imagen, bool estado);
  static void Reproducir(engine::AudioSource& audioSource, const engine::AudioClipPtr& audioClip, float volumen, bool loop);
  static float Suma(const std::vector<float>& valores);
  static void Vaciar(std::vector<bool>& arrayEnteros);
  static bool Entre(float f, float minimo, float maximo) { return minimo <= f && f <= maximo; }
  static float Adaptar(float f, float diferenciaAbs, int minimo, int maximo);
  static std::vector<float> ObtenerRGBA(const engine::Color& color) { return {color.r, color.g, color.b, color.a}; }
  static void Resetear(engine::Transform& transform);
  /// A new component of the same class as `toAdd` on `go`, with `toAdd`'s values copied in.
  static engine::Component* Añadir(engine::GameObject& go, engine::Component& toAdd);
  /// Copies every registered field of `other` into `comp` when both are of exactly the same class.
  static engine::Component* GetCopyOf(engine::Component& comp, const engine::Component& other);
};
