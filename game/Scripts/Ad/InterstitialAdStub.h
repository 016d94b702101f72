#pragma once
// The interstitial-ad calls the screen controllers wait on, until the ad wrapper takes their place.
// With no ad SDK behind it every request fails at once, so screens go on without an advertisement.
#include <functional>

namespace game {

class InterstitialAdStub final {
public:
    static InterstitialAdStub& Instance();

    bool isFailed = true;
    std::function<void()> OnAdLoadedHandler;
    std::function<void()> OnAdFailedToLoadHandler;
    std::function<void()> OnAdClosedHandler;
    // Whether an ad is loaded and can be shown; the default asks nothing and answers false.
    std::function<bool(bool checkLoad)> request;

    bool RequestInterstitial(bool checkLoad) { return request ? request(checkLoad) : false; }
    void Reset() { *this = InterstitialAdStub(); }
};

} // namespace game
