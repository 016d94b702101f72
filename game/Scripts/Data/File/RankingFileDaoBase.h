#pragma once
// The two orders of a ranking file, each sorting the cached list in place (unstable) and returning
// it, so the next save writes that order. A finish time that is missing or does not parse counts as
// the minimum date.
#include "Data/File/MultiRecordFileDaoBase.h"

namespace game {

template <class T>
class RankingFileDaoBase : public MultiRecordFileDaoBase<T> {
public:
    using typename MultiRecordFileDaoBase<T>::Row;
    using typename MultiRecordFileDaoBase<T>::RowsPtr;

    // Higher point first; on equal points the later finish time first.
    RowsPtr SelectAllOrderByDescendingPoint()
    {
        RowsPtr rows = this->SelectAll();
        rows->Sort([](const Row& a, const Row& b) {
            if (a->Point() != b->Point())
                return a->Point() > b->Point() ? -1 : 1;
            return Compare(Later(b), Later(a));
        });
        return rows;
    }

    // The later finish time first.
    RowsPtr SelectAllOrderByFinishTime()
    {
        RowsPtr rows = this->SelectAll();
        rows->Sort([](const Row& a, const Row& b) { return Compare(Later(b), Later(a)); });
        return rows;
    }

private:
    static DateTime Later(const Row& row) { return row->FinishTime(); }
    static int Compare(const DateTime& a, const DateTime& b) { return a < b ? -1 : (a > b ? 1 : 0); }
};

} // namespace game
