#pragma once

namespace platform {

// Which recogniser candidates a recognition mode keeps. The mode numbers are the
// recogniser protocol's: 0 all, 1 kanji, 2 hiragana, 3 katakana, 4 kanji and kana,
// 5 alphabet, 6 number, 7 symbol, 8 dictation kanji, 9 dictation kanji and kana,
// 10 dictation kana. Unknown modes keep everything.
class CandidateFilter final {
public:
    explicit CandidateFilter(int mode = 0, bool surrogatesEnabled = false);

    bool Admits(char32_t codePoint) const;

    // Modes that keep a small share of the model need every candidate searched.
    bool IsNarrow() const;
    bool AdmitsKana() const;

    static bool IsKanji(char32_t c);
    static bool IsHiragana(char32_t c);
    static bool IsKatakana(char32_t c);
    static bool IsAlphabet(char32_t c);
    static bool IsNumber(char32_t c);

private:
    unsigned kinds_ = 0;
    bool surrogatesEnabled_ = false;
};

} // namespace platform
