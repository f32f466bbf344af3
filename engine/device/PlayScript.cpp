/*
 * Turns the JSON text of a play script into typed steps and refuses whatever it cannot account
 * for. LoadFile reads the file for Parse, which checks the top level, then uses ParseStart for the
 * optional start block and ParseStep for each list entry. ParseStep finds the one action key,
 * takes the kind from the Actions table and reads the keys that kind allows. The first fault
 * throws an InputError, so a caller never receives a partly read script.
 */
#include "engine/device/PlayScript.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// The single table behind parsing, NameOf and the list in the "no action" message. A new kind
// needs an entry here, or no script can ask for it and NameOf gives "?".
const std::vector<std::pair<std::string, PlayScript::Kind>>& Actions() {
  using K = PlayScript::Kind;
  static const std::vector<std::pair<std::string, K>> actions = {
      {"wait", K::Wait},           {"load", K::Load},
      {"waitLog", K::WaitLog},     {"waitLogPart", K::WaitLogPart},
      {"waitScene", K::WaitScene}, {"waitActive", K::WaitActive},
      {"waitInactive", K::WaitInactive}, {"waitNear", K::WaitNear},
      {"click", K::Click},         {"hold", K::Hold},
      {"drag", K::Drag},
      {"axis", K::Axis},           {"key", K::Key},
      {"tilt", K::Tilt},           {"pinch", K::Pinch},
      {"tap", K::Tap},
      {"device", K::Device},       {"expectLog", K::ExpectLog},
      {"expectLogPart", K::ExpectLogPart}, {"expectScene", K::ExpectScene},
      {"expectEvent", K::ExpectEvent},     {"expectPref", K::ExpectPref},
      {"expectQuit", K::ExpectQuit},       {"relaunch", K::Relaunch}};
  return actions;
}

// Decides which kinds may carry "timeout". On any other kind the key stays unread, and Finish
// rejects it.
bool Awaited(PlayScript::Kind k) {
  using K = PlayScript::Kind;
  return k == K::WaitLog || k == K::WaitLogPart || k == K::WaitScene || k == K::WaitActive ||
         k == K::WaitInactive || k == K::WaitNear || k == K::ExpectQuit;
}

// Expects out to be empty on entry: an absent key leaves it so, and the one test then catches both
// a missing and an empty text.
void ReadText(JsonFields& f, const std::string& key, std::string& out) {
  f.Read(key, out);
  if (out.empty()) f.Fail(key, "expected a non-empty text");
}

void ReadSeconds(JsonFields& f, const std::string& key, double& out, bool required) {
  if (!f.Has(key)) {
    if (required) f.Fail(key, "missing");
    return;
  }
  f.Read(key, out);
  if (out < 0) f.Fail(key, "cannot be negative");
}

// Writes to out only after all N elements have proved to be numbers, and leaves it alone when the
// key is absent. Callers pass the address of a vector's x, so its components must lie one after
// another in memory.
template <int N>
void ReadFloats(JsonFields& f, const std::string& key, float* out) {
  const Json* v = f.Raw(key);
  if (!v) return;
  bool ok = v->is_array() && v->size() == N;
  for (size_t i = 0; ok && i < N; ++i) ok = (*v)[i].is_number();
  if (!ok) f.Fail(key, "expected a list of " + std::to_string(N) + " numbers, got " + v->dump());
  for (size_t i = 0; i < N; ++i) out[i] = (*v)[i].get<float>();
}

}  // namespace

std::string PlayScript::NameOf(Kind k) {
  for (auto& [n, kind] : Actions())
    if (kind == k) return n;
  return "?";
}

