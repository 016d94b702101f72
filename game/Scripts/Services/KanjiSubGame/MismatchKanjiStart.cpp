/*
 * Starts the odd-one-out puzzle afresh or from a suspended condition and wraps both in the menu's
 * start entry. Each path ends with a MismatchKanjiModeResultData saved in the application memory
 * storage under the same key. A fresh start fills that data from the question manager, while a
 * resume lets the condition rebuild it.
 */
#include "Services/KanjiSubGame/MismatchKanjiStart.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"
#include "Services/KanjiSubGame/MismatchKanjiQuestionTransactionService.h"

namespace game {

namespace {

using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<MismatchKanjiQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<MismatchKanjiQuestionTransactionService>();
}

void Store(const std::shared_ptr<MismatchKanjiModeResultData>& data)
{
    ApplicationMemoryStorageManager::Instance().Save(Keys::MismatchKanjiQuestion::MISMATCH_KANJI_MODE_QUESTION_DATA, data);
}

} // namespace

std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiStart::MismatchKanjiGameModeInitialStart()
{
    MismatchKanjiQuestionDataManager manager;
    manager.LoadMismatchKanjiQuestionData();
    const int level = MismatchKanjiQuestionDataManager::MismatchKanjiQuizModeAnswerLevel(0);
    manager.InitializeShuffleQuestionList();
    auto data = std::make_shared<MismatchKanjiModeResultData>();
    data->MismatchKanjiResultStartInit(MismatchKanjiModeResultData::StageQuestionNum);
    // Set after MismatchKanjiResultStartInit, so these first-stage values stand whatever that call
    // puts there.
    data->quizStageNo = 0;
    data->currentAnswerLevel = level;
    data->quizAllStageNum = MismatchKanjiQuestionDataManager::mismatchKanjiQuizModeAllStageNum();
    // The manager ends with this method, so its shuffled list is handed to the data here, after
    // InitializeShuffleQuestionList has run.
    data->SetShuffledQuestionCorrectKanjiList(manager.GetAllLevelShuffledKanjiNumberList(), manager.GetQuestionAnswerLevelNum());
    Store(data);
    return data;
}

std::shared_ptr<MismatchKanjiModeResultData> MismatchKanjiStart::MismatchKanjiGameResumeStart(
    const MismatchKanjiQuestionCondition& condition)
{
    // The flag is false for a condition saved on the result scene and true for one saved on
    // another scene, such as the question scene.
    auto data = condition.RestoreModeResultData(condition.sceneType != Scene::KanjiGameResult);
    Store(data);
    return data;
}

KanjiGameStartEntry MismatchKanjiStart::StartEntry()
{
    KanjiGameStartEntry entry;
    entry.scene = Scene::MismatchKanjiQuestion;
    entry.suspendFileKey = MismatchKanjiQuestionConditions::FileNameText;
    entry.selectedTypeWrite = KanjiGameStartEntry::SelectedTypeWrite::AtClick;
    entry.loadSuspended = []() -> std::optional<KanjiGameStartEntry::Suspended> {
        const auto loaded = Service()->LoadCondition();
        // Covers both an undefined result and a defined null, since the resume lambda dereferences
        // the condition.
        if (!loaded.IsDefined() || !loaded.Get())
            return std::nullopt;
        const std::shared_ptr<MismatchKanjiQuestionCondition> condition = loaded.Get();
        // The captured pointer keeps the condition alive until the resume is run; the scene
        // argument is not used.
        return KanjiGameStartEntry::Suspended {
            condition->sceneType, [condition](Scene) { MismatchKanjiGameResumeStart(*condition); }};
    };
    entry.deleteSuspended = [] { Service()->DeleteCondition(); };
    // The returned data can be dropped because Store has already put it into the memory storage.
    entry.start = [] { MismatchKanjiGameModeInitialStart(); };
    return entry;
}

} // namespace game
