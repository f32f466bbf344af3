#pragma once
// The ad-mediation service: start-up, banners and medium rectangles (create at an ad-view
// position 0..8, show, hide, destroy), interstitial and rewarded ads (load, ready, show), and
// their events, all addressed by ad unit id and answered from the device profile per format
// (fill, load delay, failure code and message, display failure, time on screen, revenue).
//
// Events are raised on the main thread in OnFrameStart, never inside the call that caused them.
// A full-screen ad, once displayed, pays its revenue, sends the application to the background
// (pause and focus messages) when the profile says so, and on its end comes back, then raises
// hidden; a rewarded ad raises its reward just before hidden when the profile grants it. A
// banner pays once per load, when it is visible and loaded. Showing consumes a ready ad; neither
// format reloads by itself.
#include <map>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

namespace engine {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded };

struct AdInfo {
  std::string adUnitId;
  std::string format;
  std::string networkName;
  std::string placement;
  double revenue = 0;
  std::string revenuePrecision;
  std::string currency;
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

class AdMediation : public EngineSystem {
 public:
  static constexpr int kPositionCount = 9;

  struct Events {
    Event<const std::string&, const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;
    Event<const std::string&, const AdInfo&> displayed;
    Event<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Event<const std::string&, const AdReward&, const AdInfo&> receivedReward;
    Event<const std::string&, const AdInfo&> revenuePaid;
    Event<const std::string&, const AdInfo&> hidden;
  };
  struct View {
    int position = 0;
    bool loaded = false;
    bool visible = false;
    bool paid = false;
    Color background{0, 0, 0, 0};
    std::map<std::string, std::string> extra;
    int generation = 0;
  };
  struct Impression {
    AdFormat format;
    std::string adUnitId;
    double time;
  };

  int Order() const override;

  static void SetHasUserConsent(bool consent);
  // The service's own debugging screen for its networks; here a log line, counted for tests.
  static void ShowMediationDebugger();
  static int mediationDebuggerOpenings();
  static void Initialize();
  static bool isInitialized();
  static Event<>& initialized();

  static void CreateBanner(const std::string& unit, int position);
  static void SetBannerBackgroundColor(const std::string& unit, const Color& color);
  static void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
  static void ShowBanner(const std::string& unit);
  static void HideBanner(const std::string& unit);
  static void DestroyBanner(const std::string& unit);
  static void CreateMRec(const std::string& unit, int position);
  static void ShowMRec(const std::string& unit);
  static void HideMRec(const std::string& unit);
  static void DestroyMRec(const std::string& unit);
  // nullptr when there is no such view.
  static const View* banner(const std::string& unit);
  static const View* mrec(const std::string& unit);

  static void LoadInterstitial(const std::string& unit);
  static bool IsInterstitialReady(const std::string& unit);
  static void ShowInterstitial(const std::string& unit);
  static void LoadRewarded(const std::string& unit);
  static bool IsRewardedReady(const std::string& unit);
  static void ShowRewarded(const std::string& unit);

  static Events& events(AdFormat format);
  static const std::vector<Impression>& impressions();
  static std::string NameOf(AdFormat format);

 private:
  struct FullScreen {
    bool loading = false;
    bool ready = false;
    bool showing = false;
  };
  static AdMediation& Instance();
  static AdInfo InfoFor(AdFormat f, const std::string& unit);
  void CreateView(AdFormat f, const std::string& unit, int position);
  void SetVisible(AdFormat f, const std::string& unit, bool visible);
  void DestroyView(AdFormat f, const std::string& unit);
  void PayIfShown(AdFormat f, const std::string& unit);
  void Load(AdFormat f, const std::string& unit);
  bool Ready(AdFormat f, const std::string& unit);
  void Show(AdFormat f, const std::string& unit);
  std::map<std::string, View>& Views(AdFormat f) { return f == AdFormat::Banner ? banners_ : mrecs_; }
  std::map<std::string, FullScreen>& Slots(AdFormat f) { return f == AdFormat::Interstitial ? interstitials_ : rewardeds_; }

  bool consent_ = false;
  int debuggerOpenings_ = 0;
  bool initializing_ = false;
  bool initialized_ = false;
  Event<> initializedEvent_;
  Events events_[4];
  std::map<std::string, View> banners_, mrecs_;
  std::map<std::string, FullScreen> interstitials_, rewardeds_;
  std::vector<Impression> impressions_;
  int generation_ = 0;
};

}  // namespace engine
