/*
 * Probes turn engine callbacks into text that tests compare whole or filter with Lines. Probes on
 * different objects append to the same Journal, so the order of messages between objects can be
 * checked as well. The journal keeps growing until a caller clears it, as tests do between phases.
 */
#pragma once
// A behaviour that writes every physics message it receives into a shared journal, as
// "<label>.<Message>(<other object's name>)", and keeps the last collision it was told about.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"

namespace physics_test {

inline std::vector<std::string>& Journal() {
  // A static local of an inline function is one object for the whole program, so the source files
  // that include this share it.
  static std::vector<std::string> lines;
  return lines;
}

class PhysicsProbe : public engine::Script {
 public:
  std::string label = "probe";
  bool throwOnEnter = false;
  engine::Collision lastCollision;
  int stays = 0;

  void OnTriggerEnter(engine::Collider* other) override {
    Note("TriggerEnter", other->name());
    // Thrown after the line is written, so the journal still shows that the failing probe was
    // called.
    if (throwOnEnter) throw std::runtime_error("probe failed");
  }
  void OnTriggerStay(engine::Collider* other) override {
    ++stays;
    Note("TriggerStay", other->name());
  }
  void OnTriggerExit(engine::Collider* other) override { Note("TriggerExit", other->name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    lastCollision = c;
    Note("CollisionEnter", c.collider->name());
  }
  void OnCollisionStay(const engine::Collision& c) override {
    // Collision stays are counted and remembered but not journalled, unlike trigger stays. Both
    // kinds share this counter.
    ++stays;
    lastCollision = c;
  }
  void OnCollisionExit(const engine::Collision& c) override {
    lastCollision = c;
    Note("CollisionExit", c.collider->name());
  }
  void OnTriggerEnter2D(engine::Collider2D* other) override { Note("TriggerEnter2D", other->name()); }
  void OnTriggerExit2D(engine::Collider2D* other) override { Note("TriggerExit2D", other->name()); }

 private:
  void Note(const char* what, const std::string& other) { Journal().push_back(label + "." + what + "(" + other + ")"); }
};

// Only the lines that mention `what`.
inline std::vector<std::string> Lines(const std::string& what) {
  // A plain substring match: "TriggerEnter" also finds "TriggerEnter2D" lines. The result is a
  // copy and survives clearing the journal.
  std::vector<std::string> out;
  for (auto& l : Journal())
    if (l.find(what) != std::string::npos) out.push_back(l);
  return out;
}

}  // namespace physics_test
