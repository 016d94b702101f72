#pragma once
// "BushuKanjiWriteQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class BushuKanjiWriteCondition;

class BushuKanjiWriteQuestionConditions final : public FileDaoBase<BushuKanjiWriteCondition> {
public:
    static constexpr const char* FileNameText = "BushuKanjiWriteQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
