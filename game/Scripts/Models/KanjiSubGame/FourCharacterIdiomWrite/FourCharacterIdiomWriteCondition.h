#pragma once
// The play state of the four-character idiom writing game (type 14): practice blocks of 5 idioms
// with one, two or four blanks, or a challenge run of up to 30 stages.
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteCondition.h"
#include "Models/KanjiSubGame/IdiomWrite/IdiomWriteStageTable.h"
#include "Reflection/Fields.h"

#include <array>
#include <tuple>
#include <utility>

namespace game {

enum class FOUR_IDIOM_WRITE_MODE : std::int32_t { eFourIdiomWriteModeNormal = 0, eFourIdiomWriteModeChallenge = 1 };
enum class FourIdiomWriteQuestionAnswerPhase : std::int32_t { enQuestionAnswerWait = 0, enQuestionAnswerDisp = 1 };

struct FourIdiomWriteGame {
    using Mode = FOUR_IDIOM_WRITE_MODE;
    using Phase = FourIdiomWriteQuestionAnswerPhase;
    static constexpr Mode Normal = Mode::eFourIdiomWriteModeNormal;
    static constexpr Mode Challenge = Mode::eFourIdiomWriteModeChallenge;
    static constexpr auto QuestionType = CharacterIdiomWriteQuestionType::enQuestionTypeFourCharacterIdiom;
    static constexpr auto ResultType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultFourCharacterIdiomWrite;
    static constexpr const char* ResourcePath = FourCharacterIdioms::FourCharacterResourcePath;
    // The memory-store key the play state travels under between the menu, the game and the result.
    static const Key& StateKey() { return Keys::FourCharacterIdiomWrite::FOUR_KANJI_WRITE_QUESTION_RESULT_DATA; }
    static constexpr std::int32_t CharacterCount = 4;
    static constexpr std::int32_t MenuBlockNum = 80;
    static constexpr std::int32_t StageNum = IdiomWriteStageTable::FourCharacterStageNum;
    // 1 = the character at that position is a blank.
    static constexpr std::array<std::array<int, 4>, 7> Patterns {{
        {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {1, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 1}}};

    // The first pattern row and the number of rows a blank level draws from.
    static constexpr std::pair<int, int> PatternRange(std::int32_t level)
    {
        return level == 2 ? std::pair {6, 1} : level == 1 ? std::pair {4, 2} : std::pair {0, 4};
    }
    // A stage-table blank count as a blank level: 1 one blank, 4 all four, otherwise two.
    static constexpr std::int32_t BlankLevel(std::int32_t answerMojiNum)
    {
        return answerMojiNum == 4 ? 2 : answerMojiNum == 1 ? 0 : 1;
    }
    static IdiomWriteStageRow StageRow(std::int32_t stageNo, std::int32_t questionNo)
    {
        return IdiomWriteStageTable::FourCharacterRow(stageNo, questionNo);
    }
};

class FourCharacterIdiomWriteCondition final : public IdiomWriteCondition<FourIdiomWriteGame> {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple_cat(LeadingFields(),
            std::tuple {engine::Field {"questionDispCharacters", &FourCharacterIdiomWriteCondition::questionDispCharacters,
                engine::Access::Private}},
            TrailingFields());
    }

    using IdiomWriteCondition::IdiomWriteCondition;

    void FourIdiomQuestionShuffleInit(std::int32_t questionDataNum) { QuestionShuffleInit(questionDataNum); }
    void FourIdiomQuestionShuffleInitWithRange(std::int32_t start, std::int32_t length)
    {
        QuestionShuffleInitWithRange(start, length);
    }
    void ChallengeFourIdiomQuestionShuffleInit(std::int32_t questionDataNum)
    {
        ChallengeQuestionShuffleInit(questionDataNum);
    }
    void FourIdiomWriteQuestionNormalModeStartInit() { QuestionNormalModeStartInit(); }
    std::int32_t GetFourIdiomWriteQuestionResultDataNum() const { return GetIdiomWriteQuestionResultDataNum(); }

    // Created empty and never filled; the file keeps it.
    List<std::u16string> questionDispCharacters;
};

} // namespace game
