/*
 * Makes a button caption by adding an opening bracket and turning each underscore into a closing
 * one.
 */
#include "Models/KanjiSubGame/BushuChoice/BushuNameKanjiData.h"

namespace game {

std::u16string BushuNameKanjiData::ViewBushuName() const
{
    std::u16string caption = u"(" + bushuName;
    for (char16_t& c : caption)
        if (c == u'_')
            c = u')';
    return caption;
}

} // namespace game
