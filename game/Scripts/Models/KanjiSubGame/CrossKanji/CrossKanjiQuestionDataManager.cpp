/*
 * Deals out the answer kanji of a stage, finds the question body behind a kanji and rebuilds
 * in-play data from a saved stage. Resources come in through SetQuestionData, which the loader
 * uses too; initializeShuffleQuestionList then makes the shuffled lists that
 * createCrossKanjiQuizModeQuestionData deals from, so a fresh run needs that order. The shuffled
 * lists and the pick-up indexes run in parallel, one entry per level, and can instead be put back
 * from saved values through the setters. Level parameters are 0-based, while the stage table
 * counts levels from 1.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"

#include "Framework/ArgumentException.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiModeResultData.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"
#include "Services/QuestionResource.h"
#include "Text/Utf.h"

#include <string>

namespace game {
namespace {
using Item = CrossKanjiStageDataItem;
using Scene = SceneTransitionManager::Scenes::Type;

// Level indexes run from 0 to 3, so a 1-based level 4 handed in without subtracting 1 raises the
// argument error.
void CheckLevel(std::int32_t levelIndex)
{
    if (levelIndex < 0 || levelIndex >= CrossKanjiQuestionDataManager::answerLevelNum)
        throw ArgumentException("cross-kanji level index out of range: " + std::to_string(levelIndex));
}
} // namespace

// Gives each level an empty list and index 0, so the per-level setter and getter have an element
// to work on before the first shuffle. A draw from such an empty list raises the argument error.
CrossKanjiQuestionDataManager::CrossKanjiQuestionDataManager()
{
    for (std::int32_t level = 0; level < answerLevelNum; ++level) {
        questionShuffleLevelList.Add(List<std::u16string>());
        questionShuffleListIndexList.Add(0);
    }
}

void CrossKanjiQuestionDataManager::loadCrossKanjiQuestionData()
{
    SetQuestionData(QuestionResource::Load<CrossKanjiQuestionData>(CrossKanjiQuestionData::ResourcePath),
        QuestionResource::Load<CrossKanjiLevelKanjiLists>(CrossKanjiLevelKanjiLists::ResourcePath));
}

void CrossKanjiQuestionDataManager::SetQuestionData(CrossKanjiQuestionData questions, CrossKanjiLevelKanjiLists levels)
{
    // The check comes before both moves: when it throws, the questions and level lists held so far
    // stay as they were.
    CrossKanjiQuestionValidation::Check(questions, levels);
    crossKanjiQuestionList = std::move(questions);
    questionLevelKanjiListData = std::move(levels);
    GameLog::Log(u"十字漢字 問題数:{0} レベル数:{1}", crossKanjiQuestionList.getQuestionDataNum(),
        questionLevelKanjiListData.getQuestionLevelNum());
}

void CrossKanjiQuestionDataManager::initializeShuffleQuestionList()
{
    questionShuffleLevelList.Clear();
    questionShuffleListIndexList.Clear();
    for (std::int32_t level = 0; level < answerLevelNum; ++level) {
        // The shuffle works on a copy because getCrossKanjiQuestionBodyData finds a body by the
        // kanji's place in the unshuffled level list. The resources must be loaded first, since
        // the empty default has no level 0 to read.
        List<std::u16string> shuffled = questionLevelKanjiListData.getQuestionLevelKanjiList(level).getAnswerKanjiList();
        framework::ListExtensions::Shuffle(shuffled);
        questionShuffleLevelList.Add(std::move(shuffled));
        questionShuffleListIndexList.Add(0);
    }
}

List<std::u16string> CrossKanjiQuestionDataManager::createCrossKanjiQuizModeQuestionData(std::int32_t stageNo)
{
    const std::int32_t level = crossKanjiQuizModeAnswerLevel(stageNo) - 1;
    const List<std::u16string>& list = shuffledQuestionKanjiList(level);
    const std::int32_t n = list.Count();
    // The next step takes the index modulo n, so an empty list has to stop here.
    if (n == 0)
        throw ArgumentException("cross-kanji level without kanji: " + std::to_string(level + 1));
    // With 12 kanji and a stored index of 10, the loop takes places 10, 11, 0, 1 and 2 and stores
    // 3. From 7 it takes 7 to 11, k returns to 0 and 12 is stored. The five places differ as long
    // as the list has at least five kanji.
    std::int32_t k = questionShuffleListIndexList[level] % n;
    List<std::u16string> drawn;
    for (std::int32_t i = 0; i < StageQuestionNum; ++i) {
        drawn.Add(list[k]);
        k = k + 1 < n ? k + 1 : 0;
    }
    // The index just past the last one taken; n itself wraps to 0 at the next draw.
    const std::int32_t last = k == 0 ? n - 1 : k - 1;
    questionShuffleListIndexList.Set(level, last + 1);
    return drawn;
}

// The level's pick-up index is left as it is; a restored list gets its index back through
// setShuffledQuestionKanjiIndexList.
void CrossKanjiQuestionDataManager::setShuffledQuestionKanjiList(const List<std::u16string>& kanjiList, std::int32_t levelIndex)
{
    CheckLevel(levelIndex);
    questionShuffleLevelList.Set(levelIndex, kanjiList);
}

const List<std::u16string>& CrossKanjiQuestionDataManager::shuffledQuestionKanjiList(std::int32_t levelIndex) const
{
    CheckLevel(levelIndex);
    return questionShuffleLevelList[levelIndex];
}

void CrossKanjiQuestionDataManager::setShuffledQuestionKanjiIndexList(const List<std::int32_t>& indexList)
{
    // Rebuilt to exactly one index per level: missing ones become 0 and extra ones are dropped, so
    // {5, 10} gives 5, 10, 0, 0.
    questionShuffleListIndexList.Clear();
    for (std::int32_t level = 0; level < answerLevelNum; ++level)
        questionShuffleListIndexList.Add(level < indexList.Count() ? indexList[level] : 0);
}

std::int32_t CrossKanjiQuestionDataManager::crossKanjiQuizModeAllStageNum() { return CrossKanjiStageData::StageNum; }

// The result is the table's level, 1 to 4; subtract 1 before using it as a list index, as the
// stage draw does.
std::int32_t CrossKanjiQuestionDataManager::crossKanjiQuizModeAnswerLevel(std::int32_t stageNo)
{
    return CrossKanjiStageData::Item(stageNo, Item::enCrossKanjiStageDataAnswerLevel);
}

std::int32_t CrossKanjiQuestionDataManager::crossKanjiQuizModeStageDataDummySelectionNum(std::int32_t stageNo)
{
    return CrossKanjiStageData::Item(stageNo, Item::enCrossKanjiStageDataDummySelectionLevel);
}

float CrossKanjiQuestionDataManager::crossKanjiQuizModeLimitTime(std::int32_t stageNo)
{
    return static_cast<float>(CrossKanjiStageData::Item(stageNo, Item::enCrossKanjiStageDataLimitTimer));
}

void CrossKanjiQuestionDataManager::initCrossKanjiQuestionListData(const List<std::u16string>& kanjiList)
{
    questionKanjiList.Clear();
    questionKanjiList = kanjiList;
}

void CrossKanjiQuestionDataManager::initCrossKanjiQuestionDebugData()
{
    // This and initCrossKanjiQuestionListData replace the same list, so getQuestionKanjiString
    // reads whatever the later of the two put there.
    questionKanjiList.Clear();
    for (std::int32_t level = 0; level < questionLevelKanjiListData.getQuestionLevelNum(); ++level)
        for (const auto& kanji : questionLevelKanjiListData.getQuestionLevelKanjiList(level).getAnswerKanjiList())
            questionKanjiList.Add(kanji);
}

const std::u16string& CrossKanjiQuestionDataManager::getQuestionKanjiString(std::int32_t listIndex) const
{
    if (listIndex < 0 || listIndex >= questionKanjiList.Count())
        throw ArgumentException("cross-kanji question out of range: " + std::to_string(listIndex));
    return questionKanjiList[listIndex];
}

std::int32_t CrossKanjiQuestionDataManager::getAnswerLevel(const std::u16string& answerKanji) const
{
    // The second bound covers the time before the resources are loaded: with no level lists the
    // search ends at once with -1.
    for (std::int32_t level = 0; level < answerLevelNum && level < questionLevelKanjiListData.getQuestionLevelNum(); ++level)
        if (questionLevelKanjiListData.getQuestionLevelKanjiList(level).getAnswerKanjiList().Contains(answerKanji))
            return level;
    return -1;
}

std::int32_t CrossKanjiQuestionDataManager::getAnswerKanjiLevelListIndex(
    std::int32_t level, const std::u16string& answerKanji) const
{
    if (level < 0 || level >= questionLevelKanjiListData.getQuestionLevelNum())
        return -1;
    return questionLevelKanjiListData.getQuestionLevelKanjiList(level).getAnswerKanjiList().IndexOf(answerKanji);
}

const CrossKanjiQuestionBody& CrossKanjiQuestionDataManager::getCrossKanjiQuestionBodyData(const std::u16string& answerKanji) const
{
    const std::int32_t level = getAnswerLevel(answerKanji);
    if (level < 0)
        throw ArgumentException("cross-kanji answer in no level list: " + engine::ToUtf8(answerKanji));
    // The questions lie level by level in level-list order, so a body's position is the size of
    // all earlier lists plus the kanji's place in its own. With lists of 12 and 15 kanji before
    // it, place 3 of level index 2 is question 12 + 15 + 3 = 30.
    std::int32_t offset = 0;
    for (std::int32_t before = 0; before < level; ++before)
        offset += questionLevelKanjiListData.getQuestionLevelKanjiList(before).getAnswerLevelKanjiDataNum();
    return crossKanjiQuestionList.getCrossKanjiQuestionBodyData(offset + getAnswerKanjiLevelListIndex(level, answerKanji));
}

std::shared_ptr<CrossKanjiModeResultData> CrossKanjiQuestionDataManager::CrossKanjiQuestionRetryStartData(
    const CrossKanjiQuestionCondition& condition)
{
    // With isMenuResume false the saved question count is not taken over, and the data is marked
    // as resume data even if the state was saved on the result screen.
    auto data = RebuildModeResultData(condition, false);
    ApplicationMemoryStorageManager::Instance().Save(Keys::CrossKanjiQuestion::CROSS_KANJI_MODE_QUESTION_DATA, data);
    return data;
}

std::shared_ptr<CrossKanjiModeResultData> CrossKanjiQuestionDataManager::RebuildModeResultData(
    const CrossKanjiQuestionCondition& condition, bool isMenuResume)
{
    const std::int32_t stage = condition.QuizStageNo();
    auto data = std::make_shared<CrossKanjiModeResultData>();
    data->crossKanjiResultStartInit(condition.GetQuestionKanjiListDataNum());
    data->currentQuestionNo = condition.CurrentQuestionNo();
    data->currentAnswerLevel = crossKanjiQuizModeAnswerLevel(stage);
    data->questionKanjiList = condition.GetQuestionKanjiListData();
    data->quizStageNo = stage;
    data->quizDummySelectionNum = crossKanjiQuizModeStageDataDummySelectionNum(stage);
    data->answerPhase = condition.AnswerPhase();
    data->questionPassTime = condition.QuestionPassTime();
    data->quizAllStageNum = condition.QuizAllStageNum();
    if (isMenuResume)
        data->allQuestionNum = condition.AllQuestionNum();
    data->initAnswerLevelShuffledKanjiList();
    const auto& indexes = condition.GetQuestionLevelKanjiIndexList();
    // The shuffled lists and indexes travel with the save, so later draws can go on from the same
    // order; a level without a saved index starts at 0.
    for (std::int32_t level = 0; level < answerLevelNum; ++level) {
        data->setAnswerLevelShuffledQuestionKanjiList(level, condition.GetShuffledLevelKanjiListData(level));
        data->replaceShuffledQuestionKanjiIndex(level, level < indexes.Count() ? indexes[level] : 0);
    }
    data->SetSelectionDisableButtonIndexList(condition.GetSelectionButtonDisableIndexList());
    const bool savedOnResult = isMenuResume && condition.sceneType == Scene::KanjiGameResult;
    data->isResumeData = !savedOnResult;
    // Starts the result list with the saved number of entries. This has to come before the copy
    // loop below, which takes its bound from the same list.
    if (savedOnResult)
        data->questionResultListData->kanjiGameStartInit(
            KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji, condition.GetCrossKanjiResultQuestionDataNum());
    data->Record() = *condition.GetKanjiGameResultRecodData();
    for (std::int32_t i = 0; i < data->questionResultListData->kanjiGameResultDataNum(); ++i) {
        const auto saved = condition.GetCrossKanjiResultQuestionData(i);
        // An entry without an answer string is passed over, and the new list's entry stays as it
        // was started.
        if (saved && !saved->AnswerString().empty())
            data->Entry(i).CopyQuestionFrom(*saved, true);
    }
    return data;
}

} // namespace game
