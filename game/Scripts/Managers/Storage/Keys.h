/*
 * Gives each shared value one fixed key object, so writer and reader refer to the same constant
 * instead of repeating a text. The constants are built through Key::Of, which takes the enclosing
 * class as the group and joins its name to the text when Hash is called. A key carries no value
 * type, so the code that saves under it and the code that loads must agree on that type. Being
 * inline, each constant is a single object for the whole program, however many sources include the
 * header.
 */
#pragma once
// The memory-store keys, one nested class per group; each key text starts with its class's
// full name, so equal texts in two groups are two keys.
#include "Managers/Storage/Key.h"

#include <string>
#include <utility>

namespace game {

// The groups are classes and not namespaces because Key::Of takes the group as a template
// argument. Renaming a group changes the hash of its keys.
class Keys final {
public:
    Keys() = delete;

    class Global final {
    public:
        Global() = delete;
    };

    class Common final {
    public:
        // Question and AroundJapan use the text CATEGORY too; here the hash is
        // "game::Keys::Common.CATEGORY", there "game::Keys::Question.CATEGORY" and
        // "game::Keys::AroundJapan.CATEGORY". The group passed to Key::Of must therefore be the
        // enclosing class, or two constants could share one entry.
        static inline const Key CATEGORY = Key::Of<Common>(u"CATEGORY");
        static inline const Key IS_ENTRY_RANKING = Key::Of<Common>(u"IS_ENTRY_RANKING");
        static inline const Key IS_SHOW_AD_INTERSTITIAL = Key::Of<Common>(u"IS_SHOW_AD_INTERSTITIAL");
        static inline const Key IS_RESUME = Key::Of<Common>(u"IS_RESUME");
    };

    class Question final {
    public:
        static inline const Key CATEGORY = Key::Of<Question>(u"CATEGORY");
        static inline const Key QUESTION_MODE = Key::Of<Question>(u"QUESTION_MODE");
        static inline const Key DICTATION_QUESTION_CONDITION = Key::Of<Question>(u"DICTATION_QUESTION_CONDITION");
        static inline const Key WRITE_QUESTION_MAX = Key::Of<Question>(u"WRITE_QUESTION_MAX");
        static inline const Key CHECK_WRITE_QUESTION = Key::Of<Question>(u"CHECK_WRITE_QUESTION");
        static inline const Key READ_QUESTION_MAX = Key::Of<Question>(u"READ_QUESTION_MAX");
        static inline const Key CHECK_READ_QUESTION = Key::Of<Question>(u"CHECK_READ_QUESTION");
        // Total, write and read results sit under three separate keys, so saving one does not
        // update the others.
        static inline const Key USER_TOTAL_QUESTION_RESULT = Key::Of<Question>(u"USER_TOTAL_QUESTION_RESULT");
        static inline const Key USER_WRITE_QUESTION_RESULT = Key::Of<Question>(u"USER_WRITE_QUESTION_RESULT");
        static inline const Key USER_READ_QUESTION_RESULT = Key::Of<Question>(u"USER_READ_QUESTION_RESULT");
        static inline const Key RESULT_IS_CHECK = Key::Of<Question>(u"RESULT_IS_CHECK");
    };

    // Three more groups begin with this name, yet their keys stay apart, because the dot in the
    // hash follows the complete class name.
    class FourCharacterIdiom final {
    public:
        static inline const Key FOUR_CHARACTER_IDIOM_SELECT_DATA =
            Key::Of<FourCharacterIdiom>(u"FOUR_CHARACTER_IDIOM_SELECT_DATA");
        static inline const Key MAX_QUESTION_COUNT = Key::Of<FourCharacterIdiom>(u"MAX_QUESTION_COUNT");
        static inline const Key RIGHT_ANSWER_COUNT = Key::Of<FourCharacterIdiom>(u"RIGHT_ANSWER_COUNT");
    };

    class CrossKanjiQuestion final {
    public:
        // The constant and its text differ here: the hash ends in CROSS_KANJI_RESULT_DATA, not in
        // the constant's name. When tracing a stored entry, search for the text; the other two
        // keys of this group differ in the same way.
        static inline const Key CROSS_KANJI_MODE_QUESTION_DATA =
            Key::Of<CrossKanjiQuestion>(u"CROSS_KANJI_RESULT_DATA");
        static inline const Key CROSS_KANJI_QUESTION_CONDITION_DATA =
            Key::Of<CrossKanjiQuestion>(u"CROSS_KANJI_CONDITION_DATA");
        static inline const Key CROSS_KANJI_MODE_RECORD_DATA =
            Key::Of<CrossKanjiQuestion>(u"CROSS_KANJI_ANSWER_RECORD_DATA");
    };

    class MismatchKanjiQuestion final {
    public:
        // Follows the pattern of CrossKanjiQuestion, with texts that again differ from the
        // constant names.
        static inline const Key MISMATCH_KANJI_MODE_QUESTION_DATA =
            Key::Of<MismatchKanjiQuestion>(u"MISMATCH_KANJI_RESULT_DATA");
        static inline const Key MISMATCH_KANJI_QUESTION_CONDITION =
            Key::Of<MismatchKanjiQuestion>(u"MISMATCH_KANJI_CONDITION_DATA");
        static inline const Key MISMATCH_KANJI_MODE_RECORD_DATA =
            Key::Of<MismatchKanjiQuestion>(u"MISMATCH_KANJI_ANSWER_RECORD_DATA");
    };

