/*
 * Loads the clip list once, on the first lookup, addition or listing, and owns the clips. Clips
 * from the file therefore come before added ones, and Find, scanning from the front, prefers them.
 * Each clip has its own allocation, so pointers handed out stay valid while the vector grows.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/scene/Content.h"

namespace engine {

namespace {
struct ClipEntry {
  std::string name;
  float length = 0;
  static void Bind(ClassBinder<ClipEntry>& b) {
    b.Field("name", &ClipEntry::name);
    b.Field("length", &ClipEntry::length);
  }
};
struct ClipList {
  std::vector<ClipEntry> clips;
  static void Bind(ClassBinder<ClipList>& b) { b.Field("clips", &ClipList::clips); }
};
}  // namespace

AudioClipLibrary::AudioClipLibrary() = default;
// Defined here, where AudioClip is a complete type, as destroying the unique_ptr elements
// requires.
AudioClipLibrary::~AudioClipLibrary() = default;

void AudioClipLibrary::LoadOnce() {
  if (loaded_) return;
  // Set before loading because Find, called below, enters LoadOnce again and would recurse without
  // end. It also means a failed load is not retried.
  loaded_ = true;
  auto text = Content::Read(kFile);
  if (!text) {
    Log::Error("{}: audio clip list not found", kFile);
    return;
  }
  std::optional<ClipList> list;
  try {
    list = FromJson<ClipList>(*text, kFile, RecordRead::Content);
  } catch (const JsonError& e) {
    Log::Error("{}", e.what());
    return;
  }
  if (!list) return;
  for (const ClipEntry& e : list->clips) {
    if (e.name.empty()) {
      Log::Warning("{}: a clip without a name is skipped", kFile);
      continue;
    }
    if (Find(e.name)) {
      Log::Warning("{}: clip '{}' is listed twice; the first entry is kept", kFile, e.name);
      continue;
    }
    clips_.push_back(std::make_unique<AudioClip>(e.name, e.length));
  }
}

AudioClip* AudioClipLibrary::Find(const std::string& name) {
  LoadOnce();
  for (auto& c : clips_)
    if (c->name() == name) return c.get();
  return nullptr;
}

AudioClip* AudioClipLibrary::Add(const std::string& name, float length) {
  LoadOnce();
  // Duplicates are accepted: the new clip is then reached through the returned pointer or clips(),
  // not through Find.
  clips_.push_back(std::make_unique<AudioClip>(name, length));
  return clips_.back().get();
}

const std::vector<std::unique_ptr<AudioClip>>& AudioClipLibrary::clips() {
  LoadOnce();
  return clips_;
}

}  // namespace engine
