/*
 * Strips the opening and closing red colour tags from a cell's stored text, leaving the bare
 * characters.
 */
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteAnswerInfo.h"

#include "Utility/StringUtility.h"

namespace game {

std::u16string BushuKanjiWriteAnswerInfo::GetAnswerStringWithoutTag() const
{
    return StringUtility::ReplaceAll(StringUtility::ReplaceAll(infoString.Value(), RedOpen, u""), ColorClose, u"");
}

} // namespace game
