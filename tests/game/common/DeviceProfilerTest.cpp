/*
 * Checks how the device profiler judges a phone and what it then changes. Each test fakes the
 * hardware before calling the profiler, because the verdict comes from the faked model name and
 * memory size. Verdicts are compared with a table, and side effects are read back from the global
 * quality and display settings and from the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/DisplaySettings.h"
#include "engine/render/QualitySettings.h"
#include "game/Gameplay/Common/DeviceProfiler.h"
#include "tests/game/common/RecordHelpers.h"
#include "tests/support/SimWorld.h"

using game::DeviceProfiler;

namespace {

class DeviceProfilerTest : public testing_support::SimWorld {
 protected:
  // GPU and processor stay fixed, so a changed verdict can come only from the model name or the
  // memory size.
  void UseModel(const std::string& model, int memoryMB) {
    common_test::UseHardware({model, memoryMB, "Adreno (TM) 740", "Snapdragon 8"});
  }
};

TEST_F(DeviceProfilerTest, LowEndByMemoryOrByModel) {
  struct Case {
    const char* model;
    int memoryMB;
    int overrideMB;
    bool lowEnd;
  };
  // The memory limit is inclusive: 4000 MB is low-end, 4001 is not. A non-zero override replaces
  // the real size both ways: 12288 with 4000 is low-end, 2048 with 6000 is not. The 8192 MB rows
  // are decided by the model name alone.
  const Case cases[] = {
      {"Pixel 8", 4000, 0, true},
      {"Pixel 8", 4001, 0, false},
      {"Pixel 8", 12288, 4000, true},
      {"Pixel 8", 2048, 6000, false},
      {"OPPO A53", 8192, 0, true},
      {"oppo a54", 8192, 0, false},
      {"Reno 53 by Oppo", 8192, 0, true},
      {"Redmi 9A (MT6762)", 8192, 0, true},
      {"Helio MT6765", 8192, 0, true},
      {"Dimensity MT6835", 8192, 0, true},
      {"mt6878 board", 8192, 0, true},
      {"Galaxy A12 MT6769", 8192, 0, true},
      {"Spreadtrum SC9863A", 8192, 0, true},
      {"Unisoc T606", 8192, 0, true},
      {"Qualcomm SDM439", 8192, 0, true},
      {"Huawei Kirin 710", 8192, 0, true},
      {"Kirin 9000", 8192, 0, false},
      {"vivo 1904", 8192, 0, true},
      {"vivo 2027", 8192, 0, false},
      {"itel A70", 8192, 0, true},
      {"Realme C11", 8192, 0, true},
      {"realme 8", 8192, 0, false},
      {"Sunny 4 Plus", 8192, 0, true},
  };
  for (const Case& c : cases) {
    UseModel(c.model, c.memoryMB);
    EXPECT_EQ(DeviceProfiler::IsLowEndDevice(c.overrideMB), c.lowEnd) << c.model << " " << c.memoryMB << " MB";
  }
  EXPECT_TRUE(Logged("[DeviceProfiler] RAM override active: 4000MB"));
  EXPECT_TRUE(Logged("[DeviceProfiler] RAM override active: 6000MB"));
}

TEST_F(DeviceProfilerTest, SafeSettingsOnlyOnALowEndDevice) {
  UseModel("Pixel 8", 8192);
  const int quality = engine::QualitySettings::GetQualityLevel();
  // Has to come before the low-end call, which changes the global settings that are expected
  // untouched here.
  DeviceProfiler::ApplySafePerformanceSettings(0);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), quality);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), -1);
  EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::All);
  EXPECT_FALSE(LoggedPart("Low-end device detected"));

  // The same phone turns low-end by override alone, as 3500 is under the 4000 limit.
  DeviceProfiler::ApplySafePerformanceSettings(3500);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 30);
  EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
  EXPECT_TRUE(Logged("[DeviceProfiler] Low-end device detected. Performance settings applied."));
}

}  // namespace
