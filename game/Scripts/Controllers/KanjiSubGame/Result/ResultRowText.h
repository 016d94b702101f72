#pragma once
// A result row's sentence: the question's sentence with each of its answer placeholders replaced by
// the answer in blue.
#include <string>

#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Framework/List.h"
#include "Framework/TextFormat.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/DictationQuestion/WriteQuestionAnswer.h"

#include <memory>

namespace game {

inline std::u16string AnswerInBlue(std::u16string sentence, const std::u16string& placeholder,
    const std::u16string& answer)
{
    if (placeholder.empty())
        return sentence;
    const std::u16string coloured = TextFormat::Format(u"<color=blue>{0}</color>", answer);
    for (std::size_t at = sentence.find(placeholder); at != std::u16string::npos;
         at = sentence.find(placeholder, at + coloured.size()))
        sentence.replace(at, placeholder.size(), coloured);
    return sentence;
}

// One row per written answer: the sentence with the answer word in blue, with furigana; the mark 0
// when it was right, 2 otherwise.
inline void AddWriteAnswerRows(KanjiGameResultRows& rows, const List<std::shared_ptr<WriteQuestionAnswer>>& answers)
{
    for (const auto& answer : answers) {
        WriteQuestion& question = *answer->writeQuestion;
        rows.texts.push_back(AnswerInBlue(question.KanjiSentence(), question.DefaultAnswer(), question.KanjiString()));
        rows.marks.push_back(answer->isRightAnswer ? 0 : 2);
        rows.isRuby = true;
    }
}

} // namespace game
