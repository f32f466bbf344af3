/*
 * Turns the fields a scene gives a clip into one transform tween and steers that tween afterwards.
 * Waking, tween() and the controls all lead to MakeTween, which reads the fields once and keeps
 * the handle, so a field changed later does not reach a tween already made. The controls go
 * through ForEachClip and so act on sibling clips of the same object too, not just on the clip
 * they are called on. Destroying a clip kills only its own tween.
 */
#include "engine/tween/TweenClip.h"

#include "engine/core/Transform.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

void TweenClip::Bind(ClassBinder<TweenClip>& b) {
  // Enum fields bound with this option go by name, so their names must be registered:
  // RegisterNames covers four of them, Easing::RegisterNames the eases.
  const FieldOptions byName{EnumAs::Name};
  b.Field("id", &TweenClip::id);
  b.Field("target", &TweenClip::target);
  b.Field("kind", &TweenClip::kind, byName);
  b.Field("endValue", &TweenClip::endValue);
  b.Field("path", &TweenClip::path);
  b.Field("pathType", &TweenClip::pathType, byName);
  b.Field("rotateMode", &TweenClip::rotateMode, byName);
  b.Field("duration", &TweenClip::duration);
  b.Field("ease", &TweenClip::ease, byName);
  b.Field("loops", &TweenClip::loops);
  b.Field("loopType", &TweenClip::loopType, byName);
  b.Field("delay", &TweenClip::delay);
  b.Field("relative", &TweenClip::relative);
  b.Field("from", &TweenClip::from);
  b.Field("unscaled", &TweenClip::unscaled);
  b.Field("autoPlay", &TweenClip::autoPlay);
  b.Field("autoKill", &TweenClip::autoKill);
  b.Method("Play", &TweenClip::Play);
  b.Method("PlayById", &TweenClip::PlayById);
  b.Method("Restart", &TweenClip::Restart);
  b.Method("RestartById", &TweenClip::RestartById);
  b.Method("PlayForward", &TweenClip::PlayForward);
  b.Method("PlayForwardById", &TweenClip::PlayForwardById);
  b.Method("PlayBackwards", &TweenClip::PlayBackwards);
  b.Method("PlayBackwardsById", &TweenClip::PlayBackwardsById);
  b.Method("Pause", &TweenClip::Pause);
  b.Method("PauseById", &TweenClip::PauseById);
  b.Method("Rewind", &TweenClip::Rewind);
  b.Method("RewindById", &TweenClip::RewindById);
  b.Method("Complete", &TweenClip::Complete);
  b.Method("Kill", &TweenClip::Kill);
}

void TweenClip::RegisterNames() {
  // The numbers repeat the enumerator values in TweenClip.h; a new kind needs an entry here as
  // well as a case in MakeTween.
  EnumNames::Register<TweenClipKind>({{"Move", 0}, {"LocalMove", 1}, {"Rotate", 2}, {"LocalRotate", 3},
                                      {"Scale", 4}, {"Path", 5}, {"LocalPath", 6}});
  EnumNames::Register<LoopType>({{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
  EnumNames::Register<RotateMode>({{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});
  EnumNames::Register<PathType>({{"Linear", 0}, {"CatmullRom", 1}});
}

Transform* TweenClip::animated() const {
  // An empty target falls back to the clip's own transform; the choice is made once, when the
  // tween is made.
  if (GameObject* go = target.Get()) return go->transform();
  return transform();
}

void TweenClip::MakeTween() {
  if (made_) return;
  // Set before building and never cleared, so a killed tween is not made again and later controls
  // meet the dead one.
  made_ = true;
  Transform* t = animated();
  switch (kind) {
    case TweenClipKind::Move: tween_ = TransformTweens::Move(t, endValue, duration); break;
    case TweenClipKind::LocalMove: tween_ = TransformTweens::LocalMove(t, endValue, duration); break;
    case TweenClipKind::Rotate: tween_ = TransformTweens::Rotate(t, endValue, duration, rotateMode); break;
    case TweenClipKind::LocalRotate: tween_ = TransformTweens::LocalRotate(t, endValue, duration, rotateMode); break;
    case TweenClipKind::Scale: tween_ = TransformTweens::Scale(t, endValue, duration); break;
    case TweenClipKind::Path: tween_ = TransformTweens::Path(t, path, duration, pathType); break;
    case TweenClipKind::LocalPath: tween_ = TransformTweens::LocalPath(t, path, duration, pathType); break;
  }
  tween_.SetId(id).SetEase(ease).SetLoops(loops, loopType).SetDelay(delay).SetUnscaled(unscaled).SetAutoKill(autoKill);
  if (from) tween_.From(relative);
  else tween_.SetRelative(relative);
  // A new tween begins in the playing state, so only the case without autoPlay needs a call.
  if (!autoPlay) tween_.Pause();
}

void TweenClip::EngineAwake() { MakeTween(); }

// The animated object may be another one that outlives this clip, so the tween has to be ended
// here.
void TweenClip::EngineDestroyed() { tween_.Kill(); }

Tween TweenClip::tween() {
  MakeTween();
  return tween_;
}

template <class F>
void TweenClip::ForEachClip(const std::string* clipId, F fn) {
  for (TweenClip* c : gameObject()->GetComponents<TweenClip>()) {
    // A null clipId selects every clip. With clips "in", "in" and "out", PlayById("in") reaches
    // two and Play reaches three.
    if (clipId && c->id != *clipId) continue;
    // A clip that has not woken yet gets its tween here, so fn acts on one that is already made.
    c->MakeTween();
    fn(c->tween_);
  }
}

Tween TweenClip::TweenById(const std::string& clipId) {
  for (TweenClip* c : gameObject()->GetComponents<TweenClip>())
    if (c->id == clipId) return c->tween();
  return Tween();
}

void TweenClip::Play() { ForEachClip(nullptr, [](Tween& t) { t.Play(); }); }
void TweenClip::PlayById(const std::string& clipId) { ForEachClip(&clipId, [](Tween& t) { t.Play(); }); }
void TweenClip::Restart() { ForEachClip(nullptr, [](Tween& t) { t.Restart(); }); }
void TweenClip::RestartById(const std::string& clipId) { ForEachClip(&clipId, [](Tween& t) { t.Restart(); }); }
void TweenClip::PlayForward() { ForEachClip(nullptr, [](Tween& t) { t.PlayForward(); }); }
void TweenClip::PlayForwardById(const std::string& clipId) { ForEachClip(&clipId, [](Tween& t) { t.PlayForward(); }); }
void TweenClip::PlayBackwards() { ForEachClip(nullptr, [](Tween& t) { t.PlayBackwards(); }); }
void TweenClip::PlayBackwardsById(const std::string& clipId) {
  ForEachClip(&clipId, [](Tween& t) { t.PlayBackwards(); });
}
void TweenClip::Pause() { ForEachClip(nullptr, [](Tween& t) { t.Pause(); }); }
void TweenClip::PauseById(const std::string& clipId) { ForEachClip(&clipId, [](Tween& t) { t.Pause(); }); }
void TweenClip::Rewind() { ForEachClip(nullptr, [](Tween& t) { t.Rewind(); }); }
void TweenClip::RewindById(const std::string& clipId) { ForEachClip(&clipId, [](Tween& t) { t.Rewind(); }); }
void TweenClip::Complete() { ForEachClip(nullptr, [](Tween& t) { t.Complete(); }); }
void TweenClip::Kill() { ForEachClip(nullptr, [](Tween& t) { t.Kill(); }); }

}  // namespace engine
