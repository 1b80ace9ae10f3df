/*
 * Gathers independent helpers that keep no state of their own: they work on their arguments, and
 * some also query physics, the navigation mesh or the random generator. The only chain among them
 * is Añadir, which creates a component and hands it to GetCopyOf to be filled.
 */
#include "game/core/ST_Utilidades.h"

#include <cmath>

#include "game/core/ES_Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/ui/UiImage.h"

std::optional<engine::Vec3> ST_Utilidades::PosicionDePies(const engine::Vec3& vector, bool aumentarDistanciaVertical) {
  uint32_t mask = engine::ProjectSettings::GetMask({ES_Tags::Estatico, ES_Tags::Escalera});
  engine::Vec3 origin = vector;
  // Lifts the start so that a point lying on or slightly under the floor still has it below: from
  // y = 0 the ray runs from 0.25 down to -4.75.
  if (aumentarDistanciaVertical) origin.y += 0.25f;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, -engine::math::Up, 5.0f, mask, &hit)) return std::nullopt;
  engine::NavMeshHit nav;
  // The ray finds the surface, but the result comes from the mesh, searched within 1.5 of the hit,
  // so it may be shifted sideways from the starting point.
  if (!engine::NavMesh::SamplePosition(hit.point, 1.5f, 1, nav) || !nav.hit) return std::nullopt;
  return nav.position + engine::Vec3(0, 0.1f, 0);
}

engine::Vec3 ST_Utilidades::VectorRandom(const engine::Vec3&, float minimo, float maximo, int excluirEje) {
  auto draw = [&] { return engine::Random::Range(minimo, maximo); };
  engine::Vec3 v;
  // 1, 2 and 3 hold x, y or z at zero; another value draws all three axes.
  switch (excluirEje) {
    case 1: v.x = 0; v.y = draw(); v.z = draw(); break;
    case 2: v.x = draw(); v.y = 0; v.z = draw(); break;
    case 3: v.x = draw(); v.y = draw(); v.z = 0; break;
    default: v.x = draw(); v.y = draw(); v.z = draw(); break;
  }
  return v;
}

void ST_Utilidades::AsignarEscalaGlobal(engine::Transform& transform, const engine::Vec3& escalaGlobal) {
  // With a local scale of one, lossyScale shows what the ancestors contribute. Under a parent
  // scaled by 2, a wanted 3 gives a local 1.5. The ancestors' scale is the divisor, so it must not
  // be zero on any axis.
  transform.SetLocalScale(engine::Vec3(1, 1, 1));
  engine::Vec3 world = transform.lossyScale();
  transform.SetLocalScale(engine::Vec3(escalaGlobal.x / world.x, escalaGlobal.y / world.y, escalaGlobal.z / world.z));
}

void ST_Utilidades::AsignarEstado(engine::UiImage& imagen, bool estado) {
  // When the image is already in the wanted state, raycastTarget is left as it is too.
  if (imagen.enabled() == estado) return;
  imagen.raycastTarget = estado;
  imagen.SetEnabled(estado);
}

void ST_Utilidades::Reproducir(engine::AudioSource& audioSource, const engine::AudioClipPtr& audioClip, float volumen,
                               bool loop) {
  audioSource.clip = audioClip;
  audioSource.volume = volumen;
  audioSource.loop = loop;
  audioSource.Play();
}

float ST_Utilidades::Suma(const std::vector<float>& valores) {
  float s = 0;
  for (float v : valores) s += v;
  return s;
}

void ST_Utilidades::Vaciar(std::vector<bool>& arrayEnteros) {
  for (size_t i = 0; i < arrayEnteros.size(); ++i) arrayEnteros[i] = false;
}

float ST_Utilidades::Adaptar(float f, float diferenciaAbs, int minimo, int maximo) {
  // The order decides when the bands overlap: maximum, then minimum, then zero. With limits 0 and
  // 1 and a distance of 0.1, 0.95 becomes 1 and 0.5 stays; with a distance of 0.6, 0.5 becomes 1.
  if (std::abs(static_cast<float>(maximo) - f) < diferenciaAbs) return static_cast<float>(maximo);
  if (std::abs(static_cast<float>(minimo) - f) < diferenciaAbs) return static_cast<float>(minimo);
  if (std::abs(f) < diferenciaAbs) return 0.0f;
  return f;
}

void ST_Utilidades::Resetear(engine::Transform& transform) {
  transform.SetPosition(engine::Vec3(0, 0, 0));
  transform.SetRotation(engine::Quat(1, 0, 0, 0));
  transform.SetLocalScale(engine::Vec3(0, 0, 0));
}

engine::Component* ST_Utilidades::Añadir(engine::GameObject& go, engine::Component& toAdd) {
  engine::Component* c = go.AddComponent(toAdd.Type());
  return c ? GetCopyOf(*c, toAdd) : nullptr;
}

engine::Component* ST_Utilidades::GetCopyOf(engine::Component& comp, const engine::Component& other) {
  // Types are compared by the address of their descriptors, so a derived class does not match its
  // base; comp is then left unchanged and null is returned.
  if (&comp.Type() != &other.Type()) return nullptr;
  engine::CopyFields(comp, other);
  return &comp;
}
