/*
 * Gives ranking and name entry tests a booted game and the means to act as its player. SetUp
 * installs the recogniser factory, boots to the title and marks the how-to page; the tests then
 * slide between scenes and send taps or strokes as pointer events. The candidate text is one
 * string shared by the fixture, the factory and the recognisers it makes, so a test steers
 * recognition by changing that string in place. TearDown removes the factory, which is global.
 */
#pragma once
// The game headless with the score ranking and name entry screens, test screens for the scenes that
// open them, the how-to page already seen, and a recogniser that answers with set candidates.
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/GameObject.h"
#include "Input/Input.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "UI/UISystem.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game::test {

// Answers every recognition with the candidates of the shared text.
class CandidateRecogniser final : public HwRecgSysCoreObject {
public:
    // Shares ownership of the text, so it stays valid for as long as a recogniser lives, whatever
    // happens to the fixture.
    explicit CandidateRecogniser(std::shared_ptr<std::u16string> answers) : candidates(std::move(answers)) {}
    // Reports success at once; the mode and stroke calls below do nothing, so the answer does not
    // depend on what was drawn.
    std::u16string exCallRecgSysInit(int, int, int, int) override { return InitSucceeded; }
    void exCallRecgSysSetRecgMode(int) override {}
    void exCallRecgSysSetRecgSurrogateEnabled(bool) override {}
    void exCallRecgSysSetStartStrokePosition(int, int) override {}
    void exCallRecgSysSetMoveStrokePosition(int, int) override {}
    void exCallRecgSysSetEndStrokePosition(int, int) override {}
    // The text is read at the moment of recognition, so a change made after the pad was created
    // still takes effect.
    std::u16string exCallRecgSysRecognizeExec() override { return *candidates; }
    void exCallRecgSysStrokeClear() override {}
    void exCallRecgSysRelease() override {}

private:
    std::shared_ptr<std::u16string> candidates;
};

// The preferences are declared before the world, so they are in place when it is constructed and
// are destroyed after it.
class RankingWorld : public testing::Test {
protected:
    using Scenes = SceneTransitionManager::Scenes;
    using Transition = SceneTransitionManager::TransitionType::Type;

    TempPreferences preferences;
    GameWorld world {Scenes::Type::Title, Scenes::Type::PlayerSetting, Scenes::Type::DictationQuestionMenu,
        Scenes::Type::WriteQuestionResult};
    std::shared_ptr<std::u16string> candidates = std::make_shared<std::u16string>(u"山川谷");

    void SetUp() override
    {
        // The factory holds its own copy of the pointer. Tests must assign to *candidates; giving
        // the member a new string would leave the recognisers with the old one.
        HwRecgSysCoreObject::SetFactory([shared = candidates] { return std::make_unique<CandidateRecogniser>(shared); });
        world.BootToTitle();
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
    }
    // Runs while the world still exists, since members are destroyed only after TearDown.
    void TearDown() override { HwRecgSysCoreObject::SetFactory({}); }

    static ReadWriteQuestionService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<ReadWriteQuestionService>();
    }

    // A transition that does not settle fails the test, but the assertion leaves just this
    // function and the caller carries on. The last two frames let the new scene run before it is
    // used.
    void SlideTo(Scenes::Type scene, Transition transition = Transition::Right)
    {
        world.Transitions().LoadAsyncAdditive(scene, transition);
        world.Frames(1);
        ASSERT_TRUE(world.Settle());
        world.Frames(2);
    }

    // A click on the object's centre, as the player's tap.
    void Tap(const engine::GameObject& object)
    {
        // Move, down and up are queued together and handled within a single frame, so the object
        // must already be at its final place.
        const engine::Vector2 at = engine::HeadlessEngine::ScreenCentre(object);
        engine::Input::InjectPointer(engine::PointerAction::Move, at);
        engine::Input::InjectPointer(engine::PointerAction::Down, at);
        engine::Input::InjectPointer(engine::PointerAction::Up, at);
        world.Frames(1);
    }
    void Tap(const std::string& path)
    {
        engine::GameObject* object = engine::GameObject::Find(path);
        // A missing object ends the call here, before the pointer is dereferenced, and the message
        // names the path.
        ASSERT_NE(object, nullptr) << path;
        Tap(*object);
    }

    // One stroke across the pad; the recogniser answers 0.5 s after it ends.
    void WriteOnPad(const engine::GameObject& pad)
    {
        // The stroke is 160 pixels wide and rises by 2, so it stays close to the pad's centre
        // line.
        const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(pad);
        engine::Input::InjectPointer(engine::PointerAction::Move, centre + engine::Vector2(-80, 0));
        engine::Input::InjectPointer(engine::PointerAction::Down, centre + engine::Vector2(-80, 0));
        engine::Input::InjectPointer(engine::PointerAction::Move, centre);
        engine::Input::InjectPointer(engine::PointerAction::Move, centre + engine::Vector2(80, 2));
        engine::Input::InjectPointer(engine::PointerAction::Up, centre + engine::Vector2(80, 2));
        world.Frames(1);
        // Runs past the recogniser's half second, so the candidates are there when this returns.
        world.Run(0.7f);
    }

    static std::u16string PlayerName() { return UserDataManager::Instance().NfUserData()->UserName(); }
};

} // namespace game::test
