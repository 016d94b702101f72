/*
 * Writes the build date once at start; an unassigned label is skipped.
 */
#include "Utility/BuildDateUtility.h"

#include "Utility/BuildDateString.h"

namespace game {

void BuildDateUtility::Start()
{
    if (buildDateTextComponent)
        buildDateTextComponent->SetText(u"Build:" + BuildDateString::testBuildDateString);
}

} // namespace game
