// A field value that tells its owner when it is written: reads are plain, writes are noticed.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/TrackedOwner.h"

namespace engine {

/// Declared as a member with its owner and starting value, `Tracked<float> mass{this, 1.0f};`,
/// it reads as the value (`float m = mass;`, `mass.get()`), and every assignment, whether from
/// code, a scene, a script or a template copy, calls the owner's OnTrackedWrite. A copy of the
/// owner is not a copy of the field: assigning one tracked value to another copies the value
/// only, and the owner stays each one's own.
template <class T>
class Tracked {
 public:
  Tracked(TrackedOwner* owner, T value) : value_(std::move(value)), owner_(owner) {}
  explicit Tracked(TrackedOwner* owner) : owner_(owner) {}
  Tracked(const Tracked&) = delete;

  Tracked& operator=(const Tracked& other) { return *this = other.value_; }
  Tracked& operator=(T value) {
    value_ = std::move(value);
    owner_->OnTrackedWrite();
    return *this;
  }

  const T& get() const { return value_; }
  operator const T&() const { return value_; }
  const T* operator->() const { return &value_; }
  template <class I>
  decltype(auto) operator[](I index) const {
    return value_[index];
  }

  /// Changes the value in place (a reader filling it, a remap of what it refers to); the owner
  /// hears of it afterwards, even when the change ends in an exception part of the way through.
  template <class F>
  void Edit(F&& change) {
    struct Notify {
      TrackedOwner* owner;
      ~Notify() { owner->OnTrackedWrite(); }
    } notify{owner_};
    change(value_);
  }

  /// Sets the value without telling the owner: for the owner's own bookkeeping, which mirrors a
  /// value that is already where it should be.
  void SetUnnoticed(T value) { value_ = std::move(value); }

 private:
  T value_{};
  TrackedOwner* owner_;
};

namespace detail {
template <class T>
struct IsTracked : std::false_type {};
template <class T>
struct IsTracked<Tracked<T>> : std::true_type {};
template <class T>
const auto& Untracked(const T& v) {
  if constexpr (IsTracked<T>::value) return v.get();
  else return v;
}
}  // namespace detail

// Arithmetic and comparison on the value, for value types whose operators are templates (vectors),
// which a conversion alone does not reach. One side must be a tracked value itself: an operator
// open to any pair of types would be tried, and would try itself again, for every expression that
// names a type of this namespace (an iterator over field records, say).
#define VG_TRACKED_OPERATOR(op)                                                                \
  template <class T, class B>                                                                  \
  auto operator op(const Tracked<T>& a, const B& b)->decltype(a.get() op detail::Untracked(b)) { \
    return a.get() op detail::Untracked(b);                                                    \
  }                                                                                            \
  template <class A, class T>                                                                  \
    requires(!detail::IsTracked<A>::value)                                                     \
  auto operator op(const A& a, const Tracked<T>& b)->decltype(a op b.get()) {                  \
    return a op b.get();                                                                       \
  }
VG_TRACKED_OPERATOR(+)
VG_TRACKED_OPERATOR(-)
VG_TRACKED_OPERATOR(*)
VG_TRACKED_OPERATOR(/)
VG_TRACKED_OPERATOR(==)
VG_TRACKED_OPERATOR(!=)
#undef VG_TRACKED_OPERATOR

}  // namespace engine
