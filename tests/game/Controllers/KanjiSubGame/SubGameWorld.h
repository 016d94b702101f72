/*
 * A fixture that boots the headless game with a test sub-game bound to the result screen, and
 * helps tests finish a stage, land on the result and look at or tap what is shown. Stage makes a
 * played-out state, and FinishStage hands it over through memory storage and slides from the game
 * to the result, where the binding picks it up. The test game's files are static, so they are
 * reset both before and after a test.
 */
#pragma once
// The game headless with the sub-game result and ranking screens, test screens for the scenes
// around them (the sub-game menu, a game, the practice menus), the test game's result binding, the
// ranking how-to page already seen and the play totals stored as the sub-game menu stores them.
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBindings.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Core/GameObject.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Headless/HeadlessEngine.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Text/Utf.h"
#include "game/Controllers/KanjiSubGame/TestGameBinding.h"
#include "game/Support/GameWorld.h"
#include "game/Support/TempPreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::test {

class SubGameWorld : public testing::Test {
protected:
    using Scenes = SceneTransitionManager::Scenes;
    using Type = Enums::KanjiGameType;
    using Transition = SceneTransitionManager::TransitionType::Type;

    // Declared before the world so that it is constructed first and destroyed last, covering the
    // whole life of the game.
    TempPreferences preferences;
    GameWorld world {Scenes::Type::Title, Scenes::Type::KanjiGameTopMenu, TestGameBinding::GameScene,
        Scenes::Type::AroundJapanMenu, Scenes::Type::FourCharacterIdiomWriteMenu,
        Scenes::Type::ThreeCharacterIdiomWriteMenu};
    // Must go with TestGameBinding::GameScene: the binding is registered, the stage handed over
    // and the play record looked up under this type.
    Type gameType = Type::Antonym;

    void SetUp() override
    {
        // A test that ended early may have left states or counts in the static files, so they are
        // cleared before anything can read them.
        TestGameFiles::Reset();
        KanjiGameResultBindings::Register(gameType, [] { return std::make_unique<TestGameBinding>(); });
        world.BootToTitle();
        UserDataManager::Instance().SetOpendOperatingInstruction(
            engine::ToUtf16(SceneOperatingInstructionController::Pages::ScoreRanking), 1);
        Memory().Save(Keys::KanjiGameCommon::TOTAL_PLAY_RECORD, Service().LoadGameTotalRecord());
    }
    void TearDown() override
    {
        KanjiGameResultBindings::Unregister(gameType);
        TestGameFiles::Reset();
    }

    static ApplicationMemoryStorageManager& Memory() { return ApplicationMemoryStorageManager::Instance(); }
    static KanjiGamePlayRecordService& Service()
    {
        return *ApplicationComponentManager::Instance().Get<KanjiGamePlayRecordService>();
    }
    static UserData2& Player() { return *UserDataManager::Instance().NfUserData(); }

    void SlideTo(Scenes::Type scene, Transition transition = Transition::Right)
    {
        world.Transitions().LoadAsyncAdditive(scene, transition);
        // One frame lets the transition begin before Settle waits for it to end.
        world.Frames(1);
        // A failed ASSERT leaves this function but not its caller, which is why FinishStage checks
        // the active scene again.
        ASSERT_TRUE(world.Settle());
        world.Frames(2);
    }

    // A game's stage as it ends: the state handed over and the slide from the game to the result.
    void FinishStage(std::shared_ptr<TestGamePlayState> state, bool isResume = false)
    {
        // The slide to the result has to start from the game's scene, so that scene is entered
        // first unless it is already active.
        if (!world.Transitions().isActiveScene(TestGameBinding::GameScene))
            SlideTo(TestGameBinding::GameScene);
        Memory().Save(Keys::KanjiGameCommon::SELECTED_KANJI_GAME_TYPE, gameType);
        // The game type and state must be in memory before the slide, because the binding takes
        // the state out while the result screen initializes, and it throws without one.
        Memory().Save(TestGameKeys::QUESTION_CONDITION, std::move(state));
        // Written for a resume alone; otherwise the key is left untouched.
        if (isResume)
            Memory().Save(Keys::Common::IS_RESUME, true);
        SlideTo(Scenes::Type::KanjiGameResult);
        ASSERT_TRUE(world.Transitions().isActiveScene(Scenes::Type::KanjiGameResult));
        world.Run(1.5f); // the stamp
    }

    // Builds a stage of count questions: first the right ones, then those right with a hint, then
    // the wrong ones. Stage(2, 3, 1) gives questions 1 to 3 right, 4 right with a hint and 5
    // wrong.
    static std::shared_ptr<TestGamePlayState> Stage(int stageNo, int right, int hinted = 0, int count = 5)
    {
        auto state = std::make_shared<TestGamePlayState>();
        state->currentStageNo = stageNo;
        // The stages before this one count as cleared. PlayStage raises the number to stageNo if
        // this stage is cleared too.
        state->record->SetClearStageNo(stageNo - 1);
        std::vector<TestGameAnswer> answers;
        // The hint flag is set from index right onwards, so wrong answers carry it as well; the
        // result still marks them as wrong.
        for (int i = 0; i < count; ++i)
            answers.push_back({u"問" + engine::ToUtf16(std::to_string(i + 1)), i < right + hinted, i >= right});
        PlayStage(*state, answers);
        return state;
    }

    static KanjiGameResultController& Result()
    {
        auto* view = engine::Object::FindObjectOfType<KanjiGameResultController>();
        // A function returning a reference cannot use ASSERT, so a missing screen is reported here
        // and then dereferenced all the same. Call this with the result open.
        EXPECT_NE(view, nullptr);
        return *view;
    }

    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::Find(name); }
    static bool IsShown(const std::string& name)
    {
        engine::GameObject* object = Object(name);
        // False for a missing object as well as for one hidden by itself or by a parent.
        return object && object->activeInHierarchy();
    }
    void Tap(const std::string& name)
    {
        engine::GameObject* object = Object(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(engine::HeadlessEngine::Tap(*object)) << name << " is hidden";
        // The frame lets the effects of the tap happen before the test looks at them.
        world.Frames(1);
    }

    // Reads the record anew through the service on each call, so fetch it again after a stage has
    // been saved.
    std::shared_ptr<KanjiGamePlayRecordData2> GameRecord()
    {
        return Service().LoadGameTotalRecord()->gamePlayRecordData(static_cast<int>(gameType));
    }
};

} // namespace game::test
