// A computed route over the navigation mesh.
#include "platform/navigation/NavMeshPath.h"

namespace engine {

float NavMeshPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners_.size(); ++i) length += glm::distance(corners_[i - 1], corners_[i]);
  return length;
}

}  // namespace engine
