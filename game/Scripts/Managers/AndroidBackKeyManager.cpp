#include "Managers/AndroidBackKeyManager.h"

#include "Controllers/Commons/UI/AndroidBackKeyButton.h"
#include "Controllers/Commons/UI/AndroidBackKeyEventHandler.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Time/Time.h"
#include "UI/Button.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

class AbstractBackAction : public AndroidBackKeyManager::BackAction {
public:
    bool IsOneTime() const override { return true; }
};

class EventBackAction final : public AbstractBackAction {
public:
    explicit EventBackAction(AndroidBackKeyEventHandler& handler) : eventHandler(&handler) {}
    // Kept for the handler's whole life: a confirmation its event opens registers above it and takes
    // the next press, and once that closes the handler has the key again.
    bool IsOneTime() const override { return false; }
    bool CanExecute() override { return eventHandler && eventHandler->IsCanExecute(); }
    void Execute() override
    {
        if (eventHandler)
            eventHandler->OnClickBackKey.Invoke();
    }

private:
    engine::Ref<AndroidBackKeyEventHandler> eventHandler;
};

class BackKeyButtonBackAction final : public AbstractBackAction {
public:
    explicit BackKeyButtonBackAction(AndroidBackKeyButton& button) : backKeyButton(&button) {}
    bool IsOneTime() const override { return !backKeyButton || backKeyButton->IsOneTime(); }
    bool CanExecute() override { return backKeyButton && backKeyButton->IsCanExecute(); }
    void Execute() override
    {
        if (backKeyButton && backKeyButton->Button())
            backKeyButton->Button()->onClick.Invoke();
    }

private:
    engine::Ref<AndroidBackKeyButton> backKeyButton;
};

void Log(const std::string& line) { engine::Debug::Log("[AndroidBackKeyManager] " + line); }

} // namespace

void AndroidBackKeyManager::Update()
{
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape))
        OnPressedBackKey();
}

void AndroidBackKeyManager::OnPressedBackKey()
{
    Log("On pressed BackKey.");
    const float now = engine::Time::realtimeSinceStartup();
    if (now < lastPressedTime + interval) {
        Log("can not execute because interval.");
        return;
    }
    lastPressedTime = now;
    if (const std::shared_ptr<BackAction> action = SelectAction())
        action->Execute();
}

std::shared_ptr<AndroidBackKeyManager::BackAction> AndroidBackKeyManager::SelectAction()
{
    const std::lock_guard guard(lock);
    while (!stackIds.empty()) {
        const int top = stackIds.back();
        const auto found = backActionStack.find(top);
        if (found == backActionStack.end()) {
            Log("not found last stack id: " + std::to_string(top));
            stackIds.pop_back();
            continue;
        }
        std::shared_ptr<BackAction> action = found->second;
        if (!action->CanExecute()) {
            Log("CanExecute False.");
            return nullptr;
        }
        if (action->IsOneTime()) {
            stackIds.pop_back();
            backActionStack.erase(found);
        }
        return action;
    }
    Log("StackIds Zero.");
    return nullptr;
}

void AndroidBackKeyManager::Push(int instanceId, std::unique_ptr<BackAction> action)
{
    const std::lock_guard guard(lock);
    backActionStack[instanceId] = std::move(action);
    stackIds.push_back(instanceId);
}

void AndroidBackKeyManager::Register(AndroidBackKeyButton& button)
{
    Log("Register: " + button.gameObject().name());
    Push(button.GetInstanceID(), std::make_unique<BackKeyButtonBackAction>(button));
}

void AndroidBackKeyManager::Register(AndroidBackKeyEventHandler& handler)
{
    Log("Register event: " + handler.gameObject().name());
    Push(handler.GetInstanceID(), std::make_unique<EventBackAction>(handler));
}

void AndroidBackKeyManager::Remove(AndroidBackKeyButton& button)
{
    Log("Remove: " + button.gameObject().name());
    Remove(button.GetInstanceID());
}

void AndroidBackKeyManager::Remove(AndroidBackKeyEventHandler& handler)
{
    Log("Remove : " + handler.gameObject().name());
    Remove(handler.GetInstanceID());
}

void AndroidBackKeyManager::Remove(int instanceId)
{
    const std::lock_guard guard(lock);
    backActionStack.erase(instanceId);
    if (const auto id = std::find(stackIds.begin(), stackIds.end(), instanceId); id != stackIds.end())
        stackIds.erase(id);
}

} // namespace game
