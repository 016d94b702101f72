#pragma once
// Loads a difficult-reading game: the question-screen game loader, with the game type read from the
// memory store.
#include "Controllers/KanjiSubGame/Common/QuestionScreenSceneStateController.h"

namespace game {

template <class Screen, class PlayStateT>
using DifficultReadSceneStateController = QuestionScreenSceneStateController<Screen, PlayStateT>;

} // namespace game
