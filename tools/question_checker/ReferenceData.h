#pragma once
// The reference data the question checker trusts: edict's word/reading pairs with the reviewed exception
// list, kanjidic's school grade and frequency per kanji, and the font's kanji list.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tools {

// The whole file; std::runtime_error when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);
// EUC-JP bytes as UTF-8 (iconv); std::runtime_error naming the offset of an ill-formed sequence.
std::string EucJpToUtf8(std::string_view bytes);

bool IsKanji(char32_t c);
bool IsHiragana(char32_t c); // U+3041..U+3094 and the long-vowel mark, as the game accepts
bool IsKana(char32_t c); // hiragana or katakana

class WordList final {
public:
    // edict lines "word [reading] /gloss/" or, for a kana-only headword, "word /gloss/".
    void AddEdict(std::string_view utf8Text);
    // Lines "word<TAB>reading<TAB>source note"; "#" starts a comment line. Returns a fault per bad line.
    std::vector<std::string> AddExceptions(std::string_view utf8Text);
    bool Contains(std::u32string_view word, std::u32string_view reading) const;
    // True when the word is a headword with any reading.
    bool ContainsWord(std::u32string_view word) const;
    // True when word and reading form an entry that edict marks as a verb or an i-adjective.
    bool ContainsInflecting(std::u32string_view word, std::u32string_view reading) const;
    std::size_t Size() const { return pairs_.size(); }

private:
    void Add(std::string_view word, std::string_view reading, bool inflecting = false);
    std::unordered_set<std::string> pairs_; // "word\treading" in UTF-8
    std::unordered_set<std::string> inflecting_; // the pairs of verbs and i-adjectives
    std::unordered_set<std::string> words_;
};

struct KanjiInfo {
    int grade = 0; // 0 when kanjidic gives none
    int frequency = 0; // 0 when kanjidic gives none
    int classicalRadical = 0; // kanjidic's C field, else its B field; 0 when it gives neither
    std::vector<int> strokes; // kanjidic's S fields: the count first, then common miscounts
};

class KanjiTable final {
public:
    void AddKanjidic(std::string_view utf8Text);
    std::optional<KanjiInfo> Find(char32_t kanji) const;
    // g + f: grade 1..6 as is, 8 as 7, 9, 10 or none as 9; plus min(F, 2500) / 2500, a missing F as 2500.
    double Difficulty(char32_t kanji) const;
    // The stroke count when kanjidic gives exactly one; nullopt for an unknown kanji or disputed counts.
    std::optional<int> UndisputedStrokes(char32_t kanji) const;
    std::size_t Size() const { return kanji_.size(); }

private:
    std::unordered_map<char32_t, KanjiInfo> kanji_;
};

// Every code point of the font's kanji list text.
class KanjiSet final {
public:
    explicit KanjiSet(std::u32string_view characters = {}) : characters_(characters.begin(), characters.end()) {}
    bool Contains(char32_t c) const { return characters_.contains(c); }
    std::size_t Size() const { return characters_.size(); }

private:
    std::unordered_set<char32_t> characters_;
};

std::u32string ToCodePoints(std::string_view utf8);
std::string ToUtf8(std::u32string_view codePoints);

} // namespace tools
