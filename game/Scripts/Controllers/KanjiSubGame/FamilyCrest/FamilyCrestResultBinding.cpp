/*
 * Supplies the crest-specific parts of a result row: the sentence with the name put in place of
 * its marks, and the path of the matching picture.
 */
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestResultBinding.h"

#include "Managers/Storage/Keys.h"
#include "Utility/StringUtility.h"

namespace game {

const Key& FamilyCrestResultBinding::ConditionKey() const { return Keys::FamilyCrest::QUESTION_CONDITION; }

std::u16string FamilyCrestResultBinding::RowText(const Answer& answer) const
{
    FamilyCrestQuestion& question = *answer.familyCrestQuestion;
    return StringUtility::ReplaceAll(question.KanjiSentence(), question.DefaultAnswer(),
        TextFormat::Format(u"<color=blue>{0}</color>", question.KanjiString()));
}

void FamilyCrestResultBinding::AddRowExtras(KanjiGameResultRows& rows, const Answer& answer) const
{
    rows.isRuby = true;
    // Pushes one path per call, so the pictures keep the order of the answers.
    rows.spritePaths.push_back(FamilyCrestQuestions::PicturePath(answer.familyCrestQuestion->CrestIndex()));
}

} // namespace game
