// Project-wide tables from assets/project.json: the scene list, the 32 layer names, the tags and
// which layers collide.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ProjectSettings {
 public:
  static constexpr int kLayerCount = 32;

  /// Reads assets/project.json once (errors are logged; defaults stay).
  static void Load();
  static const std::vector<std::string>& sceneList();

  /// Layer number by name, or -1.
  static int NameToLayer(const std::string& name);
  static const std::string& LayerToName(int layer);
  /// Mask of the named layers (unknown names add nothing).
  static uint32_t GetMask(const std::vector<std::string>& names);
  static void SetLayerName(int layer, const std::string& name);

  static const std::vector<std::string>& tags();
  static bool IsTag(const std::string& tag);

  /// Whether bodies on these two layers collide (all pairs do unless the file says otherwise).
  static bool LayersCollide(int a, int b);
  static void SetLayersCollide(int a, int b, bool collide);
  static uint32_t CollisionMask(int layer);
};

}  // namespace engine
