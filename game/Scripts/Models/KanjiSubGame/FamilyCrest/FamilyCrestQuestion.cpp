/*
 * Builds a crest's picture path from its zero-based index; 0 gives kamon_01 and 99 gives
 * kamon_100.
 */
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestion.h"

#include <cstdio>

namespace game {

std::string FamilyCrestQuestions::PicturePath(std::int32_t crestIndex)
{
    char number[16];
    std::snprintf(number, sizeof number, "%02d", crestIndex + 1);
    return std::string("Textures/Question/FamilyCrest/kamon_") + number;
}

} // namespace game
