/*
 * Stands in for a real screen and lets a test steer it through static settings keyed by scene
 * name. Build makes the scene's objects; the loading routine then reads the settings, and the
 * ready and end hooks write to the shared journal. Since the statics outlive a world, Reset has to
 * run between tests.
 */
#include "game/Support/TestScreen.h"

#include "Core/GameObject.h"
#include "Routines/Wait.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Views/Theme/Theme.h"
#include "Views/Theme/UiLayout.h"

#include <stdexcept>

namespace game::test {

void TestScreen::Reset()
{
    loadSeconds.clear();
    neverFinish.clear();
    journal.clear();
}

void TestScreen::Build(engine::Scene scene)
{
    engine::GameObject& canvas = *engine::GameObject::Create("Canvas");
    UiLayout::ScreenCanvas(canvas);
    engine::GameObject& holder = UiLayout::Fill(canvas, scene.name() + "Controller");
    holder.AddComponent<TestScreen>();
    UiLayout::Backdrop(holder, "Content", Theme::PaperShade);
}

TestScreen* TestScreen::Find(const std::string& sceneName)
{
    for (TestScreen* screen : engine::Object::FindObjectsOfType<TestScreen>())
        if (screen->sceneName() == sceneName)
            return screen;
    return nullptr;
}

std::string TestScreen::sceneName() const { return gameObject().scene().name(); }

engine::Routine TestScreen::LoadRoutine()
{
    // A scene without an entry loads without waiting.
    if (const auto hold = loadSeconds.find(sceneName()); hold != loadSeconds.end())
        co_await engine::Wait::Seconds(hold->second);
    SetFinishLoading(!neverFinish.contains(sceneName()));
}

void TestScreen::OnReady() { journal.push_back(sceneName() + ":ready"); }

void TestScreen::OnEndLoading() { journal.push_back(sceneName() + ":end"); }

void TestScreen::Update()
{
    // The fault is cleared before the throw, so one request fails one frame and later updates run
    // normally.
    if (fault == Fault::InUpdate) {
        fault = Fault::None;
        throw std::runtime_error("fault in Update");
    }
    if (fault == Fault::InRoutine) {
        fault = Fault::None;
        StartRoutine(FailingRoutine());
    }
}

engine::Routine TestScreen::FailingRoutine()
{
    // Waiting a frame first makes the exception come from the resumed routine and not from within
    // the StartRoutine call in Update.
    co_await engine::Wait::NextFrame();
    throw std::runtime_error("fault in a routine");
}

} // namespace game::test
