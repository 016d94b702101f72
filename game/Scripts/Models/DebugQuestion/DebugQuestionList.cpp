/*
 * Fetches one question by index, giving a logged null for an index outside the list.
 */
#include "Models/DebugQuestion/DebugQuestionList.h"

#include "Framework/GameLog.h"

namespace game {

std::shared_ptr<DebugQuestionBody> DebugQuestionList::getQuestionBodyData(int questionIndex) const
{
    const Bodies& bodies = dbgQuestionLists();
    if (questionIndex < 0 || questionIndex >= bodies.Count()) {
        GameLog::Log(u"IndexOutOfRangeException:question index {0} of {1}", questionIndex, bodies.Count());
        return nullptr;
    }
    // An empty slot is logged but still returned, so callers have to check for null.
    if (!bodies[questionIndex])
        GameLog::Log(u"NullReferenceException:question {0} is missing", questionIndex);
    return bodies[questionIndex];
}

} // namespace game
