// The physics world's records of one kind, owned in one list of slots that a record leaves by
// swapping with the last; private to the physics module.
#pragma once

#include <cassert>
#include <memory>
#include <vector>

namespace engine {

/// Each record keeps its own slot (`slot`), so removal is constant time. Iterate by index: a
/// record added while iterating lands at the end.
template <class Record>
class RecordList {
 public:
  Record* Add(std::unique_ptr<Record> record) {
    record->slot = static_cast<int>(items_.size());
    items_.push_back(std::move(record));
    return items_.back().get();
  }
  /// Takes a record out and hands it back, so it can be torn down after it has left.
  std::unique_ptr<Record> Remove(Record* record) {
    const size_t slot = static_cast<size_t>(record->slot);
    assert(slot < items_.size() && items_[slot].get() == record);
    std::unique_ptr<Record> out = std::move(items_[slot]);
    if (slot + 1 < items_.size()) {
      items_[slot] = std::move(items_.back());
      items_[slot]->slot = static_cast<int>(slot);
    }
    items_.pop_back();
    out->slot = -1;
    return out;
  }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  Record* operator[](size_t i) const { return items_[i].get(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::unique_ptr<Record>> items_;
};

}  // namespace engine
