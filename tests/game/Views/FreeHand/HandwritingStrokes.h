#pragma once
// Hand-drawn characters as strokes: each stroke a polyline through corner points in a 100 x 100
// box (x to the right, y downwards from the top-left corner), in stroke order.
#include "Views/FreeHand/FreeHand.h"

#include <string>
#include <vector>

namespace game::test {

struct BoxPoint {
    float x, y;
};

struct HandwrittenCharacter {
    std::u16string character;
    FreeHand::RecgMode mode;
    std::vector<std::vector<BoxPoint>> strokes;
};

inline const std::vector<HandwrittenCharacter>& HandwritingStrokes()
{
    using Mode = FreeHand::RecgMode;
    static const std::vector<HandwrittenCharacter> table {
        {u"一", Mode::KakitoriKanji, {{{12, 52}, {88, 49}}}},
        {u"二", Mode::KakitoriKanji, {{{26, 30}, {74, 29}}, {{12, 72}, {88, 71}}}},
        {u"十", Mode::KakitoriKanji, {{{12, 45}, {88, 44}}, {{50, 10}, {50, 92}}}},
        {u"口", Mode::KakitoriKanji, {{{22, 22}, {22, 80}}, {{22, 22}, {78, 22}, {78, 80}}, {{22, 78}, {78, 78}}}},
        {u"人", Mode::KakitoriKanji, {{{48, 10}, {46, 42}, {32, 70}, {10, 90}}, {{48, 44}, {68, 70}, {92, 90}}}},
        {u"く", Mode::Hiragana, {{{66, 10}, {30, 50}, {66, 90}}}},
        {u"し", Mode::Hiragana, {{{35, 10}, {35, 68}, {42, 84}, {58, 88}, {80, 74}}}},
        {u"つ", Mode::Hiragana, {{{12, 42}, {45, 30}, {72, 32}, {86, 46}, {76, 64}, {46, 80}}}},
        // The handwriting model knows few katakana (no ノ, no ソ): these two it has.
        {u"イ", Mode::KakitoriKana, {{{72, 10}, {56, 36}, {22, 62}}, {{52, 42}, {52, 92}}}},
        {u"エ", Mode::KakitoriKana, {{{22, 22}, {78, 22}}, {{50, 22}, {50, 80}}, {{12, 80}, {88, 80}}}},
    };
    return table;
}

} // namespace game::test
