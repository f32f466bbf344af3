/*
 * Supplies the journal and the recording behaviour that the engine core tests share. The probe
 * writes its callbacks as label and name, for example "p.Awake", and tests compare the resulting
 * list.
 */
#pragma once
// A behaviour that records its callbacks into a shared journal, for lifecycle and order tests.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"

namespace core_test {

inline std::vector<std::string>& Journal() {
  // One list serves the whole test program and is not emptied between tests, so fixtures have to
  // clear it.
  static std::vector<std::string> j;
  return j;
}

class Probe : public engine::Script {
 public:
  std::string label = "p";
  bool recordUpdates = true;
  bool throwInUpdate = false;
  int updates = 0;
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Counted before the throw, so a failing update is still counted.
    ++updates;
    if (recordUpdates) Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
  void PingWith(int v) { Note("Ping" + std::to_string(v)); }
  void Note(const std::string& what) { Journal().push_back(label + "." + what); }

  static void Bind(engine::ClassBinder<Probe>& b) {
    b.Field("label", &Probe::label);
    b.Method("Ping", &Probe::Ping).Method("PingWith", &Probe::PingWith);
  }
};

}  // namespace core_test
