#pragma once
// The achievements and coins screen in a headless game: booted to the real Title on a fixed clock (half a second
// past 10:00, so that a stored limit drops its fraction), the title's popups closed, ads drawn by the
// headless presenter, analytics into a file, and the frame drawn to QUORRIN_LOOK_DIR when it is set.
#include "AnalyticsClient.h"
#include "Ads/HeadlessAdPresenter.h"
#include "Controllers/Chronology/ChronologyCellController.h"
#include "Controllers/Chronology/ChronologyListController.h"
#include "Controllers/Chronology/ChronologyStateController.h"
#include "Controllers/Chronology/ChronologyUIController.h"
#include "Entities/User/UserData2.h"
#include "Framework/DateTime.h"
#include "Render/RenderDevice.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"
#include "engine/ScopedRenderDevice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

class ChronologyWorld : public testing::Test {
protected:
    using Scenes = SceneTransitionManager::Scenes;
    using Cell = ChronologyCellController;

    void SetUp() override;
    void TearDown() override;

    // Presses the title's button of the screen and waits until the screen has settled.
    void Open();
    void BackToTitle();
    // Closes the popups open now and those their closing opens.
    void CloseAllPopups();
    static std::shared_ptr<UserData2> Player();
    // Stores the attain entries (achievement index, moment) as the achievement record.
    static void StoreAttained(const std::vector<std::pair<int, DateTime>>& entries);
    // The live rows in display order.
    std::vector<Cell*> Rows() const;
    // The analytics events' "transaction_context" values, in order.
    std::vector<std::string> CoinEvents() const;
    void Draw(const std::string& name);
    // The open window of that template name, or null.
    template <class T>
    T* Window(const std::string& name) const
    {
        if (T* window = world.headless.FindComponent<T>(name))
            return window;
        return world.headless.FindComponent<T>(name + "(Clone)");
    }

    GameWorld world {Scenes::Type::WriteQuestion}; // the real title, a stand-in for the question screen
    TempPreferences preferences;
    platform::HeadlessAdPresenter presenter;
    std::unique_ptr<platform::AnalyticsClient> analytics;
    enginetest::ScopedRenderDevice device {{640, 1136}};
    ChronologyStateController* screen = nullptr;
    ChronologyUIController* ui = nullptr;
    ChronologyListController* list = nullptr;
};

} // namespace game::test