    class KanjiGameCommon final {
    public:
        static inline const Key SELECTED_KANJI_GAME_TYPE = Key::Of<KanjiGameCommon>(u"KANJI_GAME_SELECTED_TYPE");
        static inline const Key RANKING_VIEW_BROWSE_MODE = Key::Of<KanjiGameCommon>(u"KANJI_GAME_RANKING_BROWSE");
        static inline const Key TOTAL_PLAY_RECORD = Key::Of<KanjiGameCommon>(u"KANJI_GAME_TOTAL_PLAY_RECORD");
        // AroundJapan has a constant of the same name but with another group and text, so each
        // menu keeps its own scroll position.
        static inline const Key MENU_SCROLL_POSITION = Key::Of<KanjiGameCommon>(u"KANJI_GAME_MENU_SCROLL_POSITION");
    };

    class AroundJapan final {
    public:
        static inline const Key CATEGORY = Key::Of<AroundJapan>(u"CATEGORY");
        static inline const Key DIFFICULTY = Key::Of<AroundJapan>(u"DIFFICULTY");
        static inline const Key QUESTION_CONDITION = Key::Of<AroundJapan>(u"QUESTION_CONDITION");
        static inline const Key MENU_SCROLL_POSITION = Key::Of<AroundJapan>(u"AROUND_JAPAN_MENU_SCROLL_POSITION");
    };

    class DifficultRead final {
    public:
        // This text recurs in several groups below, and the group name alone separates the
        // entries. A condition saved for one game is therefore not found through another game's
        // key.
        static inline const Key QUESTION_CONDITION = Key::Of<DifficultRead>(u"QUESTION_CONDITION");
        // A second condition within the same group, so here the text has to differ from
        // QUESTION_CONDITION to keep both entries.
        static inline const Key CHOICE_QUESTION_CONDITION = Key::Of<DifficultRead>(u"CHOICE_QUESTION_CONDITION");
    };

    class FourCharacterIdiomMean final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<FourCharacterIdiomMean>(u"QUESTION_CONDITION");
    };

    class PersonChoice final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<PersonChoice>(u"QUESTION_CONDITION");
    };

    class MaxStrokeNum final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<MaxStrokeNum>(u"QUESTION_CONDITION");
    };

    class Antonym final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<Antonym>(u"QUESTION_CONDITION");
    };

    class GeneralWrite final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<GeneralWrite>(u"QUESTION_CONDITION");
    };

    class FamilyCrest final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<FamilyCrest>(u"QUESTION_CONDITION");
    };

    class BushuChoice final {
    public:
        static inline const Key QUESTION_CONDITION = Key::Of<BushuChoice>(u"QUESTION_CONDITION");
    };

    class FourCharacterIdiomKanji final {
    public:
        static inline const Key FOUR_KANJI_MODE_QUESTION_RESULT_DATA =
            Key::Of<FourCharacterIdiomKanji>(u"FOUR_KANJI_RESULT_DATA");
    };

    class FourCharacterIdiomWrite final {
    public:
        // Also present in AroundJapan and ThreeCharacterIdiomWrite, so the difficulty chosen in
        // one does not overwrite that of the others.
        static inline const Key DIFFICULTY = Key::Of<FourCharacterIdiomWrite>(u"DIFFICULTY");
        static inline const Key FOUR_KANJI_WRITE_QUESTION_RESULT_DATA =
            Key::Of<FourCharacterIdiomWrite>(u"FOUR_IDIOM_WRITE_RESULT_DATA");
        // The text ends in MENU_SCROLL_DATA although the constant says MENU_SCROLL_POSITION; the
        // hash uses the text.
        static inline const Key FOUR_KANJI_WRITE_MENU_SCROLL_POSITION =
            Key::Of<FourCharacterIdiomWrite>(u"FOUR_IDIOM_WRITE_MENU_SCROLL_DATA");
    };

    class ThreeCharacterIdiomWrite final {
    public:
        static inline const Key DIFFICULTY = Key::Of<ThreeCharacterIdiomWrite>(u"DIFFICULTY");
        static inline const Key THREE_KANJI_WRITE_QUESTION_RESULT_DATA =
            Key::Of<ThreeCharacterIdiomWrite>(u"THREE_IDIOM_WRITE_RESULT_DATA");
        static inline const Key THREE_KANJI_WRITE_MENU_SCROLL_POSITION =
            Key::Of<ThreeCharacterIdiomWrite>(u"THREE_IDIOM_WRITE_MENU_SCROLL_DATA");
    };

    class BushuKanjiWrite final {
    public:
        static inline const Key BUSHU_KANJI_WRITE_QUESTION_RESULT_DATA =
            Key::Of<BushuKanjiWrite>(u"BUSHU_KANJI_WRITE_RESULT_DATA");
    };

    class QuestionDebug final {
    public:
        static inline const Key DEBUG_QUESTION_TOP_MENU_SELECTED =
            Key::Of<QuestionDebug>(u"QUESTION_DEBUG_TOP_MENU_SELECTED");
        static inline const Key DEBUG_CROSS_KANJI_QUESTION_DEBUG_MODE =
            Key::Of<QuestionDebug>(u"CROSS_KANJI_DEBUG_MODE_ON");
    };

    // Keys of the save-file cache: one per file name.
    class Dao final {
    public:
        // Builds a key per call, since file names are known only at run time. Equal names give
        // equal hashes, so Named(u"a") yields "game::Keys::Dao.a" each time. The name is used
        // exactly as passed: a different letter case or an added extension makes a different key.
        static Key Named(std::u16string fileName) { return Key::Of<Dao>(std::move(fileName)); }
    };
};

} // namespace game
