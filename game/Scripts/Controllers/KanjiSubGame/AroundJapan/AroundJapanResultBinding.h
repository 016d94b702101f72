#pragma once
// The result binding of the writing tour of Japan (2, scene 431). The challenge is a stage run of 30
// stages; a practice play has no stage, is never cleared and leads back to the tour's menu.
#include "Controllers/KanjiSubGame/Result/WriteStageResultBinding.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Services/KanjiSubGame/AroundJapanQuestionTransactionService.h"

namespace game {

class AroundJapanResultBinding final
    : public WriteStageResultBinding<AroundJapanQuestionCondition, AroundJapanQuestionTransactionService> {
public:
    AroundJapanResultBinding();

    KanjiGameResultStage Stage() const override;
    KanjiGameResultPractice Practice() const override;

    // The stamp of a play: the challenge's by its clear points; a practice's by its clear points,
    // except the Hokkaido Shinkansen's by its right answers out of the play's question count.
    static int StampIndex(const AroundJapanQuestionCondition& state);
};

} // namespace game
