/*
 * Sorts a code point into a kind of character by its Unicode range and checks that kind against
 * the set a recognition mode allows. Kinds are bits, so a mode is a mask looked up once in the
 * constructor and later checks are a bitwise AND. The range tests hold no state; the kind lookup
 * calls them in a fixed order, with symbol as what remains.
 */
#include "CandidateFilter.h"

#include <iterator>

namespace platform {
namespace {

enum Kind : unsigned {
    Kanji = 1u << 0,
    Hiragana = 1u << 1,
    Katakana = 1u << 2,
    Alphabet = 1u << 3,
    Number = 1u << 4,
    Symbol = 1u << 5,
    Kana = Hiragana | Katakana,
    Everything = Kanji | Kana | Alphabet | Number | Symbol,
};

constexpr unsigned kKindsByMode[] = {
    Everything, // 0 all
    Kanji, // 1 kanji
    Hiragana, // 2 hiragana
    Katakana, // 3 katakana
    Kanji | Kana, // 4 kanji and kana
    Alphabet, // 5 alphabet
    Number, // 6 number
    Symbol, // 7 symbol
    Kanji, // 8 dictation kanji
    Kanji | Kana, // 9 dictation kanji and kana
    Kana, // 10 dictation kana
};

constexpr bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

unsigned KindOf(char32_t c)
{
    if (CandidateFilter::IsKanji(c))
        return Kanji;
    // ー (U+30FC) passes both kana tests and must get both bits here; the hiragana test below would
    // otherwise claim it and katakana mode would refuse it.
    if (CandidateFilter::IsHiragana(c) && CandidateFilter::IsKatakana(c))
        return Kana;
    if (CandidateFilter::IsHiragana(c))
        return Hiragana;
    if (CandidateFilter::IsKatakana(c))
        return Katakana;
    if (CandidateFilter::IsAlphabet(c))
        return Alphabet;
    if (CandidateFilter::IsNumber(c))
        return Number;
    return Symbol;
}

} // namespace

CandidateFilter::CandidateFilter(int mode, bool surrogatesEnabled) :
    kinds_(mode >= 0 && mode < static_cast<int>(std::size(kKindsByMode)) ? kKindsByMode[mode] : Everything),
    surrogatesEnabled_(surrogatesEnabled)
{
}

bool CandidateFilter::Admits(char32_t codePoint) const
{
    // Code points above U+FFFF take two UTF-16 units, so they are refused whatever the mode unless
    // surrogates are enabled.
    if (codePoint > 0xFFFF && !surrogatesEnabled_) {
        return false;
    }
    return (KindOf(codePoint) & kinds_) != 0;
}

bool CandidateFilter::IsNarrow() const { return (kinds_ & Kanji) == 0; }

bool CandidateFilter::AdmitsKana() const { return (kinds_ & Kana) != 0; }

bool CandidateFilter::IsKanji(char32_t c)
{
    return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF) || In(c, 0xF900, 0xFAFF) || In(c, 0x20000, 0x3134F) ||
        c == 0x3005 || c == 0x3006; // 々 〆
}

// The long-vowel mark belongs to both kana.
bool CandidateFilter::IsHiragana(char32_t c) { return In(c, 0x3041, 0x309F) || c == 0x30FC; }

bool CandidateFilter::IsKatakana(char32_t c)
{
    // U+30FB, the middle dot, is left out and so counts as a symbol.
    return In(c, 0x30A1, 0x30FA) || In(c, 0x30FC, 0x30FF) || In(c, 0x31F0, 0x31FF);
}

bool CandidateFilter::IsAlphabet(char32_t c)
{
    return In(c, 'A', 'Z') || In(c, 'a', 'z') || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A);
}

bool CandidateFilter::IsNumber(char32_t c) { return In(c, '0', '9') || In(c, 0xFF10, 0xFF19); }

} // namespace platform
