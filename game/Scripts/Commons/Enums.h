/*
 * Defines the game's enumerations with fixed numbers and, for each, an EnumTraits table that pairs
 * every enumerator with its name as UTF-16 text. The enumerations and their tables are separate
 * lists, so a new, renamed or removed enumerator has to be changed in both places. In the tables
 * the text repeats the identifier letter for letter, and the entries follow the order of the
 * declarations.
 */
#pragma once
// The shared enumerations: dictation categories and modes, sub-games, Around-Japan categories
// and difficulties.
#include "Framework/EnumTraits.h"

#include <array>
#include <cstdint>

namespace game {

class Enums final {
public:
    // The class serves only as a scope for the names, so no object of it can be made.
    Enums() = delete;

    // The write and read pairs are numbered in opposite order: WriteQuestion is 1 and ReadQuestion
    // 2, but ReviewReadQuestion is 3 and ReviewWriteQuestion 4. Adding 2 to WriteQuestion
    // therefore gives ReviewReadQuestion, so map between them by name.
    enum class Category : std::int32_t {
        TotalQuestion = 0,
        WriteQuestion = 1,
        ReadQuestion = 2,
        ReviewReadQuestion = 3,
        ReviewWriteQuestion = 4,
        Brank = 5,
    };

    // Not interchangeable with Category by number: Read is 0 here, which is TotalQuestion there;
    // only Write agrees with WriteQuestion, at 1.
    enum class DictationQuestionMode : std::int32_t { Read = 0, Write = 1 };

    // The numbers follow no scheme that can be computed with. DifficultReadStation (3),
    // DifficultReadKanji (4) and VarietyKanji (5) have their Choice forms 5 higher, at 8, 9 and
    // 10, but 6 plus 5 gives PrimeMinisterChoice.
    enum class KanjiGameType : std::int32_t {
        CrossKanjiQuiz = 0,
        MismatchKanjiQuiz = 1,
        AroundJapan = 2,
        DifficultReadStation = 3,
        DifficultReadKanji = 4,
        VarietyKanji = 5,
        FourCharacterIdiomKanji = 6,
        FourCharacterIdiomMean = 7,
        DifficultReadStationChoice = 8,
        DifficultReadKanjiChoice = 9,
        VarietyKanjiChoice = 10,
        PrimeMinisterChoice = 11,
        YokodunaChoice = 12,
        ShogunChoice = 13,
        FourCharacterIdiomWrite = 14,
        MaxStrokeNum = 15,
        Antonym = 16,
        ThreeCharacterIdiomWrite = 17,
        GeneralWrite = 18,
        BushuKanjiWrite = 19,
        FamilyCrest = 20,
        BushuChoice = 21,
        // Not the highest value: a loop that stops below Max covers 0 to 21 and leaves out
        // NormalKakitori at 23.
        Max = 22,
        NormalKakitori = 23,
    };

    // The Shinkansen lines form one unbroken run from 3 to 11, with other kinds of entry on both
    // sides.
    enum class AroundJapanCategory : std::int32_t {
        Charange = 0,
        Prefectures = 1,
        PrefectoralCapital = 2,
        HokkaidoShinkansen = 3,
        TouhokuShinkansen = 4,
        JoetsuShinkansen = 5,
        YamagataShinkansen = 6,
        AkitaShinkansen = 7,
        HokurikuShinkansen = 8,
        TokaidoShinkansen = 9,
        SanyoShinkansen = 10,
        KyushuShinkansen = 11,
        Yamanotesen = 12,
        OsakaKanjosen = 13,
    };