PlayScript::Step PlayScript::ParseStep(const Json& j, int number, const std::string& file) {
  std::string at = file + ": step " + std::to_string(number);
  if (!j.is_object()) throw InputError(at + ": expected an object, got " + j.dump());
  Step s;
  s.number = number;
  std::string action;
  // Runs through the whole table instead of stopping at the first hit, so that a step with two
  // actions is refused rather than read as one of them.
  for (auto& [n, kind] : Actions())
    if (j.contains(n)) {
      if (!action.empty()) throw InputError(at + ": two actions (" + action + ", " + n + "); one per step");
      action = n;
      s.kind = kind;
    }
  if (action.empty() && !j.contains("at")) {
    std::string list;
    for (auto& [n, kind] : Actions()) list += (list.empty() ? "" : ", ") + n;
    throw InputError(at + ": no action; expected one of " + list);
  }
  s.where = at + " (" + (action.empty() ? std::string("at") : action) + ")";
  JsonFields f(j, s.where);
  if (f.Has("at")) {
    double t = 0;
    ReadSeconds(f, "at", t, true);
    s.at = t;
  }
  // The note is not kept. Reading it marks the key as known, so Finish accepts it.
  if (const Json* note = f.Raw("note"); note && !note->is_string()) f.Fail("note", "expected a text");
  if (Awaited(s.kind)) ReadSeconds(f, "timeout", s.timeout, false);

  switch (s.kind) {
    case Kind::Wait:
      // A step with only "at" has an empty action and no "wait" key to read, so its duration keeps
      // the initial value.
      if (!action.empty()) ReadSeconds(f, "wait", s.seconds, true);
      break;
    case Kind::Load:
    case Kind::WaitScene:
    case Kind::ExpectScene:
    case Kind::WaitLog:
    case Kind::WaitLogPart:
    case Kind::ExpectLog:
    case Kind::ExpectLogPart:
    case Kind::WaitActive:
    case Kind::WaitInactive:
    case Kind::Click:
      // The action's name is also the key of its value: {"load": "Menu"} puts Menu into text.
      ReadText(f, action, s.text);
      break;
    case Kind::WaitNear:
      ReadText(f, action, s.text);
      ReadText(f, "to", s.other);
      if (!f.Has("within")) f.Fail("within", "missing");
      f.Read("within", s.within);
      if (s.within <= 0) f.Fail("within", "must be a positive distance");
      break;
    case Kind::Hold:
      ReadText(f, action, s.text);
      ReadSeconds(f, "seconds", s.seconds, true);
      break;
    case Kind::Drag:
      ReadText(f, action, s.text);
      if (!f.Has("pixels")) f.Fail("pixels", "missing");
      ReadFloats<2>(f, "pixels", &s.pixels.x);
      ReadSeconds(f, "seconds", s.seconds, false);
      break;
    case Kind::Axis: {
      ReadText(f, action, s.text);
      if (!f.Has("value")) f.Fail("value", "missing");
      f.Read("value", s.value);
      ReadSeconds(f, "seconds", s.seconds, false);
      break;
    }
    case Kind::Key:
      ReadText(f, action, s.text);
      ReadSeconds(f, "seconds", s.seconds, false);
      break;
    case Kind::Tilt:
      ReadFloats<3>(f, action, &s.vector.x);
      ReadSeconds(f, "seconds", s.seconds, false);
      break;
    case Kind::Pinch: {
      float d[2] = {0, 0};
      ReadFloats<2>(f, action, d);
      if (d[0] < 0 || d[1] < 0) f.Fail(action, "finger distances cannot be negative");
      s.from = d[0];
      s.to = d[1];
      ReadSeconds(f, "seconds", s.seconds, true);
      // Check divides by this duration, so 0 is refused here and not only negative values.
      if (s.seconds <= 0) f.Fail("seconds", "a pinch takes some time");
      ReadFloats<2>(f, "center", &s.center.x);
      break;
    }
    case Kind::Tap:
      if (!f.Raw(action)->is_array()) f.Fail(action, "expected a list of 2 numbers (a screen point)");
      ReadFloats<2>(f, action, &s.center.x);
      break;
    case Kind::Device: {
      // Raw cannot give nullptr for the action key, since the key was found in this object above.
      const Json* p = f.Raw(action);
      if (!p->is_object()) f.Fail(action, "expected an object of profile changes");
      s.patch = *p;
      break;
    }
    case Kind::ExpectEvent: {
      ReadText(f, action, s.text);
      // Kept optional because 0 has a meaning of its own: no count asks for at least one event, a
      // count of 0 asks for none.
      if (f.Has("count")) {
        int c = 0;
        f.Read("count", c);
        if (c < 0) f.Fail("count", "cannot be negative");
        s.count = c;
      }
      if (const Json* p = f.Raw("params")) {
        if (!p->is_object()) f.Fail("params", "expected an object of parameter: value");
        for (auto& [k, v] : p->items())
          if (!v.is_number() && !v.is_string()) f.Fail("params", "the value of " + k + " must be a number or a text");
        s.params = *p;
      }
      break;
    }
    case Kind::ExpectPref: {
      ReadText(f, action, s.text);
      // A missing "equals" leaves the member null, which ExpectPref takes as a check for presence
      // alone. An explicit null is refused here, so it cannot pass for that.
      if (const Json* e = f.Raw("equals")) {
        if (!e->is_number() && !e->is_string() && !e->is_boolean())
          f.Fail("equals", "expected a number, a text or true/false");
        s.equals = *e;
      }
      f.Read("field", s.field);
      break;
    }
    case Kind::ExpectQuit:
      f.Read(action, s.code);
      break;
    case Kind::Relaunch: {
      const Json* r = f.Raw(action);
      if (!r->is_object()) f.Fail(action, "expected an object (optionally {\"prefs\": {key: value}})");
      // Starts as an empty object, so {"relaunch": {}} restarts with no prefs given. When "prefs"
      // is present, its contents replace the object.
      s.patch = Json::object();
      for (auto& [key, value] : r->items()) {
        if (key != "prefs") f.Fail(action, "unknown key " + key);
        if (!value.is_object()) f.Fail(action, "prefs: expected an object of key: value");
        for (auto& [k, v] : value.items())
          if (v.is_null()) f.Fail(action, "prefs: the value of " + k + " is empty");
        s.patch = value;
      }
      break;
    }
  }
  // Comes after the switch, when every allowed key has been read. A key that belongs to another
  // action, such as "seconds" on a click, is caught here.
  f.Finish();
  return s;
}

