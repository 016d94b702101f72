#pragma once
// The result binding of the warlord-name writing game (18, scene 419): a run of 18 stages.
#include "Controllers/KanjiSubGame/Result/WriteStageResultBinding.h"
#include "Models/KanjiSubGame/GeneralWrite/GeneralWriteQuestionCondition.h"
#include "Services/KanjiSubGame/GeneralWriteQuestionTransactionService.h"

namespace game {

class GeneralWriteResultBinding final
    : public WriteStageResultBinding<GeneralWriteQuestionCondition, GeneralWriteQuestionTransactionService> {
public:
    GeneralWriteResultBinding();

    KanjiGameResultStage Stage() const override;
};

} // namespace game
