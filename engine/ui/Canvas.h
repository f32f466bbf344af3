#pragma once
// The root of a UI tree. A widget is shown only under a canvas, and only while every canvas above
// it is enabled; the sort order says which canvas draws on top.
#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  static void Bind(ClassBinder<Canvas>& b);

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
