#pragma once
// Packs and unpacks save-file values over the field tables of engine/Reflection/Fields.h.
// A record is a map of its own fields (every access) followed by each base's non-private fields,
// nearest base first, keyed by field name. The reader requires every key to name one of those
// fields and leaves the fields a map does not mention at their zero value.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Framework/DateTime.h"
#include "Framework/InterfaceField.h"
#include "Framework/NullableText.h"
#include "Framework/Storage/File/MessagePackFormatError.h"
#include "Framework/Storage/File/MessagePackReader.h"
#include "Framework/Storage/File/MessagePackWriter.h"
#include "Reflection/Fields.h"

namespace game {

// A record class whose objects may sit behind a pointer to a base declares
//     virtual void PackRunTimeType(MessagePackWriter& writer) const
// and each subclass overrides it with MessagePackSerializer::PackValue(writer, *this), so the object
// is written as its own class: its own fields, then its bases' non-private fields.
template <class T>
concept PacksRunTimeType = requires(const T& value, MessagePackWriter& writer)
{
    value.PackRunTimeType(writer);
};

// A record whose stored form has rules beyond its fields declares
//     void CheckUnpacked() const
// which throws MessagePackFormatError; the reader calls it once the record's map is read.
template <class T>
concept ChecksUnpacked = requires(const T& value)
{
    value.CheckUnpacked();
};

// The save-file form of the list type; the list overload lives in MessagePackListCodec.h.
template <class T>
struct MessagePackListCodec {
    static constexpr bool IsList = false;
};

class MessagePackSerializer final {
public:
    template <class T>
    static std::vector<std::uint8_t> Pack(const T& value)
    {
        MessagePackWriter writer;
        PackValue(writer, value);
        return writer.TakeBytes();
    }

    // Reads one value of type T from the start of bytes; what follows it is ignored.
    template <class T>
    static T Unpack(std::span<const std::uint8_t> bytes)
    {
        MessagePackReader reader(bytes);
        T value = ZeroValue<T>();
        UnpackValue(reader, value);
        return value;
    }

    template <class T>
    static void PackValue(MessagePackWriter& writer, const T& value);

    template <class T>
    static void UnpackValue(MessagePackReader& reader, T& value);

    // Calls visit(field) for each serialised field of T, in the order they are written.
    template <engine::Reflected T, class Visit>
    static constexpr void ForEachSerialisedField(Visit&& visit)
    {
        engine::ForEachOwnField<T>(visit);
        if constexpr (engine::HasReflectedBase<T>) {
            engine::ForEachClassUpwards<typename T::Base>([&]<class C>() {
                engine::ForEachOwnField<C>([&](const auto& field) {
                    if (field.access != engine::Access::Private)
                        visit(field);
                });
            });
        }
    }

    template <engine::Reflected T>
    static constexpr std::size_t SerialisedFieldCount()
    {
        std::size_t count = 0;
        ForEachSerialisedField<T>([&](const auto&) { ++count; });
        return count;
    }

    // The value a field holds when a map does not mention it: 0, false, empty, null.
    template <class T>
    static T ZeroValue()
    {
        T value {};
        if constexpr (engine::Reflected<T>)
            ZeroFields(value);
        return value;
    }

private:
    template <class T>
    struct IsOptional : std::false_type {
    };
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {
    };
    template <class T>
    struct IsSharedPtr : std::false_type {
    };
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
    };
    template <class T>
    struct IsInterfaceField : std::false_type {
    };
    template <class T>
    struct IsInterfaceField<InterfaceField<T>> : std::true_type {
    };
    template <class T>
    struct IsVector : std::false_type {
    };
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {
    };

    static constexpr std::string_view EnumKey = "value__";
    // A date is the map {"_dateData": ticks in the low 62 bits, kind in the top two}.
    static constexpr std::string_view DateKey = "_dateData";
    static constexpr int DateKindShift = 62;
    static constexpr std::uint64_t DateTicksMask = (std::uint64_t {1} << DateKindShift) - 1;
    static constexpr std::uint64_t MaxDateTicks = 3'155'378'975'999'999'999ULL; // 9999-12-31 23:59:59.9999999

    template <engine::Reflected T>
    static void ZeroFields(T& record)
    {
        ForEachSerialisedField<T>([&](const auto& field) {
            auto& member = field.Of(record);
            member = ZeroValue<std::remove_cvref_t<decltype(member)>>();
        });
    }

    template <engine::Reflected T>
    static void PackRecord(MessagePackWriter& writer, const T& record)
    {
        writer.WriteMapHeader(SerialisedFieldCount<T>());
        ForEachSerialisedField<T>([&](const auto& field) {
            writer.WriteRaw(field.name);
            PackValue(writer, field.Of(record));
        });
    }

