#pragma once
// The idiom fill-in game played headless from the sub-game menu (every game released, the real result
// and ranking screens, every how-to page seen): taps on right and wrong choices, "答え" / "パス", a
// suspend with the app ended in the background and the resume from the menu's prompt, and a stage
// handed in directly at any stage of the table.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiQuestionViewController.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scene/SceneManager.h"
#include "Scenes/FourCharacterIdiomKanjiQuestionScene.h"
#include "Scenes/KanjiGameRankingScene.h"
#include "Scenes/KanjiGameResultScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

class IdiomFillPlay {
public:
    using Scenes = SceneTransitionManager::Scenes;
    using Screen = FourCharacterIdiomKanjiQuestionViewController;
    using Type = Enums::KanjiGameType;

    // The judgement of a right answer and the slide to the next question.
    static constexpr float RightAnswerSeconds = 0.25f + 0.8f + 0.3f + 0.6f;
    static constexpr float MissSeconds = 0.6f;
    static constexpr float FlightSeconds = 0.3f;

    IdiomFillPlay()
    {
        SubGameMenus::AttainEveryRelease();
        engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameResult), KanjiGameResultScene::Build);
        engine::SceneManager::RegisterScene(Scenes::Name(Scenes::Type::KanjiGameRanking), KanjiGameRankingScene::Build);
        for (const std::string& page : {FourCharacterIdiomKanjiQuestionScene::HowToPage,
                 SceneOperatingInstructionController::Pages::ScoreRanking})
            UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(page), 1);
    }

    Screen& Game() const { return *game.world.headless.FindComponent<Screen>("FourCharacterIdiomKanjiQuestionView"); }
    FourCharacterIdiomKanjiCondition& State() const { return *Game().questionCondition; }
    AnswerSelectionContentViewController& Choices() const { return Game().CurrentSelectionView(); }
    QuestionContentViewController& Question() const { return Game().CurrentQuestionView(); }

    // From the menu into the game (after the prompt's OK when resume is set).
    bool Start(bool resume = false)
    {
        if (!game.OpenMenu())
            return false;
        game.Cell(Type::FourCharacterIdiomKanji).MenuButtonController()->button->Press();
        game.world.Frames(1);
        if (resume) {
            ConfirmPopupWindow* prompt = game.Prompt();
            if (!prompt)
                return false;
            prompt->OnOk();
        }
        return game.world.Settle() && GameWorld::IsLoaded(Scenes::Type::FourCharacterIdiomKanjiQuestion);
    }
    // A new run handed straight to the game at stage index stageNo.
    bool StartAtStage(int stageNo)
    {
        FourCharacterIdiomKanjiModeDataManager manager;
        manager.LoadQuestion();
        manager.KanjiQuestionModeStageStartInit(stageNo, true);
        manager.SaveQuestionConditionData();
        return game.Open(Scenes::Type::FourCharacterIdiomKanjiQuestion);
    }

    std::u16string Choice(int index) const { return State().GetQuestionSelectionStringAtListIndex(index); }
    // The first open blank's character among the enabled choices, or -1.
    int Right() const
    {
        const int blank = State().GetQuestionAnswerMinimumPositionIndex();
        if (blank < 0)
            return -1;
        for (int i = 0; i < State().AnswerSelectionNum(); ++i)
            if (Choices().IsEnabled(i) && Choice(i) == State().GetQuestionAnswerStringAtListIndex(blank))
                return i;
        return -1;
    }
    // An enabled choice that belongs to no blank, or -1.
    int Wrong() const
    {
        const auto answers = State().GetQuestionAnswerStringListData();
        for (int i = 0; i < State().AnswerSelectionNum(); ++i)
            if (Choices().IsEnabled(i) && !answers.Contains(Choice(i)))
                return i;
        return -1;
    }
    int EnabledCount() const
    {
        int count = 0;
        for (int i = 0; i < State().AnswerSelectionNum(); ++i)
            count += Choices().IsEnabled(i) ? 1 : 0;
        return count;
    }

    void Tap(int index)
    {
        ASSERT_GE(index, 0);
        Choices().ButtonAt(index)->Press();
        game.world.Run(FlightSeconds);
    }
    // Places the right character into every open blank; the judgement is then under way.
    void FillRight()
    {
        while (State().GetQuestionAnswerMinimumPositionIndex() >= 0 && !HasFailure())
            Tap(Right());
    }
    static bool HasFailure() { return ::testing::Test::HasFailure(); }
    void AnswerRight()
    {
        FillRight();
        game.world.Run(RightAnswerSeconds);
    }
    void Miss()
    {
        Tap(Wrong());
        game.world.Run(MissSeconds);
    }
    void PressTopBarButton() { Game().watchAnswerButton->Press(); }
    // "答え", then "パス".
    void GiveUp()
    {
        PressTopBarButton();
        game.world.Run(0.4f);
        PressTopBarButton();
        game.world.Run(0.6f + 0.6f);
    }

    // Answers the question with the judge mark asked for: 0 right at once, 1 right after a miss, 2 given up.
    void Answer(int mark)
    {
        if (mark == 1)
            Miss();
        if (mark == 2)
            GiveUp();
        else
            AnswerRight();
    }

    // The app goes to the background and is ended there: the suspend file stays.
    void Suspend() { game.world.headless.engine().PauseApp(true); }
    // Back to the menu (a new app run would start there) and into the game again through the prompt.
    bool Resume()
    {
        Suspend();
        return Start(true);
    }

    SubGameMenus game;
};

} // namespace game::test
