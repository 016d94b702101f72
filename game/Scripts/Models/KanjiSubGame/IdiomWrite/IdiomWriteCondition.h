/*
 * Keeps the state of a writing game and moves it from question to question. A shuffle fills the
 * pick lists, SetNextCurrentQuestionNo takes questionDataNumber from them, and once questionString
 * holds that idiom QuestionNormalModeStartInit cuts its blanks into answerInfoList. The answer
 * methods change those blanks, and the check and the display text are worked out from them.
 * Practice and challenge keep separate pick lists. allQuestionNum must be set before a stage init,
 * which makes that many result entries.
 */
#pragma once
// The play state of an idiom writing game (four or three characters): a practice stage or a whole
// challenge run, also the game's suspend and retry file. Game gives the idiom length, the blank
// patterns, the stage table and the enumerations of its own game; the fields are declared by the
// game's final class in its file order.
#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/Extensions/ListExtensions.h"
#include "Framework/GameRandom.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Managers/SceneTransitionManager.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiAnswerInfo.h"
#include "Models/KanjiSubGame/Result/IdiomResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Reflection/Fields.h"

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

namespace game {

// The numbers are written out because idiomQuestionType is one of the saved fields; renumbering
// would change what existing files mean.
enum class CharacterIdiomWriteQuestionType : std::int32_t {
    enQuestionTypeFourCharacterIdiom = 0,
    enQuestionTypeThreeCharacterIdiom = 1,
};

// GameT must supply Mode, Phase, Normal, Challenge, QuestionType, ResultType, CharacterCount,
// Patterns, PatternRange, BlankLevel and StageRow. They are resolved at compile time, so there is
// no game object to pass or keep.
template <class GameT>
class IdiomWriteCondition {
public:
    using Game = GameT;
    using Mode = typename Game::Mode;
    using Phase = typename Game::Phase;
    using Status = FourKanjiAnswerStatus;
    using AnswerInfo = std::shared_ptr<FourIdiomKanjiAnswerInfo>;
    using ResultEntry = std::shared_ptr<FourCharacterIdiomWriteResultQuestionData>;
    using AnswerType = FourCharacterIdiomWriteResultQuestionData::ANSWER_TYPE;

    enum class IdiomQuestionCharacterStatus : std::int32_t {
        enAnswerCharacterStatusNormal = 0,
        enAnswerCharacterStatusAnswer = 1,
        enAnswerCharacterStatusCorrect = 2,
        enAnswerCharacterStatusIncorrect = 3,
        enAnswerCharacterStatusPass = 4,
        enAnswerCharacterStatusPassEnterCorrect = 5,
        enAnswerCharacterStatusPassEnterIncorrect = 6,
    };

    // The number of idiom levels in a challenge, indexed by challengeLevelNo from 0 to 3. It does
    // not count the blank levels held in currentQuestionLevelNo.
    static constexpr std::int32_t questionLevelNum = 4;
    static constexpr std::int32_t QuestionsPerStage = 5;

