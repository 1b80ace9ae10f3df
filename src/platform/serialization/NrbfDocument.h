// An MS-NRBF object graph: its objects and libraries by id and the id of its root. The reader
// fills one from a stream; code that saves builds one and hands it to the writer, which gives
// the objects the ids a conforming formatter would.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/serialization/NrbfObject.h"

namespace engine {

class NrbfDocument {
 public:
  int32_t RootId() const { return rootId_; }
  void SetRootId(int32_t id) { rootId_ = id; }
  /// The root object, or null when the root id names no object.
  const NrbfObject* Root() const { return Find(rootId_); }

  const NrbfObject* Find(int32_t id) const;
  NrbfObject* Find(int32_t id);
  /// The object a reference value points at; null for nulls, primitives and dangling ids.
  const NrbfObject* Resolve(const NrbfValue& value) const;

  const std::map<int32_t, NrbfObject>& Objects() const { return objects_; }
  const std::map<int32_t, std::string>& Libraries() const { return libraries_; }
  /// The library name for an id, or null.
  const std::string* FindLibrary(int32_t id) const;

  /// Adds an object under its own id; false when the id is taken.
  bool AddObject(NrbfObject object);
  /// Adds a library under `id`; false when the id is taken.
  bool AddLibrary(int32_t id, std::string name);

  // Building: each call takes the next free id.
  int32_t NewLibrary(std::string name);
  NrbfObject& NewClass(std::string className, int32_t libraryId);
  NrbfObject& NewArray(NrbfTypeInfo elementType, std::vector<int32_t> lengths);
  /// A single-dimension array of primitives of one type.
  NrbfObject& NewPrimitiveArray(NrbfPrimitiveType type, std::vector<NrbfValue> elements);
  int32_t NewString(std::string text);

 private:
  int32_t NextId();

  int32_t rootId_ = 0;
  int32_t lastId_ = 0;
  std::map<int32_t, NrbfObject> objects_;
  std::map<int32_t, std::string> libraries_;
};

}  // namespace engine
