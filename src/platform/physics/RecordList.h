// The physics world's records of one kind, owned in one list of slots; private to the physics
// module.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Records sit in fixed blocks of slots, so a record never moves (Bullet objects point at theirs)
/// and the per-step walk over them reads memory in order. A removed record's slot is reused by
/// the next one added. Each record keeps its own index (`slot`). Walk by index up to
/// slotCount(): a free slot reads as null, and a record added during the walk lands in a free
/// slot or at the end.
template <class Record>
class RecordList {
 public:
  template <class... A>
  Record* Add(A&&... args) {
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = slots_++;
      if (slot / kBlock == blocks_.size()) blocks_.push_back(std::make_unique<Block>());
    }
    std::optional<Record>& s = At(slot);
    s.emplace(std::forward<A>(args)...);
    s->slot = static_cast<int>(slot);
    ++count_;
    return &*s;
  }
  /// Destroys the record and frees its slot.
  void Remove(Record* record) {
    const size_t slot = static_cast<size_t>(record->slot);
    assert(slot < slots_ && At(slot) && &*At(slot) == record);
    At(slot).reset();
    free_.push_back(slot);
    --count_;
  }
  /// Records held.
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  /// Slots in use or free, for walking by index.
  size_t slotCount() const { return slots_; }
  /// The record in a slot, or null for a free one.
  Record* operator[](size_t slot) const {
    std::optional<Record>& s = const_cast<RecordList*>(this)->At(slot);
    return s ? &*s : nullptr;
  }

 private:
  static constexpr size_t kBlock = 64;
  using Block = std::array<std::optional<Record>, kBlock>;
  std::optional<Record>& At(size_t slot) { return (*blocks_[slot / kBlock])[slot % kBlock]; }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<size_t> free_;
  size_t slots_ = 0;
  size_t count_ = 0;
};

}  // namespace engine
