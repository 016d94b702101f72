/*
 * Loads a question file through the game's own JSON reader and records and reports where they
 * disagree with the strictly parsed facts. CompareWithGameParser picks the record type and the
 * matching comparison; CompareAll loads the text, makes sure both sides have the same number of
 * questions and compares them one by one. Expect does the single comparisons of text.
 */
#include "GameParserCheck.h"

#include "Json/JsonError.h"
#include "Json/JsonUtility.h"
#include "Models/DictationQuestion/ReadQuestions.h"
#include "Models/DictationQuestion/WriteQuestions.h"
#include "Text/Utf.h"

namespace tools {
namespace {

std::u32string Points(std::u16string_view text) { return engine::ToCodePoints(text); }

void Expect(std::vector<std::string>& faults, const std::string& where, const char* view, std::u16string_view got,
    std::u32string_view expected)
{
    // The game's text is UTF-16 and the expected one is in code points, so it is converted first;
    // otherwise a kanji stored as two units would not equal its single code point.
    if (Points(got) != expected)
        faults.push_back(where + ": the game's " + view + " is \"" + engine::ToUtf8(got) + "\", expected \""
            + ToUtf8(expected) + "\"");
}

void CompareRead(game::ReadQuestion& question, const QuestionFacts& facts, const std::string& where,
    std::vector<std::string>& faults)
{
    Expect(faults, where, "KanjiChara", question.KanjiChara(), facts.target);
    Expect(faults, where, "YomiString", question.YomiString(), facts.reading);
    Expect(faults, where, "AnswerNoRuby", question.AnswerNoRuby(), facts.sentence);
    if (!question.IsHiragana())
        faults.push_back(where + ": the game does not take the reading as hiragana");
    // An index of 0 counts as not found, just as a negative one does.
    if (question.ReadTargetIndexOfKanjiSentence() <= 0)
        faults.push_back(where + ": the game finds no reading placeholder in the shown sentence");
}

void CompareWrite(game::WriteQuestion& question, const QuestionFacts& facts, const std::string& where,
    std::vector<std::string>& faults)
{
    Expect(faults, where, "KanjiChara", question.KanjiChara(), facts.target);
    Expect(faults, where, "AnswerNoRuby", question.AnswerNoRuby(), facts.sentence);
    // One circle stands for each kanji the game sees in the target: two kanji read がっこう give
    // "[○○:がっこう]".
    std::u32string area = U"[";
    for (int i = 0; i < question.KanjiCharas().Count(); ++i)
        area += U'○';
    Expect(faults, where, "AnswerAreaInKanjiSentence", question.AnswerAreaInKanjiSentence(),
        area + U":" + facts.reading + U"]");
}

template <class File, class Compare>
std::vector<std::string> CompareAll(const std::string& name, const std::string& text,
    const std::vector<std::optional<QuestionFacts>>& facts, Compare compare)
{
    std::vector<std::string> faults;
    File file;
    try {
        file = engine::JsonUtility::FromJson<File>(text, name);
    } catch (const engine::JsonError& error) {
        return {name + ": the game cannot load it: " + error.what()};
    }
    // The branch is chosen at compile time because each file type has only one of the two lists.
    // The lambda returns a reference, so the list is not copied.
    const auto& questions = [&]() -> auto& {
        if constexpr (std::is_same_v<File, game::ReadQuestions>)
            return file.readQuestions;
        else
            return file.writeQuestions;
    }();
    // With different counts the same index could mean different questions, so only the counts are
    // reported and nothing is compared.
    if (questions.size() != facts.size())
        return {name + ": the game loads " + std::to_string(questions.Count()) + " questions, expected "
            + std::to_string(facts.size())};
    // Skips a question that either side lacks.
    for (int i = 0; i < questions.Count(); ++i)
        if (facts[i] && questions[i])
            compare(*questions[i], *facts[i], name + " #" + std::to_string(i), faults);
    return faults;
}

} // namespace

std::vector<std::string> CompareWithGameParser(QuestionKind kind, const std::string& name, const std::string& text,
    const std::vector<std::optional<QuestionFacts>>& facts)
{
    if (kind == QuestionKind::Read)
        return CompareAll<game::ReadQuestions>(name, text, facts, CompareRead);
    return CompareAll<game::WriteQuestions>(name, text, facts, CompareWrite);
}

} // namespace tools