    template <engine::Reflected T>
    static void UnpackRecord(MessagePackReader& reader, T& record)
    {
        const std::size_t count = reader.ReadMapHeader();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view key = reader.ReadRaw();
            bool known = false;
            ForEachSerialisedField<T>([&](const auto& field) {
                if (!known && key == field.name) {
                    UnpackValue(reader, field.Of(record));
                    known = true;
                }
            });
            if (!known)
                throw MessagePackFormatError("unknown field \"" + std::string(key) + "\"");
        }
        if constexpr (ChecksUnpacked<T>)
            record.CheckUnpacked();
    }

    template <class T>
    static void PackInterface(MessagePackWriter& writer, const InterfaceField<T>& field)
    {
        if (field.IsNull()) {
            writer.WriteNil();
            return;
        }
        writer.WriteArrayHeader(2);
        writer.WriteRaw(field.typeName);
        PackValue(writer, *field.value);
    }

    template <class T>
    static void UnpackInterface(MessagePackReader& reader, InterfaceField<T>& field)
    {
        field = {};
        if (reader.TryReadNil())
            return;
        if (reader.ReadArrayHeader() != 2)
            throw MessagePackFormatError("an interface field is the pair of type name and value");
        field.typeName = std::string(reader.ReadRaw());
        auto value = std::make_shared<T>(ZeroValue<T>());
        UnpackValue(reader, *value);
        field.value = std::move(value);
    }

    template <class E>
    static void UnpackEnum(MessagePackReader& reader, E& value)
    {
        const std::size_t count = reader.ReadMapHeader();
        value = E {};
        for (std::size_t i = 0; i < count; ++i) {
            if (reader.ReadRaw() != EnumKey)
                throw MessagePackFormatError("an enumeration holds only \"value__\"");
            value = static_cast<E>(static_cast<std::int32_t>(reader.ReadSigned(32)));
        }
    }

    static void UnpackDate(MessagePackReader& reader, DateTime& value)
    {
        const std::size_t count = reader.ReadMapHeader();
        value = DateTime();
        for (std::size_t i = 0; i < count; ++i) {
            if (reader.ReadRaw() != DateKey)
                throw MessagePackFormatError("a date holds only \"_dateData\"");
            const std::uint64_t data = reader.ReadUnsigned(64);
            const std::uint64_t ticks = data & DateTicksMask;
            if (ticks > MaxDateTicks)
                throw MessagePackFormatError("a date beyond the calendar");
            value = DateTime::FromTicks(
                static_cast<std::int64_t>(ticks), static_cast<DateTimeKind>(data >> DateKindShift));
        }
    }

    template <class T>
    static void UnpackArray(MessagePackReader& reader, std::vector<T>& values)
    {
        values.clear();
        if (reader.TryReadNil())
            return;
        values.resize(reader.ReadArrayHeader(), ZeroValue<T>());
        for (T& element : values)
            UnpackValue(reader, element);
    }
};

template <class T>
void MessagePackSerializer::PackValue(MessagePackWriter& writer, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        writer.WriteBool(value);
    } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
        writer.WriteUnsigned(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.WriteMapHeader(1);
        writer.WriteRaw(EnumKey);
        writer.WriteSigned(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.WriteSigned(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.WriteUnsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        writer.WriteDouble(value);
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        writer.WriteText(value);
    } else if constexpr (std::is_same_v<T, NullableText>) {
        if (value.IsNull())
            writer.WriteNil();
        else
            writer.WriteText(value.Value());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        writer.WriteMapHeader(1);
        writer.WriteRaw(DateKey);
        writer.WriteUnsigned(static_cast<std::uint64_t>(value.TicksCount()) |
            (static_cast<std::uint64_t>(value.Kind()) << DateKindShift));
    } else if constexpr (IsSharedPtr<T>::value) {
        if (!value)
            writer.WriteNil();
        else if constexpr (PacksRunTimeType<typename T::element_type>)
            value->PackRunTimeType(writer);
        else
            PackValue(writer, *value);
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            PackValue(writer, *value);
        else
            writer.WriteNil();
    } else if constexpr (IsInterfaceField<T>::value) {
        PackInterface(writer, value);
    } else if constexpr (IsVector<T>::value) {
        writer.WriteArrayHeader(value.size());
        for (const auto& element : value)
            PackValue(writer, element);
    } else if constexpr (MessagePackListCodec<T>::IsList) {
        MessagePackListCodec<T>::Pack(writer, value);
    } else {
        static_assert(engine::Reflected<T>, "no save-file form for this field type");
        PackRecord(writer, value);
    }
}

template <class T>
void MessagePackSerializer::UnpackValue(MessagePackReader& reader, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        value = reader.ReadBool();
    } else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>) {
        value = static_cast<T>(reader.ReadUnsigned(sizeof(T) * 8));
    } else if constexpr (std::is_enum_v<T>) {
        UnpackEnum(reader, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = static_cast<T>(reader.ReadSigned(sizeof(T) * 8));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(reader.ReadUnsigned(sizeof(T) * 8));
    } else if constexpr (std::is_same_v<T, float>) {
        value = reader.ReadFloat();
    } else if constexpr (std::is_same_v<T, double>) {
        value = reader.ReadDouble();
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        value = reader.TryReadNil() ? std::u16string() : reader.ReadText();
    } else if constexpr (std::is_same_v<T, NullableText>) {
        value = reader.TryReadNil() ? NullableText::Null() : NullableText(reader.ReadText());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        UnpackDate(reader, value);
    } else if constexpr (IsOptional<T>::value) {
        value.reset();
        if (!reader.TryReadNil()) {
            value.emplace(ZeroValue<typename T::value_type>());
            UnpackValue(reader, *value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        value.reset();
        if (!reader.TryReadNil()) {
            using Element = typename T::element_type;
            auto created = std::make_shared<Element>();
            if constexpr (engine::Reflected<Element>)
                ZeroFields(*created);
            UnpackValue(reader, *created);
            value = std::move(created);
        }
    } else if constexpr (IsInterfaceField<T>::value) {
        UnpackInterface(reader, value);
    } else if constexpr (IsVector<T>::value) {
        UnpackArray(reader, value);
    } else if constexpr (MessagePackListCodec<T>::IsList) {
        MessagePackListCodec<T>::Unpack(reader, value);
    } else {
        static_assert(engine::Reflected<T>, "no save-file form for this field type");
        UnpackRecord(reader, value);
    }
}

} // namespace game

#include "Framework/Storage/File/MessagePackListCodec.h"
