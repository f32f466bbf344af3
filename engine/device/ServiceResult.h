#pragma once
#include <utility>

#include "engine/device/ServiceOperation.h"

namespace engine {

// An operation with a result, read once it is done.
template <class T>
class ServiceResult : public ServiceOperation {
 public:
  using ServiceOperation::ServiceOperation;
  const T& result() const { return result_; }
  void SetResult(T value) { result_ = std::move(value); }

 private:
  T result_{};
};

}  // namespace engine
