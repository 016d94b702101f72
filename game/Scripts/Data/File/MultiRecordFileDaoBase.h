#pragma once
// The data-access base of a file holding one list of records, with queries and inserts over it.
// SelectAll gives the cached list itself, so a change to it is a change to the cache. Nil rows of a
// loaded file are dropped, so no query or sort meets one.
#include <cstdint>
#include <memory>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Framework/List.h"

namespace game {

template <class T>
class MultiRecordFileDaoBase : public FileDaoBase<List<std::shared_ptr<T>>> {
public:
    using Row = std::shared_ptr<T>;
    using Rows = List<Row>;
    using RowsPtr = std::shared_ptr<Rows>;

    // The loaded list, or a new empty list (not cached) when there is none.
    RowsPtr LoadListedData()
    {
        Option<RowsPtr> loaded = this->Load();
        return loaded.IsDefined() ? loaded.Get() : std::make_shared<Rows>();
    }

    RowsPtr SelectAll() { return LoadListedData(); }

    template <class Predicate>
    Rows SelectBy(Predicate&& predicate)
    {
        Rows selected;
        for (const Row& row : *LoadListedData())
            if (predicate(row))
                selected.Add(row);
        return selected;
    }

    template <class Predicate>
    Option<Row> FindBy(Predicate&& predicate)
    {
        for (const Row& row : *LoadListedData())
            if (predicate(row))
                return Some(row);
        return None<Row>();
    }

    template <class Predicate>
    std::int64_t CountBy(Predicate&& predicate)
    {
        std::int64_t count = 0;
        for (const Row& row : *LoadListedData())
            if (predicate(row))
                ++count;
        return count;
    }

    void Insert(Row value)
    {
        RowsPtr rows = LoadListedData();
        rows->Add(std::move(value));
        this->Save(rows);
    }

    void Insert(const Rows& values)
    {
        if (values.Count() == 0)
            return;
        RowsPtr rows = LoadListedData();
        for (const Row& value : values)
            rows->Add(value);
        this->Save(rows);
    }

protected:
    void MendLoaded(Rows& rows) override { NilRows::Drop(rows, this->FileName()); }
};

} // namespace game
