#pragma once
// The questions of one dictation file as the developer browser reads them.
#include <memory>

#include "Framework/List.h"
#include "Models/DebugQuestion/DebugQuestionBody.h"

namespace game {

class DebugQuestionList {
public:
    using Bodies = List<std::shared_ptr<DebugQuestionBody>>;

    virtual ~DebugQuestionList() = default;
    virtual const Bodies& dbgQuestionLists() const = 0;
    int getDbgQuestionListDataNum() const { return dbgQuestionLists().Count(); }
    // The question at index, or null (logged) when there is none.
    std::shared_ptr<DebugQuestionBody> getQuestionBodyData(int questionIndex) const;
};

} // namespace game
