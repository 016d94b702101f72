/*
 * Draws a radical-name question and its choice captions. The askable indexes are collected first,
 * so one random pick is enough and an empty list is noticed before anything is recorded. The
 * picked question then goes into the history, and its radical becomes the right choice among other
 * radicals drawn without repeats.
 */
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionDraw.h"

#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Utility/AppUtility.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// The question indexes of the level that the run may still ask.
List<std::int32_t> Askable(BushuChoiceQuestionCondition& condition, const List<std::shared_ptr<WriteQuestion>>& questions,
    const List<BushuNameKanjiData>& radicals)
{
    List<std::int32_t> askable;
    // IsDupricateQuestion reads currentIndex, so the loop borrows that field for each candidate
    // and puts the old value back afterwards.
    const std::int32_t current = condition.currentIndex;
    for (std::int32_t i = 0; i < questions.Count(); ++i) {
        condition.currentIndex = i;
        if (questions[i] == nullptr || condition.IsDupricateQuestion(true))
            continue;
        const std::u16string& kanji = questions[i]->KanjiString();
        // Requiring a radical here means the later RadicalOf call for the drawn question finds one
        // and never yields -1 as a list index.
        if (!BushuChoiceQuestionDraw::IsExcludedKanji(kanji) && BushuChoiceQuestionDraw::RadicalOf(radicals, kanji) >= 0)
            askable.Add(i);
    }
    condition.currentIndex = current;
    return askable;
}

} // namespace

bool BushuChoiceQuestionDraw::IsExcludedKanji(const std::u16string& kanji)
{
    // The whole string must match; a longer word containing one of these is not excluded.
    static constexpr std::array<std::u16string_view, 8> excluded {u"今", u"会", u"令", u"倉", u"余", u"介", u"企", u"傘"};
    for (std::u16string_view e : excluded)
        if (kanji == e)
            return true;
    return false;
}

std::int32_t BushuChoiceQuestionDraw::RadicalOf(const List<BushuNameKanjiData>& radicals, const std::u16string& kanji)
{
    // If several radicals file the kanji, the earliest in the list wins, so list order decides the
    // right answer.
    return radicals.FindIndex([&kanji](const BushuNameKanjiData& radical) { return radical.Files(kanji); });
}

void BushuChoiceQuestionDraw::SettingQuestionData(BushuChoiceQuestionCondition& condition,
    const List<std::shared_ptr<WriteQuestion>>& questions, const List<BushuNameKanjiData>& radicals, std::int32_t choiceNum)
{
    const List<std::int32_t> askable = Askable(condition, questions, radicals);
    if (askable.Count() == 0)
        throw ArgumentException("BushuChoice: no question left at level " + std::to_string(condition.currentLevel));
    condition.currentIndex = askable[GameRandom::Range(0, askable.Count())];
    condition.currentQuestion = questions[condition.currentIndex];
    // This must follow the currentIndex assignment, because the history entry copies the current
    // level and index.
    condition.AddQuestionHistory();

    const std::int32_t right = RadicalOf(radicals, condition.currentQuestion->KanjiString());
    condition.rightAnswerChoiceIndex = GameRandom::Range(0, choiceNum);
    condition.choicedStringList.Clear();
    List<std::int32_t> omit;
    // The right radical is omitted from the start, so no wrong button can show it.
    omit.Add(right);
    for (std::int32_t i = 0; i < choiceNum; ++i) {
        if (i == condition.rightAnswerChoiceIndex) {
            condition.choicedStringList.Add(radicals[right].ViewBushuName());
            continue;
        }
        const std::int32_t other = AppUtility::RandRangeAppointOmit(0, radicals.Count(), omit, true);
        condition.choicedStringList.Add(radicals[other].ViewBushuName());
        // Each wrong radical joins the omitted ones: with 4 choices, the last wrong draw avoids
        // three radicals.
        omit.Add(other);
    }
}

} // namespace game
