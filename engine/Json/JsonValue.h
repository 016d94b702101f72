/*
 * Maps C++ values to and from JSON through one JsonValue specialisation per kind of type, chosen
 * at compile time. Vectors, shared pointers and records recurse into the specialisations of their
 * elements or fields, with vectors and records adding a step to the JsonPath on reading. A value
 * of the wrong kind ends in WrongType, whose JsonError carries that path and stops the whole read.
 * Write mirrors Read but needs no path.
 */
#pragma once
// How one C++ type is read from and written to JSON. Specialise JsonValue<T> for another type (with
// static void Read(const nlohmann::json&, T&, const JsonPath&) and static nlohmann::json Write(const T&)).
// Records that declare a field table (Reflection/Fields.h) are mapped field by field, base fields first
// in the table walk, every field whatever its access.
#include "Reflection/Fields.h"
#include "Text/Utf.h"
#include "Json/JsonError.h"
#include "Json/JsonPath.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Declared but not defined, so a type without a specialisation fails to compile. Enable is the
// slot where the enable_if conditions below select whole families of types.
template <class T, class Enable = void>
struct JsonValue;

namespace json_detail {

// Builds the path text only here, on failure. A number found where rows[2].kanji needs a string
// gives "field 'rows[2].kanji': expected a string, got number".
[[noreturn]] inline void WrongType(const nlohmann::json& value, const char* expected, const JsonPath& path)
{
    const std::string where = path.ToString();
    throw JsonError("field '" + (where.empty() ? std::string("(root)") : where) + "': expected " + expected + ", got " +
        value.type_name());
}

// Deduces T from the target, so callers holding a reference to an element or field need not spell
// out its type.
template <class T>
void ReadInto(const nlohmann::json& value, T& out, const JsonPath& path)
{
    JsonValue<T>::Read(value, out, path);
}

} // namespace json_detail

template <>
struct JsonValue<bool> {
    static void Read(const nlohmann::json& value, bool& out, const JsonPath& path)
    {
        if (!value.is_boolean())
            json_detail::WrongType(value, "a boolean", path);
        out = value.get<bool>();
    }
    static nlohmann::json Write(bool value) { return value; }
};

// bool counts as integral too, but is left to its own specialisation, which refuses 0 and 1.
template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& value, T& out, const JsonPath& path)
    {
        if (value.is_number_integer()) {
            // Unsigned values are compared as 64-bit unsigned, since those above the signed
            // maximum would not survive the signed InRange. For an 8-bit unsigned T, a parsed 300
            // exceeds 255 and throws, while -1 is stored signed and fails in InRange.
            if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max())
                                           : !InRange(value.get<std::int64_t>()))
                json_detail::WrongType(value, "an integer in range", path);
            out = static_cast<T>(value.get<std::int64_t>());
            return;
        }
        if (value.is_number_float()) {
            const double number = value.get<double>();
            // A float without a fraction is accepted as an integer: 3.0 reads as 3, but 3.5 falls
            // through to the error.
            if (std::trunc(number) == number && InRange(static_cast<std::int64_t>(number))) {
                out = static_cast<T>(number);
                return;
            }
        }
        json_detail::WrongType(value, "an integer", path);
    }
    static nlohmann::json Write(T value) { return value; }

private:
    static bool InRange(std::int64_t number)
    {
        // The sign is tested before the cast, because -1 cast to unsigned would become the largest
        // 64-bit value. The unsigned comparison also keeps the maximum of a 64-bit T from turning
        // negative.
        if constexpr (std::is_unsigned_v<T>)
            return number >= 0 && std::uint64_t(number) <= std::uint64_t(std::numeric_limits<T>::max());
        else
            return number >= std::int64_t(std::numeric_limits<T>::min()) &&
                number <= std::int64_t(std::numeric_limits<T>::max());
    }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const nlohmann::json& value, T& out, const JsonPath& path)
    {
        // Integers pass as well, so 2 can fill a floating-point field.
        if (!value.is_number())
            json_detail::WrongType(value, "a number", path);
        out = value.get<T>();
    }
    static nlohmann::json Write(T value) { return value; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Read(const nlohmann::json& value, T& out, const JsonPath& path)
    {
        Underlying number {};
        // Enums travel as their underlying number. The range check covers that underlying type,
        // not whether an enumerator has the value.
        JsonValue<Underlying>::Read(value, number, path);
        out = static_cast<T>(number);
    }
    static nlohmann::json Write(T value) { return static_cast<Underlying>(value); }
};

