#pragma once
// The rules every dictation question obeys, one question at a time.
#include "ReferenceData.h"

#include <optional>
#include <string>
#include <vector>

namespace tools {

enum class QuestionKind { Read, Write };

struct QuestionEntry {
    std::string question;
    std::optional<std::string> description;
    std::optional<std::string> anotherAnswer;
};

struct References {
    const WordList& words;
    const KanjiTable& kanji;
    const KanjiSet& fontKanji;
};

// What the file-wide rules need of a question; empty when its markup does not parse.
struct QuestionFacts {
    std::u32string target;
    std::u32string reading;
    std::u32string sentence; // without markup and furigana
    std::u32string bare; // the sentence's text outside every ruby group and the answer group
};

// The faults of one question (empty when it passes); facts are filled as far as the markup parses.
std::vector<std::string> CheckQuestion(
    QuestionKind kind, const QuestionEntry& entry, const References& references, QuestionFacts& facts);

// True when word and reading, or word and reading each extended by the same first kana of
// followingKana (okurigana), form a dictionary entry.
bool InDictionary(const WordList& words, std::u32string_view word, std::u32string_view reading,
    std::u32string_view followingKana);

} // namespace tools