    // The fields in file order, before and after the four-character game's questionDispCharacters.
    static constexpr auto LeadingFields()
    {
        using engine::Access;
        using engine::Field;
        using Self = IdiomWriteCondition;
        // The final class joins this tuple with its own fields and TrailingFields, so the order
        // here sets the file order, not the order of the members below. Access::Private is only a
        // label for the reflection; the members are public in C++.
        return std::tuple {Field {"sceneType", &Self::sceneType, Access::Public},
            Field {"isGameResumeMode", &Self::isGameResumeMode, Access::Private},
            Field {"gameMode", &Self::gameMode, Access::Private},
            Field {"idiomQuestionType", &Self::idiomQuestionType, Access::Private},
            Field {"currentQuestionNo", &Self::currentQuestionNo, Access::Private},
            Field {"currentQuestionLevelNo", &Self::currentQuestionLevelNo, Access::Private},
            Field {"questionDataNumber", &Self::questionDataNumber, Access::Private},
            Field {"questionString", &Self::questionString, Access::Private},
            Field {"allQuestionNum", &Self::allQuestionNum, Access::Private},
            Field {"answerMojiNum", &Self::answerMojiNum, Access::Private},
            Field {"answerPhase", &Self::answerPhase, Access::Private},
            Field {"questionAnswerPatternNo", &Self::questionAnswerPatternNo, Access::Private},
            Field {"answerInfoList", &Self::answerInfoList, Access::Private},
            Field {"challengeQuestionShuffledNumberList", &Self::challengeQuestionShuffledNumberList, Access::Private},
            Field {"challengeQuestionPickupIndexList", &Self::challengeQuestionPickupIndexList, Access::Private},
            Field {"allQuestionShuffledNumberList", &Self::allQuestionShuffledNumberList, Access::Private},
            Field {"questionNumberListPickupIndex", &Self::questionNumberListPickupIndex, Access::Private},
            Field {"questionDispText", &Self::questionDispText, Access::Private}};
    }
    static constexpr auto TrailingFields()
    {
        using engine::Access;
        using engine::Field;
        using Self = IdiomWriteCondition;
        return std::tuple {Field {"modeMenuBlockIndex", &Self::modeMenuBlockIndex, Access::Private},
            Field {"modeLevelTabIndex", &Self::modeLevelTabIndex, Access::Private},
            Field {"challengeStageNo", &Self::challengeStageNo, Access::Private},
            Field {"challengeLevelNo", &Self::challengeLevelNo, Access::Private},
            Field {"startAnswerTime", &Self::startAnswerTime, Access::Private},
            Field {"gameResultRecordData", &Self::gameResultRecordData, Access::Private},
            Field {"gameQuestionResultList", &Self::gameQuestionResultList, Access::Private}};
    }

    IdiomWriteCondition() : IdiomWriteCondition(Game::Normal) {}
    // gameMode and idiomQuestionType have no default of their own, so this constructor must set
    // both.
    explicit IdiomWriteCondition(Mode mode) : gameMode(mode), idiomQuestionType(Game::QuestionType) {}

    // ---- stage records
    void ModeResultDataStageInit()
    {
        gameResultRecordData->kanjiGameStageStartInit();
        NewResultEntries();
    }
    // Differs from ModeResultDataStageInit only in the call on the record. The question entries
    // are replaced in both, so read what is needed from the finished stage first.
    void ModeResultDataNextStageInit()
    {
        gameResultRecordData->kanjiGameNextStageInit();
        NewResultEntries();
    }

    // ---- pick lists: each position swapped with a random position of the whole list
    void QuestionShuffleInit(std::int32_t questionDataNum) { QuestionShuffleInitWithRange(0, questionDataNum); }
    // Start 10 and length 5 give the numbers 10 to 14 in random order.
    void QuestionShuffleInitWithRange(std::int32_t listStartIndex, std::int32_t listLength)
    {
        // Rewound together with the list, as an old position could lie past the end of a shorter
        // one.
        questionNumberListPickupIndex = 0;
        allQuestionShuffledNumberList = Numbers(listStartIndex, listLength);
        framework::ListExtensions::Shuffle(allQuestionShuffledNumberList);
    }
    // Four level quarters of q = N / 4 idioms each; the last N mod 4 idioms are never asked.
    void ChallengeQuestionShuffleInit(std::int32_t questionDataNum)
    {
        challengeQuestionShuffledNumberList.Clear();
        // Needs at least 4 idioms: with 3 the quarter is 0 and each level's list stays empty,
        // leaving nothing to pick.
        const std::int32_t quarter = questionDataNum / questionLevelNum;
        for (std::int32_t level = 0; level < questionLevelNum; ++level) {
            // With 403 idioms a quarter is 100 and level 2 gets 200 to 299. Each quarter is
            // shuffled by itself, so an idiom never leaves its level.
            List<std::int32_t> numbers = Numbers(level * quarter, quarter);
            framework::ListExtensions::Shuffle(numbers);
            challengeQuestionShuffledNumberList.Add(std::move(numbers));
        }
        // One pick position per level, so a question of one level does not use up idioms of
        // another.
        challengeQuestionPickupIndexList = {};
        for (std::int32_t level = 0; level < questionLevelNum; ++level)
            challengeQuestionPickupIndexList.Add(0);
    }

