/*
 * Turns a menu click into a scene change, passing the choice through the in-memory store: the
 * index is saved first, then the target scene is loaded. One check, whether the puzzle's scene is
 * registered, decides both how the puzzle buttons look and whether their clicks are obeyed. For
 * the mix, kanji drawn from the answer levels are handed to CrossKanjiStart before the puzzle
 * scene starts to load.
 */
#include "Controllers/Develop/DebugQuestion/DbgQuestionMenuViewController.h"

#include "Core/GameObject.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Services/KanjiSubGame/CrossKanjiStart.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/Storage/Keys.h"
#include "Scene/SceneManager.h"
#include "UI/Button.h"

#include <algorithm>

namespace game {
namespace {
using Scenes = SceneTransitionManager::Scenes;
using Transition = SceneTransitionManager::TransitionType::Type;
} // namespace

bool DbgQuestionMenuViewController::IsCrossKanjiAvailable()
{
    return engine::SceneManager::IsRegistered(Scenes::Name(Scenes::Type::CrossKanjiQuestion));
}

void DbgQuestionMenuViewController::ShowCrossKanjiAvailability()
{
    const bool available = IsCrossKanjiAvailable();
    for (const CrossKanjiButton& entry : crossKanjiButtons) {
        // Button and badge are tested separately, so an entry may have just one of them.
        if (entry.button)
            entry.button->SetInteractable(available);
        if (entry.comingBadge)
            entry.comingBadge->SetActive(!available);
    }
}

void DbgQuestionMenuViewController::OnClickQuestionMenuButton(int menuIndex)
{
    GameLog::Log(u"DebugQuestionMenuButtonCllcked Index:{0}", menuIndex);
    ApplicationMemoryStorageManager& store = ApplicationMemoryStorageManager::Instance();
    switch (menuIndex) {
    case 0:
    case 1:
        // Saved before the load begins, because the viewer's LoadRoutine takes its question kind
        // from this key.
        store.Save(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED, menuIndex);
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::DebugQuestionView, Transition::Right);
        break;
    case 2:
    case 3:
        // The puzzle's developer modes start the puzzle; without it in this build nothing happens.
        if (!IsCrossKanjiAvailable()) {
            GameLog::Log(u"[DbgQuestionMenu] screen not in this build: {0}",
                static_cast<int>(Scenes::Type::CrossKanjiQuestion));
            // Leaves before either save, so a refused click puts no index or mode in the store.
            return;
        }
        store.Save(Keys::QuestionDebug::DEBUG_QUESTION_TOP_MENU_SELECTED, menuIndex);
        // True for index 2, false for index 3, which gets the prepared mix instead.
        store.Save(Keys::QuestionDebug::DEBUG_CROSS_KANJI_QUESTION_DEBUG_MODE, menuIndex == 2);
        if (menuIndex == 3)
            StartCrossKanjiMix();
        SceneTransitionManager::Instance().LoadAsyncAdditive(Scenes::Type::CrossKanjiQuestion, Transition::Right);
        break;
    default:
        break;
    }
}

// A whole run (shuffled level lists, pick-up indexes, stage count) whose first stage asks the mix.
void DbgQuestionMenuViewController::StartCrossKanjiMix()
{
    CrossKanjiQuestionDataManager manager;
    manager.loadCrossKanjiQuestionData();
    // The position in this vector is the answer level, which is also how CrossKanjiMixCounts is
    // indexed.
    std::vector<List<std::u16string>> levelKanji;
    for (int level = 0; level < CrossKanjiQuestionDataManager::answerLevelNum; ++level)
        levelKanji.push_back(manager.Levels().getQuestionLevelKanjiList(level).getAnswerKanjiList());
    CrossKanjiStart::DebugMixStart(CrossKanjiQuestionMix(levelKanji));
}

List<std::u16string> DbgQuestionMenuViewController::CrossKanjiQuestionMix(
    const std::vector<List<std::u16string>>& levelKanji)
{
    List<std::u16string> questions;
    // The shorter of the two sequences ends the loop, so levels beyond either one add nothing.
    // Four well-filled levels give 3 + 3 + 2 + 2 = 10 kanji, still grouped by level because only
    // the order inside a level is shuffled.
    for (std::size_t level = 0; level < CrossKanjiMixCounts.size() && level < levelKanji.size(); ++level) {
        List<std::u16string> shuffled = levelKanji[level];
        framework::ListExtensions::Shuffle(shuffled);
        // A level with too few kanji gives all it has: a count of 3 against 2 kanji takes 2.
        const int take = std::min(CrossKanjiMixCounts[level], shuffled.Count());
        for (int i = 0; i < take; ++i)
            questions.Add(shuffled[i]);
    }
    return questions;
}

} // namespace game
