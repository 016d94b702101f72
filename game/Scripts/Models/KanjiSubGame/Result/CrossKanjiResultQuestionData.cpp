/*
 * Fills, resets and copies the result entry of a cross question and builds its line of text for
 * the result list. Question content and answer outcome are reset at two levels:
 * questionStringsInit clears everything the class holds, ClearAnswerInfoData only the outcome. The
 * list setters replace their contents instead of appending, and CopyQuestionFrom goes through
 * them.
 */
#include "Models/KanjiSubGame/Result/CrossKanjiResultQuestionData.h"

#include "Framework/GameLog.h"

namespace game {

void CrossKanjiResultQuestionData::questionStringsInit()
{
    answerString.clear();
    questionUpString.clear();
    questionDownString.clear();
    questionLeftString.clear();
    questionRightString.clear();
    selectionKanjiList.Clear();
    selectionDisableIndexList.Clear();
    ClearAnswerInfoData();
}

void CrossKanjiResultQuestionData::ClearAnswerInfoData()
{
    answerTime = 0;
    correctSelectionNo = 0;
    // -1 marks a pick not made, since 0 can be a real index.
    selectedAnswerIndex_1 = -1;
    selectedAnswerIndex_2 = -1;
    answerType = ANSWER_TYPE::eNoData;
}

void CrossKanjiResultQuestionData::setQuestionDispString(
    const std::u16string& up, const std::u16string& down, const std::u16string& left, const std::u16string& right)
{
    questionUpString = up;
    questionDownString = down;
    questionLeftString = left;
    questionRightString = right;
}

void CrossKanjiResultQuestionData::setSelectionKanjiList(const List<std::u16string>& kanjiStrings)
{
    // The list is emptied before the argument is read, so passing this entry's own list would
    // leave it empty.
    selectionKanjiList.Clear();
    for (const auto& kanji : kanjiStrings)
        selectionKanjiList.Add(kanji);
}

void CrossKanjiResultQuestionData::SetSelectionButtonDisableList(const List<std::int32_t>& indexList)
{
    selectionDisableIndexList.Clear();
    for (const std::int32_t index : indexList)
        selectionDisableIndexList.Add(index);
}

void CrossKanjiResultQuestionData::CopyQuestionFrom(const CrossKanjiResultQuestionData& source, bool withDisabled)
{
    answerString = source.answerString;
    setQuestionDispString(
        source.questionUpString, source.questionDownString, source.questionLeftString, source.questionRightString);
    setSelectionKanjiList(source.selectionKanjiList);
    // Without the flag this entry's earlier disabled list stays as it was; it is not cleared.
    if (withDisabled)
        SetSelectionButtonDisableList(source.selectionDisableIndexList);
    correctSelectionNo = source.correctSelectionNo;
    selectedAnswerIndex_1 = source.selectedAnswerIndex_1;
    selectedAnswerIndex_2 = source.selectedAnswerIndex_2;
    answerType = source.answerType;
    answerTime = source.answerTime;
}

std::u16string CrossKanjiResultQuestionData::getResultListDispString() const
{
    const std::u16string answer = u"<color=blue>" + answerString + u"</color>";
    // The answer stands in the middle of both words: with up A, down B, left C, right D and answer
    // X the text reads AXB CXD, each X inside the colour tags.
    const std::u16string text =
        questionUpString + answer + questionDownString + u" " + questionLeftString + answer + questionRightString;
    GameLog::Log(u"結果リスト 表示文字列:{0}", text);
    return text;
}

} // namespace game