    // ---- the current question
    // Blanks of questionString for currentQuestionLevelNo: a pattern row of the level's range.
    void QuestionNormalModeStartInit()
    {
        // In the four-character game level 1 gives first 4 and count 2, so row 4 or 5 is drawn:
        // the first two or the last two characters are blank.
        const auto [first, count] = Game::PatternRange(currentQuestionLevelNo);
        const auto& pattern = Game::Patterns[static_cast<std::size_t>(first + GameRandom::Range(0, count))];
        answerInfoList.Clear();
        // Stays 0 whichever row is drawn; the blanks are known only from answerInfoList.
        questionAnswerPatternNo = 0;
        const std::u16string& idiom = questionString.Value();
        for (std::int32_t position = 0; position < Game::CharacterCount; ++position) {
            if (pattern[static_cast<std::size_t>(position)] != 1)
                continue;
            auto info = std::make_shared<FourIdiomKanjiAnswerInfo>();
            // The count before the Add is this blank's own index. Pattern 0, 0, 1, 1 gives index 0
            // at position 2 and index 1 at position 3.
            info->dataIndex = answerInfoList.Count();
            info->answerPosition = position;
            // at() throws when the idiom is too short to have a character at the blank.
            info->correctString = std::u16string(1, idiom.at(static_cast<std::size_t>(position)));
            answerInfoList.Add(std::move(info));
        }
        // Counts the blanks really cut, for example 2 for pattern row 4 of the four-character
        // game.
        answerMojiNum = answerInfoList.Count();
    }
    // questionDispText: "○" for an open blank, a wrong entry or a shown answer in red.
    void MakeIdiomWriteQuestionText()
    {
        std::u16string text;
        const std::u16string& idiom = questionString.Value();
        for (std::int32_t position = 0; position < Game::CharacterCount; ++position) {
            // A position past the end of a short idiom gives empty text instead of a read outside
            // the string.
            const std::u16string own = position < static_cast<std::int32_t>(idiom.size())
                ? std::u16string(1, idiom[static_cast<std::size_t>(position)])
                : std::u16string();
            text += CharacterText(position, own);
        }
        questionDispText = text;
    }
    // Picks only the data index and, in a challenge, the levels. questionString and the blanks
    // remain those of the previous question until they are set again.
    void SetNextCurrentQuestionNo()
    {
        // Raised first, because the challenge row is looked up with the new number.
        ++currentQuestionNo;
        if (IsGameModeChallenge()) {
            // Must run before the pick below, which chooses its list by the challengeLevelNo set
            // here.
            SetChallengeModeIdiomQuestionInfoData();
            GetChallengeModeCurrentQuestionDataNumber();
            return;
        }
        // Steps before reading, so position 0 of a new shuffle is not picked here; it is left for
        // the first question.
        ++questionNumberListPickupIndex;
        if (questionNumberListPickupIndex >= allQuestionShuffledNumberList.Count())
            QuestionShuffleInit(allQuestionShuffledNumberList.Count());
        questionDataNumber = allQuestionShuffledNumberList[questionNumberListPickupIndex];
    }
    bool IsGameModeChallenge() const { return gameMode == Game::Challenge; }
    void SetChallengeModeIdiomQuestionInfoData()
    {
        const auto row = Game::StageRow(challengeStageNo, currentQuestionNo);
        // In the four-character game 4 blanks become level 2, 1 blank level 0 and 2 blanks level
        // 1, the form PatternRange takes.
        currentQuestionLevelNo = Game::BlankLevel(row.answerMojiNum);
        // The table counts levels from 1 and the lists from 0, so answerLevel must be 1 to 4.
        challengeLevelNo = row.answerLevel - 1;
    }
    // The next idiom of challengeLevelNo; its list starts again from the top once used up.
    void GetChallengeModeCurrentQuestionDataNumber()
    {
        const std::int32_t p = challengeQuestionPickupIndexList[challengeLevelNo];
        const List<std::int32_t>& level = challengeQuestionShuffledNumberList[challengeLevelNo];
        questionDataNumber = level[p];
        // In a list of 100, position 99 is followed by 0. The list is not shuffled again, so the
        // second round repeats the order of the first.
        challengeQuestionPickupIndexList.Set(challengeLevelNo, p + 1 == level.Count() ? 0 : p + 1);
    }

