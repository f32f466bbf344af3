/*
 * Switches between two virtual cameras by giving the wanted one priority 1 and the other 0. A
 * request returns early when curCam already names its camera, and an unassigned camera is skipped.
 */
#include "game/Movement/SwitchCameras.h"

namespace game {

void SwitchCameras::FreeLookCam() {
  if (curCam == CameraType::Freelook) return;
  if (Slide) Slide->SetPriority(0);
  if (FreeLook) FreeLook->SetPriority(1);
}

void SwitchCameras::SlideCam() {
  if (curCam == CameraType::Slide) return;
  if (FreeLook) FreeLook->SetPriority(0);
  if (Slide) Slide->SetPriority(1);
}

void SwitchCameras::Bind(engine::ClassBinder<SwitchCameras>& b) {
  using S = SwitchCameras;
  b.Field("curCam", &S::curCam)
      .Field("FreeLook", &S::FreeLook)
      .Field("Slide", &S::Slide)
      .Method("FreeLookCam", &S::FreeLookCam)
      .Method("SlideCam", &S::SlideCam);
}

}  // namespace game
