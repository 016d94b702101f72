#pragma once
// The data manager of an idiom writing game: loads the idiom list, sets up practice stages, challenge
// stages and their questions in the play state, and hands the play state between scenes under the
// game's memory-store key.
#include "Framework/ArgumentException.h"
#include "Framework/List.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Models/KanjiSubGame/Idiom/FourCharacterIdioms.h"
#include "Text/Utf.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

template <class Condition>
class IdiomWriteModeDataManager {
public:
    using Game = typename Condition::Game;
    using Idioms = List<std::shared_ptr<FourCharacterIdiom>>;

    explicit IdiomWriteModeDataManager(bool isChallengeMode)
        : questionCondition(std::make_shared<Condition>(isChallengeMode ? Game::Challenge : Game::Normal))
    {
    }

    // Reads the idiom resource anew. Every practice block needs its 5 idioms and every idiom its
    // characters, one UTF-16 unit each: a shorter list, or a shorter idiom, fails here with its reason.
    void LoadQuestion()
    {
        questionDataList = FourCharacterIdioms::Load(Game::ResourcePath);
        const std::int32_t needed = Game::MenuBlockNum * Condition::QuestionsPerStage;
        if (questionDataList.Count() < needed)
            throw ArgumentException(std::string(Game::ResourcePath) + " holds " +
                std::to_string(questionDataList.Count()) + " idioms; the game needs " + std::to_string(needed));
        for (std::int32_t i = 0; i < questionDataList.Count(); ++i)
            if (questionDataList[i]->QuestionText.size() != static_cast<std::size_t>(Game::CharacterCount))
                throw ArgumentException(std::string(Game::ResourcePath) + " idiom " + std::to_string(i) + " \"" +
                    engine::ToUtf8(questionDataList[i]->QuestionText) + "\" is not " +
                    std::to_string(Game::CharacterCount) + " characters");
    }

    // Practice block menuBlockNo (idioms 5b to 5b + 4 in a new order) with the tab's blanks.
    void KanjiQuestionNormalModeStartInit(std::int32_t menuBlockNo, std::int32_t questionLevelNo, bool)
    {
        Condition& c = *questionCondition;
        StageStart(c);
        c.ModeResultDataStageInit();
        c.modeMenuBlockIndex = menuBlockNo;
        c.modeLevelTabIndex = questionLevelNo;
        c.currentQuestionLevelNo = questionLevelNo;
        const std::int32_t count = questionDataList.Count();
        const std::int32_t start = Condition::QuestionsPerStage * menuBlockNo;
        const std::int32_t length = count - Condition::QuestionsPerStage - start > 0 ? Condition::QuestionsPerStage
                                                                                      : count - start;
        c.QuestionShuffleInitWithRange(start, length);
        c.questionDataNumber = c.allQuestionShuffledNumberList[c.questionNumberListPickupIndex];
        LayOutQuestion(c);
    }
    // Challenge stage 1: the four level lists shuffled, its first question.
    void KanjiQuestionChallengeModeStartInit(bool)
    {
        Condition& c = *questionCondition;
        StageStart(c);
        c.ModeResultDataStageInit();
        c.modeMenuBlockIndex = c.modeLevelTabIndex = c.challengeStageNo = 0;
        c.ChallengeQuestionShuffleInit(questionDataList.Count());
        ChallengeQuestion(c);
    }
    // The 0-based challenge stage nextStageNo; the level lists and their pick positions carry over.
    void KanjiQuestionChallengeModeNextStageInit(std::int32_t nextStageNo)
    {
        Condition& c = *questionCondition;
        StageStart(c);
        c.ModeResultDataNextStageInit();
        c.modeMenuBlockIndex = c.modeLevelTabIndex = 0;
        c.challengeStageNo = nextStageNo;
        ChallengeQuestion(c);
    }
    // The idiom chosen by SetNextCurrentQuestionNo, with its blanks (both modes).
    void KanjiQuestionNormalModeNextQuestion()
    {
        Condition& c = *questionCondition;
        if (!c.IsGameModeChallenge())
            c.questionDataNumber = c.allQuestionShuffledNumberList[c.questionNumberListPickupIndex];
        LayOutQuestion(c);
    }

    std::u16string GetQuestionDataIdiomKanjiString(std::int32_t questionIndex) const
    {
        return questionDataList[questionIndex]->QuestionText;
    }
    std::u16string GetQuestionDataIdiomReadString(std::int32_t questionIndex) const
    {
        return questionDataList[questionIndex]->ReadString;
    }
    std::u16string GetQuestionDataIdiomMeanString(std::int32_t questionIndex) const
    {
        return questionDataList[questionIndex]->MeanString;
    }
    const std::shared_ptr<Condition>& ConditionClass() const { return questionCondition; }
    const Idioms& QuestionDataList() const { return questionDataList; }

    void SaveQuestionConditionData() const { SaveQuestionConditionData(questionCondition); }
    void SaveQuestionConditionData(const std::shared_ptr<Condition>& conditionData) const
    {
        ApplicationMemoryStorageManager::Instance().Save(Game::StateKey(), conditionData);
    }
    // Takes the play state out of the memory store; the optional value's error when none is there.
    void LoadQuestionConditionData()
    {
        questionCondition =
            ApplicationMemoryStorageManager::Instance().PopLoad<std::shared_ptr<Condition>>(Game::StateKey()).GetOrException();
    }

protected:
    static void StageStart(Condition& c)
    {
        c.currentQuestionNo = 0;
        c.allQuestionNum = Condition::QuestionsPerStage;
    }
    void ChallengeQuestion(Condition& c)
    {
        c.SetChallengeModeIdiomQuestionInfoData();
        c.GetChallengeModeCurrentQuestionDataNumber();
        LayOutQuestion(c);
    }
    void LayOutQuestion(Condition& c)
    {
        c.questionString = GetQuestionDataIdiomKanjiString(c.questionDataNumber);
        c.QuestionNormalModeStartInit();
    }

    std::shared_ptr<Condition> questionCondition;
    Idioms questionDataList;
};

} // namespace game
