#pragma once
// A reference to addressable content by its key, as scenes hold it for a later download.
#include <string>

#include "engine/reflect/ClassBinder.h"

namespace engine {

class ContentReference {
 public:
  std::string key;

  bool RuntimeKeyIsValid() const { return !key.empty(); }

  static void Bind(ClassBinder<ContentReference>& b) { b.Field("key", &ContentReference::key); }
};

}  // namespace engine
