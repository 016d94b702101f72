/*
 * Builds what one question shows. MakeDisp picks the four neighbours first, because MakeSelection
 * needs them to find related kanji and to keep its random draw away from what is on screen.
 * MakeSelection then mixes related and random wrong choices with the answer and reports where the
 * answer landed.
 */
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiSelectionDraw.h"

#include "Framework/Extensions/ListExtensions.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"

#include <algorithm>

namespace game {
namespace {
using framework::ListExtensions;

constexpr std::int32_t WrongNum = CrossKanjiStageData::WrongSelectionNum;

// count different kanji of the answer's level that pass isLeft, appended to into.
template <class IsLeft>
void DrawFromLevel(const List<std::u16string>& level, std::int32_t count, List<std::u16string>& into, IsLeft isLeft)
{
    // The filter looks at into while the draw runs, so the drawn kanji are appended only
    // afterwards.
    const auto drawn = BoundedDraw::Distinct(level, count,
        [&](const std::u16string& kanji) { return !into.Contains(kanji) && isLeft(kanji); }, "cross-kanji choices");
    for (const auto& kanji : drawn)
        into.Add(kanji);
}
} // namespace

CrossKanjiQuestionDispData CrossKanjiSelectionDraw::MakeDisp(const CrossKanjiQuestionBody& body, bool showAnswer)
{
    // Copies are shuffled, so the body keeps its order. Each list needs two entries for the places
    // 0 and 1 below, which the resource check guarantees through MinNeighbours.
    List<std::u16string> prefix = body.PrefixKanji();
    List<std::u16string> postfix = body.PostfixKanji();
    ListExtensions::Shuffle(prefix);
    ListExtensions::Shuffle(postfix);
    CrossKanjiQuestionDispData disp;
    disp.answerString = showAnswer ? body.AnswerKanji() : u"○";
    disp.questionUpString = prefix[0];
    disp.questionLeftString = prefix[1];
    disp.questionDownString = postfix[0];
    disp.questionRightString = postfix[1];
    return disp;
}

List<std::u16string> CrossKanjiSelectionDraw::RelatedKanji(
    const CrossKanjiQuestionData& questions, const CrossKanjiQuestionDispData& disp)
{
    const List<std::u16string> shown {disp.questionUpString, disp.questionLeftString, disp.questionDownString,
        disp.questionRightString};
    List<std::u16string> related;
    for (const auto& body : questions.questionLists()) {
        const std::u16string& kanji = body->AnswerKanji();
        if (shown.Contains(kanji) || related.Contains(kanji))
            continue;
        // One match on either side is enough, and each side is compared only with its own: up and
        // left with the prefixes, down and right with the postfixes. The question's own answer
        // matches too, so MakeSelection removes it.
        const bool before = body->PrefixKanji().Contains(disp.questionUpString) ||
            body->PrefixKanji().Contains(disp.questionLeftString);
        const bool after = body->PostfixKanji().Contains(disp.questionDownString) ||
            body->PostfixKanji().Contains(disp.questionRightString);
        if (before || after)
            related.Add(kanji);
    }
    return related;
}

CrossKanjiSelection CrossKanjiSelectionDraw::MakeSelection(const CrossKanjiQuestionDataManager& manager,
    const CrossKanjiQuestionBody& body, const CrossKanjiQuestionDispData& disp, std::int32_t randomNum)
{
    // AnswerLevel counts from 1, the level lists from 0.
    return MakeSelection(manager.Questions(),
        manager.Levels().getQuestionLevelKanjiList(body.AnswerLevel() - 1).getAnswerKanjiList(), body, disp, randomNum);
}

CrossKanjiSelection CrossKanjiSelectionDraw::MakeSelection(const CrossKanjiQuestionData& questions,
    const List<std::u16string>& level, const CrossKanjiQuestionBody& body, const CrossKanjiQuestionDispData& disp,
    std::int32_t randomNum)
{
    const std::u16string& answer = body.AnswerKanji();
    const List<std::u16string> excluded {answer, disp.questionUpString, disp.questionLeftString, disp.questionDownString,
        disp.questionRightString};
    List<std::u16string> related = RelatedKanji(questions, disp);
    related.Remove(answer);
    // Filled up to seven whatever randomNum is, so related[i] below exists even when all seven
    // wrong choices are to be related ones.
    if (related.Count() < WrongNum)
        DrawFromLevel(level, WrongNum - related.Count(), related, [&](const auto& kanji) { return kanji != answer; });
    ListExtensions::Shuffle(related);

    // A randomNum of 3 gives 4 related and 3 random kanji; values outside 0 to 7 are clamped, so 9
    // gives no related ones.
    const std::int32_t relatedNum = WrongNum - std::clamp(randomNum, 0, WrongNum);
    List<std::u16string> choices;
    for (std::int32_t i = 0; i < relatedNum; ++i)
        choices.Add(related[i]);
    // A level of 12 different kanji is just enough: less the five excluded and the relatedNum
    // already chosen, 7 - relatedNum remain, the number wanted.
    DrawFromLevel(level, WrongNum - relatedNum, choices, [&](const auto& kanji) { return !excluded.Contains(kanji); });
    choices.Add(answer);
    ListExtensions::Shuffle(choices);
    // Both draws leave the answer out, so it stands in the choices once and IndexOf finds its
    // shuffled place.
    return {choices, choices.IndexOf(answer)};
}

} // namespace game
