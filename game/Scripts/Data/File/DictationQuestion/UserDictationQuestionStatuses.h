#pragma once
// "UserDictationQuestionStatuses.dat": the running totals of the dictation test.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Models/DictationQuestion/UserDictationQuestionStatus.h"

namespace game {

class UserDictationQuestionStatuses final : public FileDaoBase<UserDictationQuestionStatus> {
public:
    static constexpr const char* FileNameText = "UserDictationQuestionStatuses.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
