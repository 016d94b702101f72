/*
 * Reads the maxim list from a JSON resource and picks an entry by date. A failed load becomes an
 * empty list, which the later lookups answer with null or empty text instead of an error. The
 * choice rests on the day number and the list length, so changing the length shifts the maxim of a
 * given day.
 */
#include "Models/LoginBonus/Maxims.h"

#include <exception>

#include "Framework/GameLog.h"
#include "Json/JsonUtility.h"
#include "Resources/Resources.h"
#include "Resources/TextAsset.h"
#include "Text/Utf.h"

namespace game {

Maxims Maxims::Load()
{
    const auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath);
    if (!asset) {
        GameLog::Error(u"maxim resource not found");
        return Maxims();
    }
    try {
        return engine::JsonUtility::FromJson<Maxims>(*asset);
    } catch (const std::exception& error) {
        GameLog::Error(u"maxim resource unreadable: {0}", engine::ToUtf16(error.what()));
        return Maxims();
    }
}

std::int64_t Maxims::OleDayNumber(const DateTime& date)
{
    const DateTime origin(1899, 12, 30);
    using Days = std::chrono::duration<std::int64_t, std::ratio<86400>>;
    // floor rounds down for negative spans too, where a plain cast would round toward zero.
    return std::chrono::floor<Days>(date.Date() - origin).count();
}

std::shared_ptr<Maxim> Maxims::MaximOfDay(const DateTime& date) const
{
    const std::int64_t count = maximTextList.Count();
    if (count == 0)
        return nullptr;
    // The second modulo lifts a negative remainder into range: with 10 maxims, day -3 gives -3,
    // then 7.
    const std::int64_t index = ((OleDayNumber(date) % count) + count) % count;
    return maximTextList[static_cast<int>(index)];
}

std::u16string Maxims::DisplayText(const DateTime& date) const
{
    const auto maxim = MaximOfDay(date);
    return maxim ? DisplayText(*maxim) : u"";
}

std::u16string Maxims::DisplayText(const Maxim& maxim) { return maxim.MaximText() + u"\n\nBy " + maxim.Speaker(); }

} // namespace game
