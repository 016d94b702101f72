/*
 * Runs the behaviour base class inside a headless engine that moves 0.1 s of game time per step.
 * The fixture boots a scene, puts one probe object into it and collects log lines; tests then call
 * helpers on the probe and step the engine when a result needs frames to pass. Child walks,
 * component lookup, position setters, sizes, colours, routines and the confirm window are covered.
 */
#include "Framework/CustomBehaviour.h"
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Routines/Wait.h"
#include "Scene/SceneManager.h"
#include "UI/Screen.h"
#include "Utility/AppUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::GameObject;

// Redeclares three helpers as public so that the tests can call them from outside the class.
class Probe final : public CustomBehaviour {
public:
    using CustomBehaviour::NextFrameAction;
    using CustomBehaviour::QueuedRoutine;
    using CustomBehaviour::WaitAction;
};

// Notes when a routine starts and ends. The name is taken by value because the coroutine outlives
// the call that created it; the list is held by reference and must live until the routine has
// finished.
engine::Routine Mark(std::vector<std::string>& marks, std::string name, float seconds)
{
    marks.push_back(name + " begins");
    co_await engine::Wait::Seconds(seconds);
    marks.push_back(name + " ends");
}

class CustomBehaviourTest : public ::testing::Test {
protected:
    // The sink is set before booting, so lines logged during the boot would be collected too. The
    // scene must be registered before Boot can name it.
    void SetUp() override
    {
        engine::Debug::SetSink([this](engine::LogType, std::string_view line) { lines.emplace_back(line); });
        engine::SceneManager::RegisterScene("Boot", [](engine::Scene) {});
        headless.Boot("Boot");
        probe = GameObject::Create("Probe")->AddComponent<Probe>();
    }
    // The sink captures the fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { engine::Debug::Reset(); }

    GameObject* Child(const char* name) { return GameObject::Create(name, &probe->gameObject()); }

    std::vector<std::string> lines;
    engine::HeadlessEngine headless {0.1f};
    Probe* probe = nullptr;
};

TEST_F(CustomBehaviourTest, ChildWalksCountOnlyThePassingChildren)
{
    std::vector<std::pair<int, std::string>> calls;
    auto record = [&calls](int index, GameObject& child) { calls.emplace_back(index, child.name()); };
    // Filters on the name, so B in the middle is skipped.
    auto isAOrC = [](GameObject& child) { return child.name() != "B"; };
    probe->ForAllChildsWithIndex(isAOrC, record);
    EXPECT_TRUE(calls.empty());

    Child("A");
    Child("B")->AddComponent<Probe>();
    Child("C");
    probe->ForAllChildsWithIndex(isAOrC, record);
    // The index counts passing children, not positions: C gets 1 although it is the third child.
    EXPECT_EQ(calls, (std::vector<std::pair<int, std::string>> {{0, "A"}, {1, "C"}}));

    std::vector<std::string> withProbe;
    probe->ForAllChildComponents<Probe>([&](Probe* p) { withProbe.push_back(p->name()); });
    EXPECT_EQ(withProbe, std::vector<std::string> {"B"});

    probe->DestroyChilds();
    // A frame runs before the count is read, so the children need not be gone as soon as
    // DestroyChilds returns.
    headless.Step();
    EXPECT_EQ(probe->transform().childCount(), 0);
}

TEST_F(CustomBehaviourTest, GetComponentOrAddComponentAddsOnce)
{
    Probe* other = probe->GetComponentOrAddComponent<Probe>();
    // The probe object already has a Probe, so that very component comes back.
    EXPECT_EQ(other, probe);
    GameObject* bare = Child("Bare");
    Probe* added = CustomBehaviour::GetComponentOrAddComponent<Probe>(*bare);
    EXPECT_EQ(CustomBehaviour::GetComponentOrAddComponent<Probe>(*bare), added);
    EXPECT_EQ(bare->GetComponents<Probe>().size(), 1u);
}

