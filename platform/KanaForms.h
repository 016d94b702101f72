#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace platform {

// The small kana and their large forms, and the kana that take the voiced and semi-voiced marks.
namespace KanaForms {

// {small, large}
inline constexpr std::array<std::pair<char32_t, char32_t>, 24> SmallPairs {{
    {U'ぁ', U'あ'}, {U'ぃ', U'い'}, {U'ぅ', U'う'}, {U'ぇ', U'え'}, {U'ぉ', U'お'}, {U'っ', U'つ'},
    {U'ゃ', U'や'}, {U'ゅ', U'ゆ'}, {U'ょ', U'よ'}, {U'ゎ', U'わ'}, {U'ゕ', U'か'}, {U'ゖ', U'け'},
    {U'ァ', U'ア'}, {U'ィ', U'イ'}, {U'ゥ', U'ウ'}, {U'ェ', U'エ'}, {U'ォ', U'オ'}, {U'ッ', U'ツ'},
    {U'ャ', U'ヤ'}, {U'ュ', U'ユ'}, {U'ョ', U'ヨ'}, {U'ヮ', U'ワ'}, {U'ヵ', U'カ'}, {U'ヶ', U'ケ'},
}};

// The other member of the pair that holds c, else 0.
template <std::size_t N>
constexpr char32_t OtherOfPair(const std::array<std::pair<char32_t, char32_t>, N>& pairs, char32_t c)
{
    for (const auto& [first, second] : pairs) {
        if (c == first)
            return second;
        if (c == second)
            return first;
    }
    return 0;
}

// The other form of a kana that has a small and a large form, else 0.
constexpr char32_t SizeTwin(char32_t c) { return OtherOfPair(SmallPairs, c); }

constexpr bool IsSmall(char32_t c)
{
    for (const auto& pair : SmallPairs) {
        if (c == pair.first)
            return true;
    }
    return false;
}

// Hiragana and katakana written the same way: {hiragana, katakana}. The kana model holds the hiragana.
inline constexpr std::array<std::pair<char32_t, char32_t>, 3> SameShapePairs {{
    {U'へ', U'ヘ'}, {U'べ', U'ベ'}, {U'ぺ', U'ペ'},
}};

// The kana of the other script written the same way, else 0.
constexpr char32_t SameShapeTwin(char32_t c) { return OtherOfPair(SameShapePairs, c); }

// The voiced form of a kana (か → が, う → ゔ), else 0.
constexpr char32_t Voiced(char32_t c)
{
    if (c == U'う' || c == U'ウ')
        return c == U'う' ? U'ゔ' : U'ヴ';
    for (const char32_t base : {U'か', U'カ'}) {
        // か to ぢ in steps of two, then つ て と (past the small っ), then は to ほ in steps of three.
        const char32_t offset = c - base;
        if (offset <= 22 && offset % 2 == 0)
            return c + 1;
        if (offset >= 25 && offset <= 29 && offset % 2 == 1)
            return c + 1;
        if (offset >= 36 && offset <= 48 && (offset - 36) % 3 == 0)
            return c + 1;
    }
    return 0;
}

// The semi-voiced form (は → ぱ), else 0.
constexpr char32_t SemiVoiced(char32_t c)
{
    const char32_t voiced = Voiced(c);
    return voiced != 0 && ((c >= U'は' && c <= U'ほ') || (c >= U'ハ' && c <= U'ホ')) ? c + 2 : 0;
}

static_assert(Voiced(U'か') == U'が' && Voiced(U'ち') == U'ぢ' && Voiced(U'つ') == U'づ' && Voiced(U'と') == U'ど');
static_assert(Voiced(U'は') == U'ば' && Voiced(U'ほ') == U'ぼ' && Voiced(U'ハ') == U'バ' && Voiced(U'ヘ') == U'ベ' && Voiced(U'ウ') == U'ヴ' && Voiced(U'な') == 0);
static_assert(Voiced(U'っ') == 0 && Voiced(U'が') == 0 && SemiVoiced(U'ひ') == U'ぴ' && SemiVoiced(U'ホ') == U'ポ' && SemiVoiced(U'カ') == 0);
static_assert(SameShapeTwin(U'ベ') == U'べ' && SameShapeTwin(U'へ') == U'ヘ' && SameShapeTwin(U'ハ') == 0);
static_assert(SizeTwin(U'っ') == U'つ' && SizeTwin(U'ョ') == U'ヨ' && SizeTwin(U'ん') == 0 && IsSmall(U'ゎ'));

} // namespace KanaForms
} // namespace platform
