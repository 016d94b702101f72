#pragma once
// The maxims of the login bonus, read from the text resource "Json/LoginBonus/maxim_list", and the
// maxim of a given day.
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "Framework/DateTime.h"
#include "Framework/List.h"
#include "Framework/ListJson.h"
#include "Framework/NullableText.h"
#include "Framework/NullableTextJson.h"
#include "Reflection/Fields.h"

namespace game {

class Maxim final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"speaker", &Maxim::speaker, engine::Access::Public},
            engine::Field {"maximText", &Maxim::maximText, engine::Access::Public}};
    }
    const std::u16string& Speaker() const { return speaker.Value(); }
    const std::u16string& MaximText() const { return maximText.Value(); }

    NullableText speaker;
    NullableText maximText;
};

class Maxims final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        return std::tuple {engine::Field {"maximTextList", &Maxims::maximTextList, engine::Access::Public}};
    }

    static constexpr const char* ResourcePath = "Json/LoginBonus/maxim_list";

    // The resource's maxims; an empty list (with a log line) when it is missing or malformed.
    static Maxims Load();
    // The whole days from 1899-12-30 to the date's day.
    static std::int64_t OleDayNumber(const DateTime& date);
    // The maxim of the date (its day number modulo the count); none for an empty list.
    std::shared_ptr<Maxim> MaximOfDay(const DateTime& date) const;
    // "{maximText}\n\nBy {speaker}" for the date, or "" for an empty list.
    std::u16string DisplayText(const DateTime& date) const;
    static std::u16string DisplayText(const Maxim& maxim);

    List<std::shared_ptr<Maxim>> maximTextList;
};

} // namespace game
