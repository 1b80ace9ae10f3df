// An event that components expose and others subscribe to; subscribers run in the order they
// subscribed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a subscriber; the returned id removes it. An `owner` that is destroyed is skipped and
  /// dropped, so a destroyed component is never called.
  uint64_t Add(Handler handler, ObjectId owner = {}) {
    uint64_t id = nextId_++;
    subscribers_.push_back({id, owner, std::move(handler)});
    return id;
  }
  void Remove(uint64_t id) {
    std::erase_if(subscribers_, [id](const Entry& e) { return e.id == id; });
  }
  void Clear() { subscribers_.clear(); }
  size_t Count() const { return subscribers_.size(); }

  /// Calls every subscriber in order. Subscribers added or removed meanwhile take effect on
  /// the next raise.
  void Raise(Args... args) {
    auto snapshot = subscribers_;
    for (auto& e : snapshot) {
      if (e.owner && !Object::Resolve(e.owner)) {
        Remove(e.id);
        continue;
      }
      if (e.handler) e.handler(args...);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    ObjectId owner;
    Handler handler;
  };
  std::vector<Entry> subscribers_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
