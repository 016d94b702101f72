#pragma once
// A booted game whose ads are drawn by the headless presenter, so that tests can close its panels.
#include "Ads/HeadlessAdPresenter.h"
#include "Ads/MobileAds.h"
#include "Time/WallClock.h"
#include "game/Support/GameWorld.h"

#include <gtest/gtest.h>

namespace game::test {

class AdWorld : public testing::Test {
protected:
    void SetUp() override
    {
        world.BootToTitle();
        platform::MobileAds::SetPresenter(&presenter);
    }
    void TearDown() override
    {
        platform::MobileAds::SetPresenter(nullptr);
        engine::WallClock::Reset();
    }

    platform::HeadlessAdPresenter presenter;
    GameWorld world;
};

} // namespace game::test
