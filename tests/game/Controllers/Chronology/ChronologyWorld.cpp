/*
 * Brings a headless game to the title on a fixed clock, and from there into the chronology screen
 * and back, so that tests can drive the real screen. SetUp boots first, then installs the ad
 * presenter and the analytics client and clears the popups. Open presses the title's button and
 * fills screen, ui and list, which Rows and BackToTitle dereference, so Open has to succeed before
 * either is called. StoreAttained writes a record to the save data, and CoinEvents reads back what
 * the analytics client has put in its file.
 */
#include "game/Controllers/Chronology/ChronologyWorld.h"
#include "game/Support/LocalTime.h"

#include "Ads/MobileAds.h"
#include "Controllers/Commons/UI/Popup/OverlayPopupContainer.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "Data/File/User/UserAchievements2.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Text/Utf.h"
#include "Time/WallClock.h"
#include "UI/Button.h"
#include "UI/UISystem.h"
#include "Utility/AnalyticsUtility.h"
#include "Views/Scroll/InfiniteScroll.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace game::test {
namespace {

// The result is 10:00:00.500 local time, not 10:30.
std::chrono::system_clock::time_point HalfPastTen()
{
    return LocalTime(2026, 12, 26, 10) + std::chrono::milliseconds(500);
}

} // namespace

void ChronologyWorld::SetUp()
{
    // The clock is fixed before the boot, so the boot and the screen see the same moment.
    engine::WallClock::SetFixed(HalfPastTen());
    ASSERT_TRUE(device);
    world.BootToTitle();
    platform::MobileAds::SetPresenter(&presenter);
    analytics = std::make_unique<platform::AnalyticsClient>(world.dataFolder.path / "events.jsonl");
    AnalyticsUtility::SetClient(analytics.get());
    CloseAllPopups();
    UserDataManager::Instance().SetOpendOperatingInstruction(
        engine::ToUtf16(SceneOperatingInstructionController::Pages::Chronology), 1);
}

void ChronologyWorld::TearDown()
{
    // Both globals hold plain pointers to members of the fixture, so they are cleared here, before
    // the fixture is destroyed.
    AnalyticsUtility::SetClient(nullptr);
    platform::MobileAds::SetPresenter(nullptr);
    engine::WallClock::Reset();
}

void ChronologyWorld::Open()
{
    auto* button = world.headless.FindComponent<engine::Button>("ChronologyButton");
    ASSERT_NE(button, nullptr);
    button->Press();
    // A failed ASSERT leaves Open but not the test that called it; list and the others may then
    // still be null.
    ASSERT_TRUE(world.RunUntil([] { return GameWorld::IsLoaded(Scenes::Type::Chronology); }));
    world.Settle();
    world.Frames(3);
    engine::GameObject* holder = engine::GameObject::Find("ChronologyStateController");
    ASSERT_NE(holder, nullptr);
    screen = holder->GetComponent<ChronologyStateController>();
    ui = holder->GetComponent<ChronologyUIController>();
    list = screen->listController.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(list, nullptr);
}

void ChronologyWorld::BackToTitle()
{
    screen->OnClickReturnButton();
    world.Settle();
    world.Frames(3);
    // The scene has been left, so the pointers into it are dropped; Open looks them up again.
    screen = nullptr;
    ui = nullptr;
    list = nullptr;
}

void ChronologyWorld::CloseAllPopups()
{
    // The loop below stops at the first count of zero, so windows that open a little late get half
    // a second to appear.
    world.Run(0.5f);
    // Closing one window can open the next, hence the repeated rounds; the cap of 50 keeps a
    // window that keeps returning from hanging the test.
    for (int round = 0; round < 50 && GameWorld::Popups().CountWindows() > 0; ++round) {
        GameWorld::Popups().CloseAll();
        world.Frames(2);
    }
}

std::shared_ptr<UserData2> ChronologyWorld::Player() { return UserDataManager::Instance().UserData(); }

void ChronologyWorld::StoreAttained(const std::vector<std::pair<int, DateTime>>& entries)
{
    // The record starts empty, so entries stored earlier are not merged in.
    UserAchievements2 file;
    auto record = std::make_shared<UserAchievement2>();
    for (const auto& [index, moment] : entries)
        record->attainDataList.Add(std::make_shared<UserAchievement2::AttainData2>(index, moment));
    file.Save(record);
}

std::vector<ChronologyWorld::Cell*> ChronologyWorld::Rows() const
{
    std::vector<Cell*> rows;
    // Null and inactive items of the scroll are passed over, so the result can be shorter than
    // ItemList.
    for (const auto& item : list->infiniteScroll->ItemList())
        if (item && item->activeSelf())
            rows.push_back(item->GetComponentInChildren<Cell>(true));
    return rows;
}

std::vector<std::string> ChronologyWorld::CoinEvents() const
{
    std::vector<std::string> contexts;
    std::ifstream in(analytics->File());
    // Each line is one JSON object, and a malformed line makes parse throw. Events without the key
    // are skipped, so a position in the result is not a line number of the file.
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.contains("transaction_context"))
            contexts.push_back(event["transaction_context"].get<std::string>());
    }
    return contexts;
}

void ChronologyWorld::Draw(const std::string& name)
{
    world.Frames(3);
    // With the variable unset the three frames still run, but no picture is saved.
    if (const char* folder = std::getenv("QUORRIN_LOOK_DIR"))
        device->SavePng(std::string(folder) + "/chronology_" + name + ".png");
}

} // namespace game::test