    // ---- blanks while answering
    // The blank written next: the first not yet right; null when every blank is right.
    AnswerInfo GetInputAnswerInfoListTopData() const
    {
        // Blanks are listed from left to right, so the leftmost open one comes first. A wrong
        // entry and a shown answer count as open and are returned again.
        for (const AnswerInfo& info : answerInfoList)
            if (info->answerStatus != Status::enStatusCorrect && info->answerStatus != Status::enStatusPassEnterCorrect)
                return info;
        return nullptr;
    }
    // 1 all right at the first try, 2 all right counting those written after "答え", else 0.
    std::int32_t CheckIdiomWriteQuestionAnswerCorrect() const
    {
        std::int32_t correct = 0, passCorrect = 0;
        for (const AnswerInfo& info : answerInfoList) {
            correct += info->answerStatus == Status::enStatusCorrect ? 1 : 0;
            passCorrect += info->answerStatus == Status::enStatusPassEnterCorrect ? 1 : 0;
        }
        // Also true for an empty list, where both sides are 0.
        if (correct == answerInfoList.Count())
            return 1;
        // Two blanks, one right at once and one right after the answer was shown, give 1 + 1 == 2
        // and so 2; with either still open the result is 0.
        return correct + passCorrect == answerInfoList.Count() ? 2 : 0;
    }
    // Takes back what was written in one blank. While the answer is on display the blank returns
    // to the shown answer, otherwise it becomes empty and open.
    void ClearQuestionAnswerInfo(std::int32_t listIndex)
    {
        const AnswerInfo& info = answerInfoList[listIndex];
        const bool shown = answerPhase == Phase::enQuestionAnswerDisp;
        info->answerStatus = shown ? Status::enStatusPass : Status::enStatusNoAnswer;
        info->answerString = shown ? info->correctString.Value() : std::u16string();
    }
    // Shows the answer in each blank not right at the first try; a blank written correctly after
    // an earlier showing is turned back too. answerPhase is not changed here, so the caller must
    // set it for ClearQuestionAnswerInfo to restore shown answers.
    void SetQuestionPassAnswerInfo()
    {
        for (const AnswerInfo& info : answerInfoList) {
            if (info->answerStatus == Status::enStatusCorrect)
                continue;
            info->answerStatus = Status::enStatusPass;
            info->answerString = info->correctString.Value();
        }
    }

    // Any index outside 0 to 2 gives an empty text, not an error.
    static std::u16string GetIdiomWriteQuestionLevelString(std::int32_t levelIndex)
    {
        switch (levelIndex) {
        case 0: return u"初級";
        case 1: return u"中級";
        case 2: return u"上級";
        default: return u"";
        }
    }

    // ---- results and times
    const std::shared_ptr<KanjiGameResultRecordData>& GetKanjiGameResultRecordDataClass() const
    {
        return gameResultRecordData;
    }
    std::int32_t GetIdiomWriteQuestionResultDataNum() const { return gameQuestionResultList.Count(); }
    const ResultEntry& GetIdiomWriteQuestionResultData(std::int32_t dataIndex) const
    {
        return gameQuestionResultList[dataIndex];
    }
    // The entry of the question on screen, linked to its blanks (a state read from a file holds copies).
    const ResultEntry& CurrentResultEntry() const { return gameQuestionResultList[currentQuestionNo]; }
    // The question on screen was judged: its entry holds how it ended.
    bool IsCurrentQuestionJudged() const
    {
        // The count is tested first: with 5 entries a question number of 5 would otherwise reach
        // past the last one.
        return currentQuestionNo < gameQuestionResultList.Count() && CurrentResultEntry()->answerType != AnswerType::eNoData;
    }
    // The time must come from the same clock as the one later given to AddQuesntionAnswerTime.
    void StartWriteQuestionAnswerTime(float now) { startAnswerTime = now; }
    // A start at 12.0 and an answer at 15.5 add 3.5. The start is not moved, so a second call
    // without a new start counts the same stretch again.
    void AddQuesntionAnswerTime(float answerTime) { gameResultRecordData->addPlayTime(answerTime - startAnswerTime); }

