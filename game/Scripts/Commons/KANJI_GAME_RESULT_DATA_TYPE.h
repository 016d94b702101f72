/*
 * Defines the numbers for result records and, beside them, a compile-time table pairing each
 * number with its enumerator's spelling. The values run from 0 to 21 without a gap, and the table
 * lists them in that same order. Enum and table are separate lists, so a new value needs a line in
 * both.
 */
#pragma once
// The game a sub-game result record belongs to. Numbered like Enums::KanjiGameType except that
// 6/7 and 14/15 are swapped; convert between the two only where the values agree.
#include "Framework/EnumTraits.h"

#include <array>
#include <cstdint>

namespace game {

// The values are written out, so adding or moving a line does not renumber the others. With the
// fixed std::int32_t base, a cast from a number outside 0 to 21 is still well defined, so a
// successful cast does not show that the value has a name.
enum class KANJI_GAME_RESULT_DATA_TYPE : std::int32_t {
    eKanjiGameResultTypeCrossKanji = 0,
    eKanjiGameResultTypeMismatch = 1,
    eKanjiGameResultTypeAroundJapan = 2,
    eKanjiGameResultTypeDiffcultReadStation = 3,
    eKanjiGameResultTypeDiffcultReadKanji = 4,
    eKanjiGameResultTypeVarietyKanji = 5,
    // GameStrings has FourCharacterIdiomKanji at position 6 and FourCharacterIdiomMean at 7, the
    // other way round. Casting this 6 straight to a KanjiGameType would therefore bring up the
    // title 虫食い四字熟語 instead of 意味から四字熟語.
    eKanjiGameResultFourCharacterIdiomMean = 6,
    eKanjiGameResultFourCharacterIdiomKanji = 7,
    eKanjiGameResultTypeDiffcultReadStationChoice = 8,
    eKanjiGameResultTypeDiffcultReadKanjiChoice = 9,
    eKanjiGameResultTypeVarietyKanjiChoice = 10,
    eKanjiGameResultTypePrimeMinisterChoice = 11,
    eKanjiGameResultTypeYokodunaChoice = 12,
    eKanjiGameResultTypeShogunChoice = 13,
    // The second swapped pair: 14 is the stroke count game here, but position 14 of the title
    // table is 書き取り四字熟語 and 最大画数 stands at 15.
    eKanjiGameResultTypeMaxStrokeNum = 14,
    eKanjiGameResultFourCharacterIdiomWrite = 15,
    eKanjiGameResultTypeAntonym = 16,
    eKanjiGameResultThreeCharacterIdiomWrite = 17,
    eKanjiGameResultTypeGeneralWrite = 18,
    eKanjiGameResultBushuKanjiWrite = 19,
    eKanjiGameResultTypeFamilyCrest = 20,
    eKanjiGameResultTypeBushuChoice = 21,
};

template <>
struct EnumTraits<KANJI_GAME_RESULT_DATA_TYPE> {
    using E = KANJI_GAME_RESULT_DATA_TYPE;
    // The array length is deduced from the list, so a forgotten enumerator still compiles. The
    // names are literals typed apart from the enumerators: a rename has to be made in both places,
    // and the five names without Type after Result keep that shorter form here as well.
    static constexpr std::array entries {
        EnumEntry<E> {E::eKanjiGameResultTypeCrossKanji, u"eKanjiGameResultTypeCrossKanji"},
        EnumEntry<E> {E::eKanjiGameResultTypeMismatch, u"eKanjiGameResultTypeMismatch"},
        EnumEntry<E> {E::eKanjiGameResultTypeAroundJapan, u"eKanjiGameResultTypeAroundJapan"},
        EnumEntry<E> {E::eKanjiGameResultTypeDiffcultReadStation, u"eKanjiGameResultTypeDiffcultReadStation"},
        EnumEntry<E> {E::eKanjiGameResultTypeDiffcultReadKanji, u"eKanjiGameResultTypeDiffcultReadKanji"},
        EnumEntry<E> {E::eKanjiGameResultTypeVarietyKanji, u"eKanjiGameResultTypeVarietyKanji"},
        EnumEntry<E> {E::eKanjiGameResultFourCharacterIdiomMean, u"eKanjiGameResultFourCharacterIdiomMean"},
        EnumEntry<E> {E::eKanjiGameResultFourCharacterIdiomKanji, u"eKanjiGameResultFourCharacterIdiomKanji"},
        EnumEntry<E> {
            E::eKanjiGameResultTypeDiffcultReadStationChoice, u"eKanjiGameResultTypeDiffcultReadStationChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypeDiffcultReadKanjiChoice, u"eKanjiGameResultTypeDiffcultReadKanjiChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypeVarietyKanjiChoice, u"eKanjiGameResultTypeVarietyKanjiChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypePrimeMinisterChoice, u"eKanjiGameResultTypePrimeMinisterChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypeYokodunaChoice, u"eKanjiGameResultTypeYokodunaChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypeShogunChoice, u"eKanjiGameResultTypeShogunChoice"},
        EnumEntry<E> {E::eKanjiGameResultTypeMaxStrokeNum, u"eKanjiGameResultTypeMaxStrokeNum"},
        EnumEntry<E> {E::eKanjiGameResultFourCharacterIdiomWrite, u"eKanjiGameResultFourCharacterIdiomWrite"},
        EnumEntry<E> {E::eKanjiGameResultTypeAntonym, u"eKanjiGameResultTypeAntonym"},
        EnumEntry<E> {E::eKanjiGameResultThreeCharacterIdiomWrite, u"eKanjiGameResultThreeCharacterIdiomWrite"},
        EnumEntry<E> {E::eKanjiGameResultTypeGeneralWrite, u"eKanjiGameResultTypeGeneralWrite"},
        EnumEntry<E> {E::eKanjiGameResultBushuKanjiWrite, u"eKanjiGameResultBushuKanjiWrite"},
        EnumEntry<E> {E::eKanjiGameResultTypeFamilyCrest, u"eKanjiGameResultTypeFamilyCrest"},
        EnumEntry<E> {E::eKanjiGameResultTypeBushuChoice, u"eKanjiGameResultTypeBushuChoice"},
    };
};

} // namespace game
