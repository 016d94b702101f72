/*
 * Tells the shared result binding which storage key this quiz's question condition is kept under.
 */
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanResultBinding.h"

#include "Managers/Storage/Keys.h"

namespace game {

const Key& FourCharacterIdiomMeanResultBinding::ConditionKey() const
{
    return Keys::FourCharacterIdiomMean::QUESTION_CONDITION;
}

} // namespace game
