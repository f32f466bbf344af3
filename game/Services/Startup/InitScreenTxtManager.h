#pragma once
// InitScreenTxtManager: the status line of "InitializationScreen". The remote configuration and
// the ad start-up write their words into it while the loading screen runs beside them.
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/ClassBinder.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

namespace game {

class InitScreenTxtManager : public engine::Script {
 public:
  static constexpr int Init_Txt_ID = 2901;
  static constexpr int Fetch_Txt_ID = 2902;
  static constexpr int LoadingText_ID = 2903;

  static engine::Ref<InitScreenTxtManager> Instance;

  engine::Ref<engine::Text> splashLoadingText;
  engine::Ref<engine::LocalizedText> TxtID;

  void Awake() override;
  void OnEnable() override;

  void SetID(int wordID);
  void SetInitializing() { SetID(Init_Txt_ID); }
  void SetFetchingRemoteData() { SetID(Fetch_Txt_ID); }
  void SetLoading() { SetID(LoadingText_ID); }
  void SetCheckingInternet() {}
  void SetText(const std::string& message);

  // SetID on the live instance, when there is one.
  static void Show(int wordID);

  static void Bind(engine::ClassBinder<InitScreenTxtManager>& b);
};

}  // namespace game
