// Native sizes of images from the sprite list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "tests/support/SimWorld.h"

namespace {

class NativeSize : public testing_support::SimWorld {
 protected:
  NativeSize() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::path(::testing::TempDir()) / ("twofold_sprites_" + std::string(info->name()));
    // Removes what an interrupted earlier run may have left, so an old sprite list can't be picked
    // up.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::Content::SetRoot(root_);
  }
  ~NativeSize() override {
    engine::Content::ResetRoot();
    std::error_code ec;
    // This overload reports failure through the error code; an exception leaving a destructor
    // would end the whole test program.
    std::filesystem::remove_all(root_, ec);
  }
  void WriteList(const std::string& text) { std::ofstream(root_ / engine::SpriteLibrary::kFile) << text; }
  engine::Image* MakeImage(bool withRect = true) {
    auto* go = Create("Icon");
    // Without a rectangle the rect member keeps its previous value, so it still refers to an
    // earlier image, if there was one.
    if (withRect) rect = go->AddComponent<engine::RectTransform>();
    return go->AddComponent<engine::Image>();
  }

  std::filesystem::path root_;
  engine::RectTransform* rect = nullptr;
};

TEST_F(NativeSize, TheRectangleTakesTheListedPixelSize) {
  // The name appears twice with different sizes. The first entry must win, giving 128 x 64 and not
  // 1 x 1, and the repeat is logged.
  WriteList(R"({"sprites": [{"name": "Shirt", "width": 128, "height": 64},
                            {"name": "Shirt", "width": 1, "height": 1}]})");
  auto* image = MakeImage();
  image->SetSprite("Shirt");
  image->SetNativeSize();
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{128.f, 64.f}));
  EXPECT_TRUE(LoggedPart("'Shirt' is listed twice"));
}

TEST_F(NativeSize, UnknownSpritesAndMissingRectanglesKeepTheirSize) {
  WriteList(R"({"sprites": [{"name": "Shirt", "width": 128, "height": 64}]})");
  auto* image = MakeImage();
  image->SetSprite("Pants");
  image->SetNativeSize();
  // 100 x 100 is the size a new rectangle starts with, so the unknown sprite left it unchanged.
  EXPECT_EQ(rect->sizeDelta(), (engine::Vector2{100.f, 100.f}));
  EXPECT_TRUE(LoggedPart("no native size for sprite 'Pants'"));

  auto* bare = MakeImage(false);
  bare->SetSprite("Shirt");
  // The sprite is in the list this time; what is lacking is a rectangle to resize, which has to be
  // logged and not crash.
  bare->SetNativeSize();
  EXPECT_TRUE(LoggedPart("(no rectangle)"));
}

TEST_F(NativeSize, AMalformedListIsReportedAndKnowsNoSprite) {
  // The JSON is cut off after the opening bracket. The lookup must then return no size and log one
  // error.
  WriteList(R"({"sprites": [)");
  EXPECT_FALSE(engine::SpriteLibrary::SizeOf("Shirt"));
  EXPECT_EQ(Errors(), 1);
}

}  // namespace