    SceneTransitionManager::Scenes::Type sceneType {};
    bool isGameResumeMode = false;
    Mode gameMode;
    CharacterIdiomWriteQuestionType idiomQuestionType;
    // Counted from 0, as it is also the index into gameQuestionResultList.
    std::int32_t currentQuestionNo = 0;
    // How much of the idiom is blank, used to choose the pattern rows; the difficulty of a
    // challenge idiom is challengeLevelNo.
    std::int32_t currentQuestionLevelNo = 0;
    std::int32_t questionDataNumber = 0;
    NullableText questionString;
    // Sets how many result entries a stage init creates; 0 leaves the result list empty.
    std::int32_t allQuestionNum = 0;
    std::int32_t answerMojiNum = 0;
    Phase answerPhase = Phase::enQuestionAnswerWait;
    std::int32_t questionAnswerPatternNo = 0;
    List<AnswerInfo> answerInfoList;
    // Indexed by challengeLevelNo first, then by that level's entry in
    // challengeQuestionPickupIndexList.
    List<List<std::int32_t>> challengeQuestionShuffledNumberList;
    List<std::int32_t> challengeQuestionPickupIndexList;
    List<std::int32_t> allQuestionShuffledNumberList;
    // The position in allQuestionShuffledNumberList, moved on in practice only.
    std::int32_t questionNumberListPickupIndex = 0;
    NullableText questionDispText;
    std::int32_t modeMenuBlockIndex = 0;
    std::int32_t modeLevelTabIndex = 0;
    std::int32_t challengeStageNo = 0;
    std::int32_t challengeLevelNo = 0;
    float startAnswerTime = 0;
    // Created with the state because the stage and time methods use it without a null check.
    // Copying the condition copies only the pointer, so both copies then write to one record.
    std::shared_ptr<KanjiGameResultRecordData> gameResultRecordData = std::make_shared<KanjiGameResultRecordData>();
    List<ResultEntry> gameQuestionResultList;

private:
    // From 10 with count 3 gives 10, 11, 12; a count of 0 or less gives an empty list.
    static List<std::int32_t> Numbers(std::int32_t from, std::int32_t count)
    {
        List<std::int32_t> numbers;
        for (std::int32_t n = from; n < from + count; ++n)
            numbers.Add(n);
        return numbers;
    }

    // Makes new entries instead of resetting the old ones, so whoever still holds an old entry
    // keeps its result.
    void NewResultEntries()
    {
        gameQuestionResultList = {};
        for (std::int32_t i = 0; i < allQuestionNum; ++i) {
            auto entry = std::make_shared<FourCharacterIdiomWriteResultQuestionData>();
            entry->dataType = Game::ResultType;
            gameQuestionResultList.Add(std::move(entry));
        }
    }

    // Finds the blank at this position, if there is one, and lets its status choose the text. Each
    // position has at most one blank, so the first match decides.
    std::u16string CharacterText(std::int32_t position, const std::u16string& own) const
    {
        static const std::u16string Red = u"<color=red>", End = u"</color>";
        for (const AnswerInfo& info : answerInfoList) {
            if (info->answerPosition != position)
                continue;
            switch (info->answerStatus) {
            case Status::enStatusNoAnswer: return u"○";
            case Status::enStatusIncorrect:
            // Shows what was written, while a shown answer below uses the idiom's own character.
            case Status::enStatusPassEnterInCorrect: return Red + info->answerString.Value() + End;
            case Status::enStatusPass: return Red + own + End;
            // Blanks that are right, at once or after the answer was shown, look like the rest of
            // the idiom.
            default: return own;
            }
        }
        return own;
    }
};

} // namespace game
