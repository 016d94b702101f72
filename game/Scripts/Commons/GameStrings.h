/*
 * Holds the game titles as shared constants and declares lookups that return a copy of the
 * matching text for an enum value. The class is only a named scope: no object of it can be made.
 * The game type lookup reads these constants through their addresses, so a title changed here
 * changes there too, while the category and difficulty texts stand in the tables of the .cpp.
 */
#pragma once
// Display names of the sub-games, the Around-Japan categories and the difficulties.
#include "Commons/Enums.h"

#include <string>

namespace game {

class GameStrings final {
public:
    GameStrings() = delete;

    // Inline gives the whole program one object for each title, so the addresses kept by the
    // lookup table refer to the same strings that other code reads. KanjiGameTitle is not in that
    // table.
    static inline const std::u16string KanjiGameTitle = u"漢字のゲーム";
    static inline const std::u16string CrossKanjiQuiz = u"十字漢字クイズ";
    static inline const std::u16string MismatchKanjiQuiz = u"仲間はずれ漢字";
    static inline const std::u16string AroundJapan = u"全国漢字めぐり";
    static inline const std::u16string DifficultReadStation = u"難読駅名";
    static inline const std::u16string DifficultReadKanji = u"難読漢字";
    static inline const std::u16string VarietyKanji = u"いろんな漢字";
    static inline const std::u16string FourCharacterIdiomKanji = u"虫食い四字熟語";
    static inline const std::u16string FourCharacterIdiomMean = u"意味から四字熟語";
    static inline const std::u16string DifficultReadStationChoice = u"難読駅名-選択";
    static inline const std::u16string DifficultReadKanjiChoice = u"難読漢字-選択";
    static inline const std::u16string VarietyKanjiChoice = u"いろんな漢字-選択";
    static inline const std::u16string PrimeMinisterChoice = u"歴代内閣総理大臣";
    static inline const std::u16string YokodunaChoice = u"歴代横綱";
    static inline const std::u16string ShogunChoice = u"征夷大将軍";
    static inline const std::u16string FourCharacterIdiomWrite = u"書き取り四字熟語";
    static inline const std::u16string MaxStrokeNum = u"最大画数";
    static inline const std::u16string Antonym = u"対義語結び";
    static inline const std::u16string ThreeCharacterIdiomWrite = u"書き取り三字熟語";
    static inline const std::u16string GeneralWrite = u"戦国武将書き取り";
    static inline const std::u16string BushuKanjiWrite = u"部首から書き取り";
    static inline const std::u16string FamilyCrest = u"家紋クイズ";
    static inline const std::u16string BushuChoice = u"部首選択";

    // Each gives "" for a value outside its table.
    static std::u16string KanjiGameTypeGameString(Enums::KanjiGameType type);
    // Category 0 gives チャレンジ and 13 gives 大阪環状線, the last entry.
    static std::u16string AroundJapanCategoryString(Enums::AroundJapanCategory category);
    static std::u16string DifficultyString(Enums::Difficulty difficulty);
};

} // namespace game
