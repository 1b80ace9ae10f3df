// The seam to an adverts mediation service (a platform component on phones). The game passes
// the user's consent to personalised adverts, starts the service, asks whether a rewarded video
// is ready and shows one; the service calls back when the video closes. A port installs its
// backend with SetService; until one is installed, the answer is that no video is ready.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AdMediationService {
 public:
  /// watchedToEnd: the video played to its end; network: the advertiser network's name.
  using ClosedCallback = std::function<void(bool watchedToEnd, const std::string& network)>;

  virtual ~AdMediationService() = default;
  /// Must come before Start: a service reads the consent once, when it starts.
  virtual void SetPersonalisedConsent(bool given) = 0;
  virtual void Start() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  /// Shows a rewarded video; `closed` is called once, when it closes. Nothing when none is ready.
  virtual void ShowRewardedVideo(ClosedCallback closed) = 0;
};

class AdMediation {
 public:
  static AdMediationService* Service() { return service_.get(); }
  static void SetService(std::unique_ptr<AdMediationService> service) { service_ = std::move(service); }

 private:
  static inline std::unique_ptr<AdMediationService> service_;
};

}  // namespace engine
