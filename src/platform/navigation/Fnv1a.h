// A 64-bit FNV-1a hash, used to key baked navigation meshes by their input.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

/// Streaming 64-bit FNV-1a: stable across runs and platforms of the same byte order.
class Fnv1a {
 public:
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= 1099511628211ull;
    }
  }
  template <class T>
  void AddValue(const T& v) {
    Add(&v, sizeof(T));
  }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

}  // namespace engine
