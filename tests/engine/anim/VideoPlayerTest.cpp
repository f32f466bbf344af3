#include <gtest/gtest.h>

#include "engine/anim/RenderTexture.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/anim/AnimWorld.h"

using engine::VideoPlayer;

namespace {

// content/videos.json of this folder: "Intro" lasts 2 s, "Logo" 0.5 s.
class VideoPlayerTest : public anim_test::AnimWorld {
 protected:
  VideoPlayer* MakePlayer(const std::string& clip) {
    auto* v = Create("Screen")->AddComponent<VideoPlayer>();
    v->SetClip(clip);
    v->prepareCompleted.Subscribe([this](VideoPlayer*) { Note("prepared"); });
    v->loopPointReached.Subscribe([this](VideoPlayer*) { Note("end"); });
    v->errorReceived.Subscribe([this](VideoPlayer*, const std::string& m) { Note("error: " + m); });
    start = engine::Time::frameCount();
    return v;
  }
  void Note(const std::string& what) {
    heard.push_back(what + " @" + std::to_string(engine::Time::frameCount() - start));
  }
  std::vector<std::string> heard;
  long long start = 0;
};

TEST_F(VideoPlayerTest, PreparedTheNextFrameThenPlaysToTheEndOnTheRealClock) {
  VideoPlayer* v = MakePlayer("Intro");
  // As the intro panel does: play when prepared.
  v->prepareCompleted.Subscribe([](VideoPlayer* p) { p->Play(); });
  v->Prepare();
  EXPECT_FALSE(v->isPrepared());
  engine::Time::SetTimeScale(0.0f);  // video runs on unscaled time
  Step();
  EXPECT_TRUE(v->isPrepared());
  EXPECT_TRUE(v->isPlaying());
  EXPECT_DOUBLE_EQ(v->length(), 2.0);
  Step(60);
  EXPECT_NEAR(v->time(), 1.0, 1e-9);
  Step(59);
  EXPECT_TRUE(v->isPlaying());
  Step();
  EXPECT_FALSE(v->isPlaying());
  EXPECT_DOUBLE_EQ(v->time(), 2.0);
  Step(30);
  EXPECT_EQ(heard, (std::vector<std::string>{"prepared @1", "end @121"}));
}

TEST_F(VideoPlayerTest, PrepareAskedInsideAFrameIsAnsweredTheFrameAfter) {
  struct Asker : engine::Script {
    VideoPlayer* player = nullptr;
    bool ask = false;
    void Update() override {
      if (ask) player->Prepare();
      ask = false;
    }
  };
  VideoPlayer* v = MakePlayer("Logo");
  auto* asker = v->gameObject()->AddComponent<Asker>();
  asker->player = v;
  Step(3);
  asker->ask = true;
  Step();
  EXPECT_FALSE(v->isPrepared());
  Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"prepared @5"}));
}

TEST_F(VideoPlayerTest, AMissingClipRaisesTheErrorEventTheNextFrame) {
  for (bool viaPlay : {false, true}) {
    SCOPED_TRACE(viaPlay);
    heard.clear();
    VideoPlayer* v = MakePlayer("Trailer");
    if (viaPlay) v->Play();
    else v->Prepare();
    EXPECT_TRUE(heard.empty());
    Step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"error: clip 'Trailer' could not be found @1"}));
    EXPECT_FALSE(v->isPrepared());
    EXPECT_FALSE(v->isPlaying());
    engine::Object::DestroyImmediate(v->gameObject());
  }
}

TEST_F(VideoPlayerTest, LoopPauseAndStop) {
  VideoPlayer* v = MakePlayer("Logo");
  v->SetIsLooping(true);
  v->Play();  // prepares first
  Step(61);   // prepared at 1, then two laps of 30 frames
  EXPECT_EQ(heard, (std::vector<std::string>{"prepared @1", "end @31", "end @61"}));
  EXPECT_TRUE(v->isPlaying());
  EXPECT_NEAR(v->time(), 0.0, 1e-9);
  Step(15);
  v->Pause();
  Step(30);
  EXPECT_TRUE(v->isPaused());
  EXPECT_NEAR(v->time(), 0.25, 1e-9);
  v->Play();
  Step(15);
  EXPECT_EQ(heard.back(), "end @121");
  v->Stop();
  EXPECT_FALSE(v->isPrepared());
  EXPECT_EQ(v->time(), 0.0);
  Step(60);
  EXPECT_EQ(heard.size(), 4u);
  v->Play();
  v->SetEnabled(false);  // switching off ends it, preparation included
  Step(3);
  v->SetEnabled(true);
  Step(3);
  EXPECT_FALSE(v->isPlaying());
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(VideoPlayerTest, SceneFieldsNameTheClipAndTheTargetTexture) {
  engine::SceneManager::LoadSceneFromText("VideoPlayerScreen", R"({"objects": [{"name": "Panel", "components": [
      {"type": "VideoPlayer", "fields": {"clip": "Intro", "renderMode": "RenderTexture",
                                         "targetTexture": "asset:Textures/Intro"}}]}]})");
  auto* v = engine::GameObject::Find("Panel")->GetComponent<VideoPlayer>();
  ASSERT_NE(v->targetTexture(), nullptr);
  EXPECT_EQ(v->targetTexture()->width(), 1280);
  EXPECT_EQ(v->renderMode(), engine::VideoRenderMode::RenderTexture);
  EXPECT_FALSE(v->isPrepared());  // nothing plays until asked
  v->SetTargetTexture(nullptr);
  EXPECT_EQ(v->targetTexture(), nullptr);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
