#include "engine/reflect/TypeRegistry.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
struct Table {
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
  std::unordered_map<std::string, TypeInfo*> byName;
};
Table& T() {
  static Table t;
  return t;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n) const {
  for (auto& m : methods)
    if (m.name == n) return &m;
  return nullptr;
}

TypeInfo& TypeRegistry::Slot(std::type_index t, bool& fresh) {
  auto& slot = T().byType[t];
  fresh = !slot;
  if (!slot) slot = std::make_unique<TypeInfo>();
  return *slot;
}

void TypeRegistry::Name(TypeInfo& info, const std::string& name) {
  if (info.name.empty()) info.name = name;
  T().byName[name] = &info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) {
  auto it = T().byName.find(name);
  return it == T().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index t) {
  auto it = T().byType.find(t);
  return it == T().byType.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::OfObject(const Object* o) { return o ? Find(typeid(*o)) : nullptr; }

std::string TypeRegistry::NameOf(const Object* o) {
  if (!o) return "null";
  const TypeInfo* info = OfObject(o);
  if (info && !info->name.empty()) return info->name;
  return typeid(*o).name();
}

const MethodInfo* TypeRegistry::FindMethod(const Object* o, const std::string& method) {
  const TypeInfo* info = OfObject(o);
  return info ? info->FindMethod(method) : nullptr;
}

bool TypeRegistry::Call(Object* target, const std::string& method, const Value& arg) {
  const MethodInfo* m = FindMethod(target, method);
  if (!m) {
    Log::Error("{} has no bound method '{}'", NameOf(target), method);
    return false;
  }
  return Guarded(NameOf(target) + "." + method, [&] { m->call(target, arg); });
}

}  // namespace engine
