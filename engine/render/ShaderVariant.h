#pragma once
// One shader variant: a shader by name and the keywords it is compiled with.
#include <string>
#include <vector>

#include "engine/reflect/ClassBinder.h"

namespace engine {

struct ShaderVariant {
  std::string shader;
  std::vector<std::string> keywords;

  // "shader|a b" with the keywords sorted, so the order they are listed in does not matter.
  std::string Key() const;

  static void Bind(ClassBinder<ShaderVariant>& b) {
    b.Field("shader", &ShaderVariant::shader);
    b.Field("keywords", &ShaderVariant::keywords);
  }
};

}  // namespace engine
