/*
 * Turns the game type, category and difficulty enums into display text by using the enum's number
 * as an index into a fixed table. The game type method has its own table of pointers to the title
 * constants, while the other two keep their text here and share one bounds-checked template. The
 * order of each table must therefore follow the numbering of its enum.
 */
#include "Commons/GameStrings.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

template <class Table, class E>
std::u16string Lookup(const Table& table, E value)
{
    // Going through unsigned lets one comparison catch both ends: -1 becomes 4294967295 and fails
    // index < size.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    return index < table.size() ? std::u16string(table[index]) : std::u16string();
}

} // namespace

std::u16string GameStrings::KanjiGameTypeGameString(Enums::KanjiGameType type)
{
    static const std::array<const std::u16string*, 22> names {&CrossKanjiQuiz, &MismatchKanjiQuiz, &AroundJapan,
        &DifficultReadStation, &DifficultReadKanji, &VarietyKanji, &FourCharacterIdiomKanji, &FourCharacterIdiomMean,
        &DifficultReadStationChoice, &DifficultReadKanjiChoice, &VarietyKanjiChoice, &PrimeMinisterChoice,
        &YokodunaChoice, &ShogunChoice, &FourCharacterIdiomWrite, &MaxStrokeNum, &Antonym, &ThreeCharacterIdiomWrite,
        &GeneralWrite, &BushuKanjiWrite, &FamilyCrest, &BushuChoice};
    const auto index = static_cast<std::uint32_t>(static_cast<std::int32_t>(type));
    return index < names.size() ? *names[index] : std::u16string();
}

std::u16string GameStrings::AroundJapanCategoryString(Enums::AroundJapanCategory category)
{
    static constexpr std::array<std::u16string_view, 14> names {u"チャレンジ", u"都道府県", u"県庁所在地",
        u"北海道新幹線", u"東北新幹線", u"上越新幹線", u"山形新幹線", u"秋田新幹線", u"北陸新幹線", u"東海道新幹線",
        u"山陽新幹線", u"九州新幹線", u"JR山手線", u"大阪環状線"};
    return Lookup(names, category);
}

std::u16string GameStrings::DifficultyString(Enums::Difficulty difficulty)
{
    static constexpr std::array<std::u16string_view, 3> names {u"初級", u"中級", u"上級"};
    return Lookup(names, difficulty);
}

} // namespace game
