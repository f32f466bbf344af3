#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/TempContent.h"
#include "tests/support/SimWorld.h"

using engine::AudioClip;

namespace {

class AudioClipLibraryTest : public testing_support::SimWorld {};

TEST_F(AudioClipLibraryTest, ClipsComeFromTheListAndTheFirstOfANameWins) {
  audio_test::TempContent content;
  content.Write("clips.json", R"({"clips": [{"name": "Knock", "length": 0.4},
    {"name": "Bell", "length": 2.5}, {"name": "Knock", "length": 9}]})");
  AudioClip* knock = AudioClip::Find("Knock");
  ASSERT_NE(knock, nullptr);
  EXPECT_FLOAT_EQ(knock->length(), 0.4f);
  EXPECT_FLOAT_EQ(AudioClip::Find("Bell")->length(), 2.5f);
  EXPECT_EQ(AudioClip::Find("Gong"), nullptr);
  EXPECT_EQ(engine::Engine::Current().System<engine::AudioClipLibrary>().clips().size(), 2u);
  EXPECT_TRUE(Logged("clips.json: clip 'Knock' is listed twice; the first entry is kept"));
}

TEST_F(AudioClipLibraryTest, MissingOrMalformedListLeavesNoClipsAndSaysSo) {
  audio_test::TempContent content;
  EXPECT_EQ(AudioClip::Find("Knock"), nullptr);
  EXPECT_TRUE(Logged("clips.json: audio clip list not found"));
}

TEST_F(AudioClipLibraryTest, MalformedListIsReported) {
  audio_test::TempContent content;
  content.Write("clips.json", R"({"clips": [{"name": "Knock", )");
  EXPECT_EQ(AudioClip::Find("Knock"), nullptr);
  EXPECT_EQ(Errors(), 1);
}

TEST_F(AudioClipLibraryTest, ShippedListLoadsCleanly) {
  auto& clips = engine::Engine::Current().System<engine::AudioClipLibrary>().clips();
  EXPECT_FALSE(clips.empty());
  EXPECT_EQ(engine::Log::Captured().size(), 0u);  // no duplicate, unnamed or unreadable entry
  for (auto& c : clips) EXPECT_GT(c->length(), 0.f) << c->name();
}

}  // namespace
