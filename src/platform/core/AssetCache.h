// One cache of loaded assets by name (clips, controllers, textures, shaders, meshes, materials,
// sounds, fonts, picture buffers), safe to use from the scene-loader thread and the main loop.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// Holds `std::shared_ptr<T>` by name. A null entry is kept like any other: an asset that is
/// missing or broken is asked for every frame and must be read, and logged, once.
///
/// The lock is held while an asset loads, so two threads asking for the same name load it once;
/// it is recursive because a loader may ask the same cache for another name (a font falling
/// back to the default one). A loader may ask another cache too, as long as no loader of that
/// cache asks this one back.
template <class T>
class AssetCache {
 public:
  using Ptr = std::shared_ptr<T>;

  /// The entry under `name`, made by `load()` (which returns a Ptr, null allowed) on first use.
  template <class Load>
  Ptr GetOrLoad(const std::string& name, Load&& load) {
    std::lock_guard lock(mutex_);
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    Ptr made = load();
    // The loader may have put the name itself (an alias): what it put wins.
    return entries_.try_emplace(name, std::move(made)).first->second;
  }
  /// True and the entry (null included) when `name` is cached.
  bool TryGet(const std::string& name, Ptr* out) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return false;
    if (out) *out = it->second;
    return true;
  }
  /// The entry under `name`, null when there is none.
  Ptr Find(const std::string& name) const {
    Ptr p;
    TryGet(name, &p);
    return p;
  }
  void Put(const std::string& name, Ptr value) {
    std::lock_guard lock(mutex_);
    entries_[name] = std::move(value);
  }
  void Erase(const std::string& name) {
    std::lock_guard lock(mutex_);
    entries_.erase(name);
  }
  /// Forgets every entry. The assets themselves live on while something else holds them; they
  /// are released after the lock, so an asset's destructor may use the cache again.
  void Clear() {
    std::unordered_map<std::string, Ptr> gone;
    {
      std::lock_guard lock(mutex_);
      gone.swap(entries_);
    }
  }
  size_t size() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

 private:
  mutable std::recursive_mutex mutex_;
  std::unordered_map<std::string, Ptr> entries_;
};

}  // namespace engine
