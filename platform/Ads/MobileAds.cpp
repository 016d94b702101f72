/*
 * Keeps the event queue, the switches and the presenter in one state object that the static
 * methods share. Post stamps an event with the frame it is due, and Update advances the frame
 * counter and runs what has come due. LoadOutcome turns the switches into an error at the moment
 * it is asked.
 */
#include "Ads/MobileAds.h"

#include <algorithm>
#include <vector>

#include "Ads/HeadlessAdPresenter.h"

namespace platform {
namespace {

struct Pending {
    long dueFrame;
    std::function<void()> event;
};

struct Service {
    long frame = 0;
    std::vector<Pending> pending;
    bool enabled = true;
    bool loadsFail = false;
    double rewardAmount = 20.0;
    // Not owned; null selects the headless presenter below.
    AdPresenter* presenter = nullptr;
    HeadlessAdPresenter headless;
};

Service& State()
{
    static Service service;
    return service;
}

} // namespace

void MobileAds::Initialize(std::function<void()> onInitialized)
{
    if (onInitialized)
        Post(std::move(onInitialized));
}

void MobileAds::Update()
{
    Service& state = State();
    ++state.frame;
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& item : state.pending) {
        (item.dueFrame <= state.frame ? due : later).push_back(std::move(item));
    }
    // The queue is replaced before any event runs, so a Post made by an event goes to the new
    // queue and not into the list being walked.
    state.pending = std::move(later);
    for (Pending& item : due) {
        item.event(); // may post more, for a later frame
    }
}

void MobileAds::Post(std::function<void()> event, int framesLater)
{
    // A delay below 1 counts as 1: posted at frame 7 with 0, the event is due at frame 8.
    State().pending.push_back({State().frame + std::max(1, framesLater), std::move(event)});
}

std::optional<LoadAdError> MobileAds::LoadOutcome()
{
    // Checked first, so code 2 wins when both switches would fail the load.
    if (!State().enabled)
        return LoadAdError {{2, "Ads are switched off."}};
    if (State().loadsFail)
        return LoadAdError {{3, "No fill."}};
    return std::nullopt;
}

void MobileAds::SetEnabled(bool enabled) { State().enabled = enabled; }
bool MobileAds::Enabled() { return State().enabled; }
void MobileAds::SetLoadsFail(bool fail) { State().loadsFail = fail; }
bool MobileAds::LoadsFail() { return State().loadsFail; }
void MobileAds::SetRewardAmount(double amount) { State().rewardAmount = amount; }
double MobileAds::RewardAmount() { return State().rewardAmount; }

void MobileAds::SetPresenter(AdPresenter* presenter) { State().presenter = presenter; }

AdPresenter& MobileAds::Presenter()
{
    Service& state = State();
    return state.presenter ? *state.presenter : state.headless;
}

void MobileAds::Reset()
{
    Service& state = State();
    state.pending.clear();
    state.enabled = true;
    state.loadsFail = false;
    state.rewardAmount = 20.0;
    state.presenter = nullptr;
}

} // namespace platform