TEST_F(CustomBehaviourTest, PositionSettersKeepTheOtherCoordinates)
{
    probe->SetLocalPosition(1, 2, 3);
    probe->SetLocalPositionY(7);
    EXPECT_EQ(probe->transform().localPosition(), (engine::Vector3 {1, 7, 3}));
    probe->SetPosition(4, 5, 6);
    probe->SetPositionX(0);
    EXPECT_EQ(probe->transform().position(), (engine::Vector3 {0, 5, 6}));
}

TEST_F(CustomBehaviourTest, ScreenAndWorldSizeFollowTheScreen)
{
    engine::Screen::SetSize(720, 1280);
    EXPECT_EQ(CustomBehaviour::GetScreenSize(), (engine::Vector2 {720, 1280}));
    EXPECT_EQ(CustomBehaviour::GetWorldSize(), (engine::Vector2 {720, 1280}));
    // The screen size is static and outlasts the test, so 720 by 1280 is not left behind for the
    // tests that follow.
    engine::Screen::SetSize(640, 1136);
}

TEST_F(CustomBehaviourTest, ColoursFromBytes)
{
    const engine::Color c = CustomBehaviour::ColorFromRGB(255, 0, 128);
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1);
    // Alpha is scaled like the colours: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(CustomBehaviour::ColorFromRGBA(0, 0, 0, 51).a, 0.2f);
}

TEST_F(CustomBehaviourTest, TimedAndQueuedRoutines)
{
    std::vector<std::string> marks;
    probe->WaitAction(0.25f, [&] { marks.push_back("waited"); });
    probe->NextFrameAction([&] { marks.push_back("next frame"); });
    std::vector<engine::Routine> queue;
    queue.push_back(Mark(marks, "first", 0.1f));
    queue.push_back(Mark(marks, "second", 0.0f));
    probe->StartRoutine(probe->QueuedRoutine(std::move(queue)));
    // The queue's first routine runs up to its first wait inside StartRoutine, before any step.
    EXPECT_EQ(marks, std::vector<std::string> {"first begins"});
    headless.Step(2); // 0.2 s of game time
    // Two steps reach 0.2 s, still short of 0.25 s; the wait can end on the third step, at 0.3 s.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "waited"), 0);
    headless.Step(3);
    // Erasing the mark also proves that it ran once, and leaves the queue's order free of the
    // wait's timing.
    EXPECT_EQ(std::erase(marks, "waited"), 1u); // came after 0.25 s, beside the queue
    // The second routine begins only after the first has ended, even though its own wait is 0 s.
    EXPECT_EQ(
        marks, (std::vector<std::string> {"first begins", "next frame", "first ends", "second begins", "second ends"}));
}

TEST_F(CustomBehaviourTest, ClosingTheConfirmWindow)
{
    // With no window set the call still logs its line, with nothing after the colon.
    probe->CloseConfirmPopupWindow();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "@@@ 終了確認ポップアップを閉じる questionEndConfirmPopup:");

    auto* window = GameObject::Create("Confirm")->AddComponent<ConfirmPopupWindow>();
    int closes = 0;
    window->OnCloseEvent.Add([&closes] { ++closes; });
    probe->questionEndConfirmPopup = window;
    probe->CloseConfirmPopupWindow();
    EXPECT_EQ(closes, 1);
    // Closing raises the window's event once and clears the pointer, while the log line still
    // names the window.
    EXPECT_EQ(probe->questionEndConfirmPopup, nullptr);
    EXPECT_EQ(lines[1], "@@@ 終了確認ポップアップを閉じる questionEndConfirmPopup:Confirm (game::ConfirmPopupWindow)");
}

TEST_F(CustomBehaviourTest, ScreenRectangleOfAnElement)
{
    engine::RectTransform& rect = probe->transform();
    rect.SetSizeDelta({100, 40});
    rect.SetPosition({200, 300, 0});
    const engine::Rect screen = AppUtility::CalcurateScreenSpaceRect(rect);
    // The rectangle is centred on the position: 200 - 100 / 2 = 150 and 300 - 40 / 2 = 280.
    EXPECT_FLOAT_EQ(screen.x, 150);
    EXPECT_FLOAT_EQ(screen.y, 280);
    EXPECT_FLOAT_EQ(screen.width, 100);
    EXPECT_FLOAT_EQ(screen.height, 40);
}

} // namespace
} // namespace game
