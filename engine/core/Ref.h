#pragma once
// Ref<T>: a weak handle to an engine object (or to an interface such an object implements). It
// reads as none once the object is destroyed; dereferencing none throws NullReference.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  T* Get() const { return token_ && token_->alive ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  // Raw pointer conversion for calls that take T*; none gives nullptr.
  operator T*() const { return Get(); }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }
  void Reset(T* p = nullptr) {
    ptr_ = p;
    token_.reset();
    if (!p) return;
    const Object* obj;
    if constexpr (std::is_base_of_v<Object, T>)
      obj = p;
    else
      obj = dynamic_cast<const Object*>(p);
    if (obj) token_ = obj->lifeToken();
    else ptr_ = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* Checked() const {
    T* p = Get();
    if (!p) throw NullReference(std::string("reference to ") + typeid(T).name() + " is none");
    return p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
