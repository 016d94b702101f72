#pragma once
// Included at the end of MessagePackSerializer.h. A list is written as the map of its storage:
// "_items" (the whole backing store, capacity long), "_size", "_version" and "_syncRoot" (nil).
// Text slots past the size are nil, as an emptied slot of a text list is. A nil list reads as a null
// list, which is written back as nil while it stays unchanged.
#include <string>
#include <string_view>
#include <vector>

#include "Framework/List.h"

namespace game {

template <class T>
struct MessagePackListCodec<List<T>> {
    static constexpr bool IsList = true;

    static void Pack(MessagePackWriter& writer, const List<T>& list)
    {
        if (list.IsNull()) {
            writer.WriteNil();
            return;
        }
        writer.WriteMapHeader(4);
        writer.WriteRaw("_items");
        const auto items = list.Items();
        writer.WriteArrayHeader(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            if constexpr (std::is_same_v<T, std::u16string>) {
                if (i >= list.size() && items[i].empty()) {
                    writer.WriteNil();
                    continue;
                }
            }
            MessagePackSerializer::PackValue(writer, items[i]);
        }
        writer.WriteRaw("_size");
        writer.WriteSigned(list.Count());
        writer.WriteRaw("_version");
        writer.WriteSigned(list.Version());
        writer.WriteRaw("_syncRoot");
        writer.WriteNil();
    }

    static void Unpack(MessagePackReader& reader, List<T>& list)
    {
        if (reader.TryReadNil()) {
            list = List<T>::Null();
            return;
        }
        std::vector<T> store;
        std::int32_t size = 0;
        std::int32_t version = 0;
        const std::size_t count = reader.ReadMapHeader();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view key = reader.ReadRaw();
            if (key == "_items")
                MessagePackSerializer::UnpackValue(reader, store);
            else if (key == "_size")
                size = static_cast<std::int32_t>(reader.ReadSigned(32));
            else if (key == "_version")
                version = static_cast<std::int32_t>(reader.ReadSigned(32));
            else if (key == "_syncRoot")
                ReadSyncRoot(reader);
            else
                throw MessagePackFormatError("unknown list field \"" + std::string(key) + "\"");
        }
        if (size < 0 || static_cast<std::size_t>(size) > store.size())
            throw MessagePackFormatError("list size " + std::to_string(size) + " outside its store");
        list = List<T>::FromStored(std::move(store), size, version);
    }

private:
    // An object-typed field: nil, or a record without fields.
    static void ReadSyncRoot(MessagePackReader& reader)
    {
        if (!reader.TryReadNil() && reader.ReadMapHeader() != 0)
            throw MessagePackFormatError("unknown field in \"_syncRoot\"");
    }
};

} // namespace game