template <>
struct JsonValue<std::string> {
    static void Read(const nlohmann::json& value, std::string& out, const JsonPath& path)
    {
        if (!value.is_string())
            json_detail::WrongType(value, "a string", path);
        out = value.get<std::string>();
    }
    static nlohmann::json Write(const std::string& value) { return value; }
};

template <>
struct JsonValue<std::u16string> {
    static void Read(const nlohmann::json& value, std::u16string& out, const JsonPath& path)
    {
        if (!value.is_string())
            json_detail::WrongType(value, "a string", path);
        // Converts from a reference to the stored UTF-8 text, which avoids a temporary copy.
        out = ToUtf16(value.get_ref<const std::string&>());
    }
    static nlohmann::json Write(const std::u16string& value) { return ToUtf8(value); }
};

template <class E>
struct JsonValue<std::vector<E>> {
    static void Read(const nlohmann::json& value, std::vector<E>& out, const JsonPath& path)
    {
        if (!value.is_array())
            json_detail::WrongType(value, "an array", path);
        // Elements are default-constructed and then read in place, so E needs a default
        // constructor. Filling a separate vector leaves out unchanged when an element throws.
        std::vector<E> items(value.size());
        // The temporary path lives until this call returns, which is long enough for nested paths
        // that point to it as their parent.
        for (std::size_t i = 0; i < value.size(); ++i)
            json_detail::ReadInto(value[i], items[i], JsonPath(path, i));
        out = std::move(items);
    }
    static nlohmann::json Write(const std::vector<E>& items)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const E& item : items)
            array.push_back(JsonValue<E>::Write(item));
        return array;
    }
};

// A shared record: null clears it, an object makes a fresh one.
template <class E>
struct JsonValue<std::shared_ptr<E>> {
    static void Read(const nlohmann::json& value, std::shared_ptr<E>& out, const JsonPath& path)
    {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        // Reading into a new object keeps nothing of the old one, leaves its other holders
        // untouched, and replaces out only after success.
        auto made = std::make_shared<E>();
        json_detail::ReadInto(value, *made, path);
        out = std::move(made);
    }
    static nlohmann::json Write(const std::shared_ptr<E>& value)
    {
        return value ? JsonValue<E>::Write(*value) : nlohmann::json(nullptr);
    }
};

template <Reflected T>
struct JsonValue<T> {
    static void Read(const nlohmann::json& value, T& out, const JsonPath& path)
    {
        if (!value.is_object())
            json_detail::WrongType(value, "an object", path);
        // Fields are written straight into out, so those read before a failing one keep their new
        // values.
        ForEachClassUpwards<T>([&]<class C>() {
            ForEachOwnField<C>([&](const auto& field) {
                const auto found = value.find(field.name);
                // Only an absent key keeps the field's current value. An explicit null is passed
                // on to the field's reader, where a shared pointer accepts it and a number or
                // string throws.
                if (found != value.end())
                    json_detail::ReadInto(*found, field.Of(static_cast<C&>(out)), JsonPath(path, field.name));
            });
        });
    }
    static nlohmann::json Write(const T& value)
    {
        nlohmann::json object = nlohmann::json::object();
        // The fields of the class and its bases share one flat object, so their names need to
        // differ for each to be kept.
        ForEachClassUpwards<T>([&]<class C>() {
            ForEachOwnField<C>([&](const auto& field) {
                using Member = typename std::decay_t<decltype(field)>::MemberType;
                object[field.name] = JsonValue<Member>::Write(field.Of(static_cast<const C&>(value)));
            });
        });
        return object;
    }
};

} // namespace engine
