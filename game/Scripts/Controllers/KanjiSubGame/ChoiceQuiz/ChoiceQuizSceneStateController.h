#pragma once
// The scene controller of a timed choice quiz: takes the play state handed in (a resume, or the next
// stage from the result screen) or starts a new run, lets the screen load, and starts the answer timer
// once the slide-in has ended.
#include "Controllers/Commons/SceneStateController.h"
#include "Controllers/Commons/UI/Widgets/SceneOperatingInstructionController.h"
#include "Core/Ref.h"
#include "Framework/GameLog.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Utility/NetworkCheckUtility.h"
#include "Views/Layout/CustomAreaLayout.h"

#include <memory>

namespace game {

template <class UIController, class Condition>
class ChoiceQuizSceneStateController : public SceneStateController {
public:
    engine::Ref<SceneOperatingInstructionController> sceneOperatingInstructionController;
    engine::Ref<UIController> questionUI;
    engine::Ref<CustomAreaLayout> customAreaLayout;
    std::shared_ptr<Condition> condition;
    bool isQuestionStarted = false;

protected:
    engine::Routine LoadRoutine() override
    {
        ApplicationMemoryStorageManager& memory = ApplicationMemoryStorageManager::Instance();
        const auto handed = memory.PopLoad<std::shared_ptr<Condition>>(questionUI->ConditionKey());
        const bool handedIn = handed.IsDefined() && handed.Get();
        const bool isResume = handedIn && memory.PopLoad<bool>(Keys::Common::IS_RESUME).GetOrElse(false);
        condition = handedIn ? handed.Get() : std::make_shared<Condition>();
        questionUI->Initialize(condition);
        if (isResume) {
            questionUI->ResumeCondition(condition);
        } else {
            questionUI->LoadQuestion();
            if (!handedIn)
                questionUI->SetResultStartInit();
            questionUI->SettingQuestion();
        }
        SetFinishLoading(true);
        co_return;
    }
    void OnReady() override
    {
        isQuestionStarted = false;
        questionUI->StopAnswerTimer();
    }
    void OnEndLoading() override
    {
        questionUI->OnEndLoading();
        if (sceneOperatingInstructionController)
            sceneOperatingInstructionController->InitilizeOpen();
        if (UserDataManager::Instance().IsAdShow()) {
            GameLog::Log(u"@@@NET 広告表示中 => ネットワークチェック");
            NetworkCheckUtility::CheckNetworkAvailable();
        }
    }
};

} // namespace game
