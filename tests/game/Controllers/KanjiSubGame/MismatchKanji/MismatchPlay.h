#pragma once
// The odd-one-out puzzle played headless from the sub-game menu (every game released, the how-to page
// seen): taps on targets and look-alikes, the answer and pass button, the refill, waits, a suspend with
// the app ended in the background and the resume from the menu's prompt.
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionViewController.h"
#include "Controllers/KanjiSubGame/MismatchKanji/MismatchSelectionController.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Scenes/MismatchKanjiQuestionScene.h"
#include "Text/Utf.h"
#include "UI/Button.h"
#include "game/Controllers/KanjiSubGame/SubGameMenus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game::test {

class MismatchPlay {
public:
    using Scene = SceneTransitionManager::Scenes::Type;
    using View = MismatchKanjiQuestionViewController;

    explicit MismatchPlay(bool withRanking = true) : game(withRanking)
    {
        SubGameMenus::AttainEveryRelease();
        UserDataManager::Instance().SetOpendOperatingInstruction(engine::ToUtf16(MismatchKanjiQuestionScene::HowToPage), 1);
    }

    View& Puzzle() const { return *game.world.headless.FindComponent<View>("MismatchKanjiQuestionView"); }
    MismatchKanjiModeResultData& Data() const { return *Puzzle().questionCondition; }
    KanjiGameResultRecordData& Record() const { return *Data().Record(); }
    MismatchKanjiResultQuestionData& Entry(int question) const { return *Data().Entry(question); }

    // From the menu into the puzzle (after the prompt's OK when resume is set).
    bool Start(bool resume = false)
    {
        if (!game.OpenMenu())
            return false;
        game.Cell(Enums::KanjiGameType::MismatchKanjiQuiz).MenuButtonController()->button->Press();
        game.world.Frames(1);
        if (resume) {
            ConfirmPopupWindow* prompt = game.Prompt();
            if (!prompt)
                return false;
            prompt->OnOk();
        }
        return game.world.Settle();
    }

    // The open cells that show the target (isTarget) or a look-alike.
    std::vector<int> OpenCells(bool isTarget) const
    {
        std::vector<int> cells;
        for (int i = 0; i < Data().selectionTypeList.Count(); ++i)
            if ((Data().selectionTypeList[i] == 1) == isTarget && !Cell(i).IsPressed())
                cells.push_back(i);
        return cells;
    }
    MismatchSelectionController& Cell(int index) const
    {
        return *Puzzle().selectionControllerScripts[static_cast<std::size_t>(index)];
    }
    void Tap(int index) { Cell(index).selectionButton->Press(); }
    void FindTargets(int count)
    {
        for (int i = 0; i < count; ++i)
            Tap(OpenCells(true).front());
    }
    void Miss() { Tap(OpenCells(false).front()); }
    void AnswerButton() { Puzzle().watchAnswerButton->Press(); }
    void RefillButton() { Puzzle().timerResetButton->Press(); }
    // Past every wait after a decided question.
    void Wait() { game.world.Run(1.5f); }
    void TimeOut() { game.world.Run(Puzzle().answerTimerScript.AnswerLimitTimer() + 0.5f); }
    void Suspend() { game.world.headless.engine().PauseApp(true); }
    // A clean solve of the current question, past its waits.
    void SolveCleanly()
    {
        FindTargets(Data().answerKanjiNum);
        Wait();
    }
    std::u16string Slot(int index) const { return Puzzle().answerTextItemList[static_cast<std::size_t>(index)]->Text(); }

    std::shared_ptr<MismatchKanjiModeResultData> Handed() const
    {
        return ApplicationMemoryStorageManager::Instance()
            .Load<std::shared_ptr<MismatchKanjiModeResultData>>(Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA)
            .GetOrElse(nullptr);
    }

    SubGameMenus game;
};

} // namespace game::test
