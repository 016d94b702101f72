#pragma once
// Rows of a loaded list that are nil: a damaged file can hold them, and every sort and query of the
// rows reads through each row, so they are dropped on loading, with a log line.
#include <memory>
#include <string>

#include "Framework/List.h"
#include "Log/Debug.h"

namespace game {

class NilRows final {
public:
    template <class Row>
    static int Drop(List<std::shared_ptr<Row>>& rows, const std::string& fileName)
    {
        const int dropped = rows.RemoveAll([](const std::shared_ptr<Row>& row) { return row == nullptr; });
        if (dropped > 0)
            engine::Debug::LogError(
                "@@@ FileDaoBase " + fileName + ": dropped " + std::to_string(dropped) + " nil rows");
        return dropped;
    }
};

} // namespace game