PlayScript::Start PlayScript::ParseStart(const Json& j, const std::string& file) {
  JsonFields f(j, file + ": start");
  Start start;
  // Both or neither: the message names whichever of the two is absent.
  if (f.Has("season") != f.Has("level")) f.Fail(f.Has("season") ? "level" : "season", "missing (season and level go together)");
  if (f.Has("season")) {
    int season = 0, level = 0;
    f.Read("season", season);
    f.Read("level", level);
    start.season = season;
    start.level = level;
  }
  if (const Json* prefs = f.Raw("prefs")) {
    if (!prefs->is_object()) f.Fail("prefs", "expected an object of key: value");
    for (auto& [key, value] : prefs->items())
      if (value.is_null()) f.Fail("prefs", "the value of " + key + " is empty");
    start.prefs = *prefs;
  }
  f.Finish();
  return start;
}

PlayScript PlayScript::Parse(const std::string& text, const std::string& file) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    throw InputError(file + ": malformed JSON: " + e.what());
  }
  JsonFields top(j, file);
  PlayScript script;
  script.file = file;
  top.Read("name", script.name);
  top.Read("device", script.device);
  if (const Json* start = top.Raw("start")) script.start = ParseStart(*start, file);
  const Json* steps = top.Raw("steps");
  if (!steps) top.Fail("steps", "missing");
  if (!steps->is_array()) top.Fail("steps", "expected a list of steps");
  // Checked before the steps are parsed, so an unknown top-level key is reported ahead of a fault
  // inside a step.
  top.Finish();
  for (size_t i = 0; i < steps->size(); ++i)
    script.steps.push_back(ParseStep((*steps)[i], static_cast<int>(i) + 1, file));
  return script;
}

PlayScript PlayScript::LoadFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk. The path is passed on as the file name that
  // opens each message.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path + ": no such play script");
  std::stringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str(), path);
}

}  // namespace engine
