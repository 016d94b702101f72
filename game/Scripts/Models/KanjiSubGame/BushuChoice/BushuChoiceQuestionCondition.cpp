/*
 * Answers whether a question was already asked and appends to the run's two records. All three
 * methods work on the current fields, so these must be set first.
 */
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionCondition.h"

#include "Services/DictationQuestion/DictationQuestionTransactionService.h"

namespace game {

bool BushuChoiceQuestionCondition::IsDupricateQuestion(bool isSet) const
{
    // Levels are compared by their converted file index, so two levels that share a file also
    // share their history.
    const auto file = [](std::int32_t level) { return DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(level); };
    // Integer division groups neighbours: indexes 3, 4 and 5 all give 1, so asking 4 also blocks 3
    // and 5.
    const auto group = [isSet](std::int32_t index) { return isSet ? index / 3 : index; };
    for (const BushuChoiceQuestionHistory& history : questionHistorys)
        if (file(history.level) == file(currentLevel) && group(history.index) == group(currentIndex))
            return true;
    return false;
}

void BushuChoiceQuestionCondition::AddQuestionHistory() { questionHistorys.Add({currentLevel, currentIndex}); }

void BushuChoiceQuestionCondition::AddQuestionAnswerList()
{
    const bool inList = rightAnswerChoiceIndex >= 0 && rightAnswerChoiceIndex < choicedStringList.Count();
    questionAnswers.Add({currentQuestion, inList ? choicedStringList[rightAnswerChoiceIndex] : std::u16string(),
        isRightedAnswer, currentUseHint});
}

} // namespace game
