#pragma once
// Data assets: bound records that live as engine objects, loaded from content/assets/<path>.json
// ({"type": "ClassName", "fields": {...}}) once per Engine and shared by every reference.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
 public:
  const std::string& path() const { return path_; }

 private:
  friend class Assets;
  std::string path_;
};

class Assets {
 public:
  // The asset at `path` (without ".json"), loaded on first use; none (logged) when missing.
  static DataAsset* Load(const std::string& path);
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(Load(path));
  }
};

}  // namespace engine
