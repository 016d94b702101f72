/*
 * Each call prepares one question in the condition: it draws the idiom asked, adds it to the run's
 * asked list, then lays down one data index per button with the right idiom at a random slot. Two
 * exclusion lists steer the draws: questionedIndexList lasts from call to call, onButtons only for
 * this question.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionDraw.h"

#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {

void FourCharacterIdiomMeanQuestionDraw::SettingQuestionData(FourCharacterIdiomMeanQuestionCondition& condition,
    const List<std::shared_ptr<FourCharacterIdiom>>& idioms, const FourCharacterIdiomMeanStage& stage)
{
    // Integer division: with 103 idioms a block is 20, level 4 covers 80 to 99 and the last 3
    // idioms are never drawn.
    const std::int32_t block = idioms.Count() / FourCharacterIdiomMeanStageData::LevelTotal;
    const std::int32_t first = stage.Level() * block;
    const std::int32_t end = first + block;
    condition.currentIndex = BoundedDraw::Value(first, end, condition.questionedIndexList, "idioms of the level");
    condition.questionedIndexList.Add(condition.currentIndex);
    condition.currentQuestion = idioms[condition.currentIndex];

    condition.rightAnswerChoiceIndex = GameRandom::Range(0, stage.ChoiceNum());
    condition.choicedIndexList.Clear();
    List<std::int32_t> onButtons;
    onButtons.Add(condition.currentIndex);
    for (std::int32_t i = 0; i < stage.ChoiceNum(); ++i) {
        if (i == condition.rightAnswerChoiceIndex) {
            condition.choicedIndexList.Add(condition.currentIndex);
            continue;
        }
        // onButtons already holds the right idiom, so no two buttons match; the block needs at
        // least ChoiceNum() idioms.
        const std::int32_t other = BoundedDraw::Value(first, end, onButtons, "wrong idioms of the level");
        condition.choicedIndexList.Add(other);
        onButtons.Add(other);
    }
}

} // namespace game
