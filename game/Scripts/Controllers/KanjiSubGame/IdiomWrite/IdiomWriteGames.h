/*
 * Maps a condition type to compile-time traits, so that one screen template can serve both the
 * four- and the three-character game. The menu controller names IdiomWriteScreens<Condition> and
 * takes its types, constants, storage keys and score loader from there. The two specializations
 * offer the same member names, and a member added to one for shared code is needed in the other
 * too.
 */
#pragma once
// What the idiom writing screens need to know of their game: its data manager and transaction
// service, its type, scenes, names, keys and score grid.
#include "Commons/Enums.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteModeDataManager.h"
#include "Models/KanjiSubGame/ThreeCharacterIdiomWrite/ThreeCharacterIdiomWriteModeDataManager.h"
#include "Services/KanjiSubGame/FourCharacterIdiomWriteQuestionTransactionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"
#include "Services/KanjiSubGame/ThreeCharacterIdiomWriteQuestionTransactionService.h"

namespace game {

// Declared without a body, so using a screen with a condition that has no specialization fails at
// compile time.
template <class Condition>
struct IdiomWriteScreens;

template <>
struct IdiomWriteScreens<FourCharacterIdiomWriteCondition> {
    using Manager = FourCharacterIdiomWriteModeDataManager;
    using Service = FourCharacterIdiomWriteQuestionTransactionService;
    using Scene = SceneTransitionManager::Scenes::Type;
    // Serves as the selected game type in memory and, cast to int, as the index of the game's
    // record in the total record.
    static constexpr auto GameType = Enums::KanjiGameType::FourCharacterIdiomWrite;
    static constexpr Scene MenuScene = Scene::FourCharacterIdiomWriteMenu;
    static constexpr Scene QuestionScene = Scene::FourCharacterIdiomWriteQuestion;
    static constexpr const char16_t* GameName = u"書き取り四字熟語";
    // The practice blocks' title and the resume prompt's label.
    static constexpr const char16_t* BlockName = u"四字熟語";
    // The menu saves the chosen tab under this key when a game starts and reads it back when it
    // loads, falling back to Beginner.
    static const Key& DifficultyKey() { return Keys::FourCharacterIdiomWrite::DIFFICULTY; }
    static const Key& ScrollKey() { return Keys::FourCharacterIdiomWrite::FOUR_KANJI_WRITE_MENU_SCROLL_POSITION; }
    // Both specializations return the same Grid type, which lets the menu list show either game's
    // scores through one code path.
    static KanjiGamePlayRecordService::Grid LoadGrid(KanjiGamePlayRecordService& records)
    {
        return records.LoadFourIdiomWriteScoreRecord();
    }
};

template <>
struct IdiomWriteScreens<ThreeCharacterIdiomWriteCondition> {
    using Manager = ThreeCharacterIdiomWriteModeDataManager;
    using Service = ThreeCharacterIdiomWriteQuestionTransactionService;
    using Scene = SceneTransitionManager::Scenes::Type;
    static constexpr auto GameType = Enums::KanjiGameType::ThreeCharacterIdiomWrite;
    static constexpr Scene MenuScene = Scene::ThreeCharacterIdiomWriteMenu;
    static constexpr Scene QuestionScene = Scene::ThreeCharacterIdiomWriteQuestion;
    static constexpr const char16_t* GameName = u"書き取り三字熟語";
    // The resume prompt appends the block number, as in "三字熟語-1".
    static constexpr const char16_t* BlockName = u"三字熟語";
    static const Key& DifficultyKey() { return Keys::ThreeCharacterIdiomWrite::DIFFICULTY; }
    static const Key& ScrollKey() { return Keys::ThreeCharacterIdiomWrite::THREE_KANJI_WRITE_MENU_SCROLL_POSITION; }
    static KanjiGamePlayRecordService::Grid LoadGrid(KanjiGamePlayRecordService& records)
    {
        return records.LoadThreeIdiomWriteScoreRecord();
    }
};

} // namespace game
