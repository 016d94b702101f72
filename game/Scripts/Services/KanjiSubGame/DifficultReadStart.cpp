/*
 * Registers the menu entries of the six difficult-reading games, three played by writing and three
 * by choice. Register builds an entry for each type with StageQuiz, giving it a scene, a storage
 * key and callbacks that load or delete that type's resume file. The callbacks ask for the service
 * when they run, so registering does not need it.
 */
#include "Services/KanjiSubGame/DifficultReadStart.h"

#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Keys.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Services/KanjiSubGame/DifficultReadQuestionTransactionService.h"

namespace game {
namespace {
using Type = Enums::KanjiGameType;
using Scene = SceneTransitionManager::Scenes::Type;

std::shared_ptr<DifficultReadQuestionTransactionService> Service()
{
    return ApplicationComponentManager::Instance().Get<DifficultReadQuestionTransactionService>();
}

// The resume file's name of a type, for the menu's suspend check.
std::string SuspendFileName(Type type)
{
    // Stays empty for a type without a resume file, because the visitor is then not called and the
    // returned false is not looked at.
    std::string name;
    DifficultReadQuestionTransactionService::VisitConditionFile(
        type, [&]<class Dao>() { name = Dao::FileNameText; });
    return name;
}
} // namespace

KanjiGameStartEntry DifficultReadStart::StartDifficultRead(Type type)
{
    // The callbacks run after this function has returned, so they capture the type by value; a
    // reference to the parameter would dangle.
    return KanjiGameStartEntry::StageQuiz<DifficultReadQuestionCondition>(Scene::DifficultReadQuestion,
        SuspendFileName(type), Keys::DifficultRead::QUESTION_CONDITION, KanjiGameStartEntry::SelectedTypeWrite::AtClick,
        [type] { return Service()->LoadCondition(type); }, [type] { Service()->DeleteCondition(type); });
}

KanjiGameStartEntry DifficultReadStart::StartDifficultReadChoice(Type type)
{
    // Loading must go through LoadChoiceCondition, since LoadCondition defaults to the writing
    // class and would find nothing here. Deleting depends on the type alone, so both kinds of game
    // share DeleteCondition.
    return KanjiGameStartEntry::StageQuiz<DifficultReadChoiceQuestionCondition>(Scene::DifficultReadChoiceQuestion,
        SuspendFileName(type), Keys::DifficultRead::CHOICE_QUESTION_CONDITION,
        KanjiGameStartEntry::SelectedTypeWrite::AtClick, [type] { return Service()->LoadChoiceCondition(type); },
        [type] { Service()->DeleteCondition(type); });
}

void DifficultReadStart::Register()
{
    // A type's list decides its scene and play-state class. Moving DifficultReadStationChoice up
    // here, for instance, would open the writing scene and look for the wrong class in its file.
    for (Type type : {Type::DifficultReadStation, Type::DifficultReadKanji, Type::VarietyKanji})
        KanjiGameStartTable::Register(type, StartDifficultRead(type));
    for (Type type : {Type::DifficultReadStationChoice, Type::DifficultReadKanjiChoice, Type::VarietyKanjiChoice})
        KanjiGameStartTable::Register(type, StartDifficultReadChoice(type));
}

} // namespace game