    // The values rise with the level, so comparing two of them with < orders them from Beginner to
    // Advanced.
    enum class Difficulty : std::int32_t { Beginner = 0, Middle = 1, Advanced = 2 };
};

template <>
struct EnumTraits<Enums::Category> {
    using E = Enums::Category;
    // The array takes its length from the list, 6 here, so a new enumerator does not lengthen it
    // by itself. Each entry spells out EnumEntry<E> because the element type is deduced from the
    // entries too.
    static constexpr std::array entries {
        EnumEntry<E> {E::TotalQuestion, u"TotalQuestion"},
        EnumEntry<E> {E::WriteQuestion, u"WriteQuestion"},
        EnumEntry<E> {E::ReadQuestion, u"ReadQuestion"},
        EnumEntry<E> {E::ReviewReadQuestion, u"ReviewReadQuestion"},
        EnumEntry<E> {E::ReviewWriteQuestion, u"ReviewWriteQuestion"},
        EnumEntry<E> {E::Brank, u"Brank"},
    };
};

template <>
struct EnumTraits<Enums::DictationQuestionMode> {
    using E = Enums::DictationQuestionMode;
    static constexpr std::array entries {EnumEntry<E> {E::Read, u"Read"}, EnumEntry<E> {E::Write, u"Write"}};
};

template <>
struct EnumTraits<Enums::KanjiGameType> {
    using E = Enums::KanjiGameType;
    // Holds all 24 enumerators, Max included, so code that walks the table to list games also
    // meets Max and has to skip it if it wants real games only.
    static constexpr std::array entries {
        EnumEntry<E> {E::CrossKanjiQuiz, u"CrossKanjiQuiz"},
        EnumEntry<E> {E::MismatchKanjiQuiz, u"MismatchKanjiQuiz"},
        EnumEntry<E> {E::AroundJapan, u"AroundJapan"},
        EnumEntry<E> {E::DifficultReadStation, u"DifficultReadStation"},
        EnumEntry<E> {E::DifficultReadKanji, u"DifficultReadKanji"},
        EnumEntry<E> {E::VarietyKanji, u"VarietyKanji"},
        EnumEntry<E> {E::FourCharacterIdiomKanji, u"FourCharacterIdiomKanji"},
        EnumEntry<E> {E::FourCharacterIdiomMean, u"FourCharacterIdiomMean"},
        EnumEntry<E> {E::DifficultReadStationChoice, u"DifficultReadStationChoice"},
        EnumEntry<E> {E::DifficultReadKanjiChoice, u"DifficultReadKanjiChoice"},
        EnumEntry<E> {E::VarietyKanjiChoice, u"VarietyKanjiChoice"},
        EnumEntry<E> {E::PrimeMinisterChoice, u"PrimeMinisterChoice"},
        EnumEntry<E> {E::YokodunaChoice, u"YokodunaChoice"},
        EnumEntry<E> {E::ShogunChoice, u"ShogunChoice"},
        EnumEntry<E> {E::FourCharacterIdiomWrite, u"FourCharacterIdiomWrite"},
        EnumEntry<E> {E::MaxStrokeNum, u"MaxStrokeNum"},
        EnumEntry<E> {E::Antonym, u"Antonym"},
        EnumEntry<E> {E::ThreeCharacterIdiomWrite, u"ThreeCharacterIdiomWrite"},
        EnumEntry<E> {E::GeneralWrite, u"GeneralWrite"},
        EnumEntry<E> {E::BushuKanjiWrite, u"BushuKanjiWrite"},
        EnumEntry<E> {E::FamilyCrest, u"FamilyCrest"},
        EnumEntry<E> {E::BushuChoice, u"BushuChoice"},
        EnumEntry<E> {E::Max, u"Max"},
        EnumEntry<E> {E::NormalKakitori, u"NormalKakitori"},
    };
};

template <>
struct EnumTraits<Enums::AroundJapanCategory> {
    using E = Enums::AroundJapanCategory;
    // The names are data as well as identifiers: correcting the spelling of one, such as Charange,
    // in the text alone would make it differ from the enumerator.
    static constexpr std::array entries {
        EnumEntry<E> {E::Charange, u"Charange"},
        EnumEntry<E> {E::Prefectures, u"Prefectures"},
        EnumEntry<E> {E::PrefectoralCapital, u"PrefectoralCapital"},
        EnumEntry<E> {E::HokkaidoShinkansen, u"HokkaidoShinkansen"},
        EnumEntry<E> {E::TouhokuShinkansen, u"TouhokuShinkansen"},
        EnumEntry<E> {E::JoetsuShinkansen, u"JoetsuShinkansen"},
        EnumEntry<E> {E::YamagataShinkansen, u"YamagataShinkansen"},
        EnumEntry<E> {E::AkitaShinkansen, u"AkitaShinkansen"},
        EnumEntry<E> {E::HokurikuShinkansen, u"HokurikuShinkansen"},
        EnumEntry<E> {E::TokaidoShinkansen, u"TokaidoShinkansen"},
        EnumEntry<E> {E::SanyoShinkansen, u"SanyoShinkansen"},
        EnumEntry<E> {E::KyushuShinkansen, u"KyushuShinkansen"},
        EnumEntry<E> {E::Yamanotesen, u"Yamanotesen"},
        EnumEntry<E> {E::OsakaKanjosen, u"OsakaKanjosen"},
    };
};

// Like the other specialisations, it must be declared before any use that would instantiate
// EnumTraits for this type, which is why it sits beside the enumeration.
template <>
struct EnumTraits<Enums::Difficulty> {
    using E = Enums::Difficulty;
    static constexpr std::array entries {
        EnumEntry<E> {E::Beginner, u"Beginner"},
        EnumEntry<E> {E::Middle, u"Middle"},
        EnumEntry<E> {E::Advanced, u"Advanced"},
    };
};

} // namespace game
