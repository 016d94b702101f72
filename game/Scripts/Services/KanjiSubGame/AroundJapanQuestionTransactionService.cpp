/*
 * Turns a category and a difficulty into the questions of a run, read from JSON files through
 * QuestionResource. LoadRunQuestions calls LoadWriteQuestion once for an ordinary category and
 * once per file for the challenge, and LoadWriteQuestion takes its path from QuestionFileName. A
 * category without a file ends in an exception, and so does an empty run, so a list returned by
 * LoadRunQuestions holds at least one question.
 */
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"

#include <array>

#include "Framework/ArgumentException.h"
#include "Framework/GameLog.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/ValueText.h"
#include "Text/Utf.h"
#include "Models/KanjiSubGame/AroundJapan/WriteJapanQuestion.h"
#include "Services/QuestionResource.h"

namespace game {

namespace {

// Indexed by the numeric value of the category, so the order here must follow the enum. Slot 0 is
// null because the challenge has no file.
constexpr std::array<const char*, 14> CategoryFileNames {nullptr, "prefectures", "prefectoral_capital",
    "hokkaido_shinkansen", "touhoku_shinkansen", "joetsu_shinkansen", "yamagata_shinkansen", "akita_shinkansen",
    "hokuriku_shinkansen", "tokaido_shinkansen", "sanyo_shinkansen", "kyushu_shinkansen", "yamanotesen",
    "osaka_kanjosen"};

} // namespace

std::string AroundJapanQuestionTransactionService::QuestionFileName(Enums::AroundJapanCategory category)
{
    const int number = static_cast<int>(category);
    // Checked before the table is read: 0 would build a std::string from a null pointer and 14
    // would read past the end, while 13 gives "osaka_kanjosen".
    if (number < 1 || number >= static_cast<int>(CategoryFileNames.size()))
        throw InvalidOperationException("AroundJapanCategory has no question file: " + std::to_string(number));
    return CategoryFileNames[static_cast<std::size_t>(number)];
}

List<std::shared_ptr<WriteQuestion>> AroundJapanQuestionTransactionService::LoadWriteQuestion(
    Enums::AroundJapanCategory category, Enums::Difficulty difficulty)
{
    WriteJapanQuestion file =
        QuestionResource::Load<WriteJapanQuestion>("Json/AroundJapan/" + QuestionFileName(category));
    switch (difficulty) {
    // The file object is local, so its list is moved out; returning the member plainly would copy
    // it.
    case Enums::Difficulty::Advanced: return std::move(file.writeJapanQuestions_3);
    case Enums::Difficulty::Middle: return std::move(file.writeJapanQuestions_2);
    default: return std::move(file.writeJapanQuestions_1);
    }
}

List<std::shared_ptr<WriteQuestion>> AroundJapanQuestionTransactionService::LoadRunQuestions(
    Enums::AroundJapanCategory category, Enums::Difficulty difficulty)
{
    List<std::shared_ptr<WriteQuestion>> questions;
    if (category != Enums::AroundJapanCategory::Charange) {
        questions = LoadWriteQuestion(category, difficulty);
    } else {
        // Starts at 1 to skip the null slot, which QuestionFileName would reject. The bound is the
        // table's size, so a name added to the table joins the challenge too.
        for (std::size_t file = 1; file < CategoryFileNames.size(); ++file)
            for (const auto& question :
                LoadWriteQuestion(static_cast<Enums::AroundJapanCategory>(file), difficulty))
                questions.Add(question);
        GameLog::Log(u"writeQuestionList.Count={0}", questions.Count());
    }
    // A run of no questions would score by a division by zero and draw from nothing.
    if (questions.Count() == 0)
        throw ArgumentException("AroundJapan has no questions: category=" + engine::ToUtf8(ValueText::Of(category)) +
            ", difficulty=" + engine::ToUtf8(ValueText::Of(difficulty)));
    return questions;
}

} // namespace game
