#pragma once
// The text-to-value dictionary of the previous record formats, kept as the save files store it: the
// bucket array, the entry array (hash code, next entry of the chain, key, value), the counts, the free
// list, the change counter and the key comparer. Entries keep their slots, so enumeration (the live
// entries in slot order) is insertion order. Lookups compare keys directly; the hash codes and chains
// are maintained for the stored form only, so a dictionary read from a file is written back unchanged.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Framework/InterfaceField.h"
#include "Framework/NullableText.h"
#include "Framework/Storage/File/MessagePackFormatError.h"
#include "Reflection/Fields.h"

namespace game {

template <class TValue>
class Dictionary final {
public:
    struct Entry {
        using Base = engine::NoBase;
        static constexpr auto Fields()
        {
            using engine::Access;
            using engine::Field;
            return std::tuple {Field {"hashCode", &Entry::hashCode, Access::Public},
                Field {"next", &Entry::next, Access::Public}, Field {"key", &Entry::key, Access::Public},
                Field {"value", &Entry::value, Access::Public}};
        }
        std::int32_t hashCode = 0; // -1 marks a free slot
        std::int32_t next = 0;
        NullableText key;
        TValue value {};
    };

    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = Dictionary;
        return std::tuple {Field {"_buckets", &Self::buckets, Access::Private},
            Field {"_entries", &Self::entries, Access::Private}, Field {"_count", &Self::count, Access::Private},
            Field {"_freeList", &Self::freeList, Access::Private},
            Field {"_freeCount", &Self::freeCount, Access::Private},
            Field {"_version", &Self::version, Access::Private}, Field {"_comparer", &Self::comparer, Access::Private},
            Field {"_keys", &Self::keys, Access::Private}, Field {"_values", &Self::values, Access::Private},
            Field {"_syncRoot", &Self::syncRoot, Access::Private}};
    }

    // The comparer type name of a dictionary this program creates.
    static inline const std::string NewComparerTypeName = "Quorrin2.OrdinalTextComparer";

    int Count() const { return count - freeCount; }
    int Version() const { return version; }
    bool ContainsKey(const std::u16string& key) const { return Find(key) >= 0; }

    bool TryGetValue(const std::u16string& key, TValue& value) const
    {
        const int index = Find(key);
        if (index < 0)
            return false;
        value = (*entries)[static_cast<std::size_t>(index)].value;
        return true;
    }

    // Replaces the value of a present key, else adds the pair.
    void Set(const std::u16string& key, TValue value)
    {
        const int found = Find(key);
        if (found >= 0)
            (*entries)[static_cast<std::size_t>(found)].value = std::move(value);
        else
            Add(key, std::move(value));
        ++version;
    }

    // visit(key, value) for each live entry, in slot order.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (int i = 0; i < count; ++i) {
            const Entry& entry = (*entries)[static_cast<std::size_t>(i)];
            if (entry.hashCode >= 0)
                visit(entry.key.Value(), entry.value);
        }
    }

    // Called by the save-file reader: the counts must fit the arrays, and live keys are never null.
    void CheckUnpacked() const
    {
        const std::size_t slots = entries ? entries->size() : 0;
        if ((buckets ? buckets->size() : 0) != slots || (buckets.has_value() != entries.has_value()))
            throw MessagePackFormatError("dictionary buckets and entries differ in length");
        if (count < 0 || static_cast<std::size_t>(count) > slots || freeCount < 0 || freeCount > count)
            throw MessagePackFormatError("dictionary counts outside its entries");
        for (int i = 0; i < count; ++i) {
            const Entry& entry = (*entries)[static_cast<std::size_t>(i)];
            if (entry.hashCode >= 0 && entry.key.IsNull())
                throw MessagePackFormatError("dictionary entry without a key");
        }
    }

private:
    int Find(const std::u16string& key) const
    {
        for (int i = 0; i < count; ++i) {
            const Entry& entry = (*entries)[static_cast<std::size_t>(i)];
            if (entry.hashCode >= 0 && !entry.key.IsNull() && entry.key.Value() == key)
                return i;
        }
        return -1;
    }

    void Add(const std::u16string& key, TValue value)
    {
        if (!buckets) {
            comparer = {NewComparerTypeName, std::make_shared<FieldlessValue>()};
            Resize(PrimeAtLeast(0));
            freeList = -1;
        }
        int index = 0;
        if (freeCount > 0 && freeList >= 0 && freeList < count) {
            index = freeList;
            freeList = (*entries)[static_cast<std::size_t>(index)].next;
            --freeCount;
        } else {
            if (static_cast<std::size_t>(count) == entries->size())
                Resize(PrimeAtLeast(2 * count));
            index = count++;
        }
        Entry& entry = (*entries)[static_cast<std::size_t>(index)];
        entry.hashCode = HashOf(key);
        entry.key = key;
        entry.value = std::move(value);
        Link(index);
    }

    void Link(int index)
    {
        Entry& entry = (*entries)[static_cast<std::size_t>(index)];
        std::int32_t& head = (*buckets)[static_cast<std::size_t>(entry.hashCode) % buckets->size()];
        entry.next = head;
        head = index;
    }

    void Resize(int size)
    {
        if (!entries)
            entries.emplace();
        entries->resize(static_cast<std::size_t>(size));
        buckets.emplace(static_cast<std::size_t>(size), -1);
        for (int i = 0; i < count; ++i)
            if ((*entries)[static_cast<std::size_t>(i)].hashCode >= 0)
                Link(i);
    }

    static std::int32_t HashOf(const std::u16string& key)
    {
        std::uint32_t hash = 2166136261u;
        for (const char16_t unit : key)
            hash = (hash ^ unit) * 16777619u;
        return static_cast<std::int32_t>(hash & 0x7fffffffu);
    }

    static int PrimeAtLeast(int minimum)
    {
        for (int candidate = minimum < 3 ? 3 : minimum | 1;; candidate += 2) {
            bool prime = true;
            for (int divisor = 3; divisor * divisor <= candidate && prime; divisor += 2)
                prime = candidate % divisor != 0;
            if (prime)
                return candidate;
        }
    }

    std::optional<std::vector<std::int32_t>> buckets;
    std::optional<std::vector<Entry>> entries;
    std::int32_t count = 0;
    std::int32_t freeList = 0;
    std::int32_t freeCount = 0;
    std::int32_t version = 0;
    InterfaceField<FieldlessValue> comparer;
    std::shared_ptr<FieldlessValue> keys;
    std::shared_ptr<FieldlessValue> values;
    std::shared_ptr<FieldlessValue> syncRoot;
};

} // namespace game
