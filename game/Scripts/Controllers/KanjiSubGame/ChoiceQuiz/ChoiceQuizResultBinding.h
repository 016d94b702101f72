#pragma once
// The result binding that the timed choice quizzes share: the play state is one condition object kept
// under the game's key; the next stage saves it as the continue file before moving it on, a continue
// replays from that file, and the suspend file is the game's resume file. A game gives its name, its
// scene, its stage count and its rows.
#include "Controllers/KanjiSubGame/Result/KanjiGameResultBinding.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/ApplicationComponentManager.h"
#include "Managers/Storage/Key.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"

#include <memory>
#include <string>

namespace game {

template <class Condition, class Service>
class ChoiceQuizResultBinding : public KanjiGameResultBinding {
public:
    void Initialize(KanjiGameResultRows& rows, bool) override
    {
        condition = ApplicationMemoryStorageManager::Instance()
                        .PopLoad<std::shared_ptr<Condition>>(ConditionKey())
                        .GetOrException();
        for (const auto& answer : condition->questionAnswers) {
            rows.texts.push_back(RowText(answer));
            rows.marks.push_back(!answer.isRightAnswer ? 2 : UsedHint(answer) ? 1 : 0);
            AddRowExtras(rows, answer);
        }
    }

    std::shared_ptr<KanjiGameResultRecordData> Record() const override
    {
        return condition->questionResultData->getGameResultRecordDataClass();
    }

    KanjiGameResultStage Stage() const override
    {
        const KanjiGameResultRecordData& record = *Record();
        KanjiGameResultStage stage;
        stage.title = TextFormat::Format(u"<b>{0} ステージ{1}</b>", GameName(), condition->currentStageNo);
        stage.allQuestionNum = condition->questionMaxCount;
        stage.currentStageNo = condition->currentStageNo;
        stage.stageCount = StageCount();
        stage.isStageCleared = record.IsStageCleared();
        stage.stampIndex = record.stampImageIndex(true);
        return stage;
    }

    // A continue comes here too: the loaded state ended the stage before the failed one, so the same
    // steps replay the failed stage.
    Scene PrepareNextStage(bool) override
    {
        Transaction().SaveContinueCondition(condition);
        condition->SetResultNextStage();
        ApplicationMemoryStorageManager::Instance().Save(ConditionKey(), condition);
        return GameScene();
    }

    void LoadContinue(float runPlayTime) override
    {
        condition = Transaction().LoadContinueCondition().GetOrException();
        Record()->SetTotalPlayTime(runPlayTime);
    }

    void DeleteContinueData() override { Transaction().DeleteContinueCondition(); }
    void SaveSuspend() override { Transaction().SaveCondition(condition); }
    void DeleteSuspend() override { Transaction().DeleteCondition(); }

protected:
    using Answer = typename decltype(Condition::questionAnswers)::value_type;

    virtual const Key& ConditionKey() const = 0;
    virtual std::u16string GameName() const = 0;
    virtual Scene GameScene() const = 0;
    virtual int StageCount() const = 0;
    virtual std::u16string RowText(const Answer& answer) const = 0;
    virtual void AddRowExtras(KanjiGameResultRows&, const Answer&) const {}

private:
    // A quiz without halving keeps no hint flag in its answers.
    static bool UsedHint(const Answer& answer)
    {
        if constexpr (requires { answer.isUseHint; })
            return answer.isUseHint;
        else
            return false;
    }
    static Service& Transaction() { return *ApplicationComponentManager::Instance().Get<Service>(); }

    std::shared_ptr<Condition> condition;
};

} // namespace game
