#pragma once
// "FourCharacterIdiomKanjiQuestionRetryData.dat": the snapshot taken at a stage start (retry state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomKanjiCondition;

class FourIdiomKanjiQuestionRetryData final : public FileDaoBase<FourCharacterIdiomKanjiCondition> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomKanjiQuestionRetryData.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
