/*
 * Runs the topmost registered back action when Escape is released. Registering puts an action in a
 * map under its instance id and the id on a stack; a press picks the top id, takes a one-time
 * action off, runs it, and may put it back beneath whatever the run opened. The map and the stack
 * must change together, so the methods that edit them hold one non-recursive lock, while the
 * action itself runs with the lock free.
 */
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

// One-time unless a subclass says otherwise: SelectAction takes such an action off the stack
// before it runs.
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
    // Asked by SelectAction before Execute, so the answer cannot depend on what the press does.
    bool IsOneTime() const override { return !backKeyButton || backKeyButton->IsOneTime(); }
    bool CanExecute() override { return backKeyButton && backKeyButton->IsCanExecute(); }
    bool IsStillShown() const override { return backKeyButton && backKeyButton->isActiveAndEnabled(); }
    void Execute() override
    {
        // Goes through the button's own click event, so the back key runs the same listeners as
        // that event.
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
    // Real time keeps the interval working while game time is stopped.
    const float now = engine::Time::realtimeSinceStartup();
    if (now < lastPressedTime + interval) {
        Log("can not execute because interval.");
        return;
    }
    // Set only by accepted presses, and even when no action can run. After a press at 10.0 s, one
    // at 10.2 s is refused without extending the wait, and one at 10.35 s is accepted.
    lastPressedTime = now;
    const Selected selected = SelectAction();
    if (!selected.action)
        return;
    // Copied after SelectAction, so a dropped id is already absent; ids that appear later were
    // registered during Execute.
    const std::vector<int> before = stackIds;
    // Must run outside the lock: an action may call Register or Remove, which take the same mutex.
    // The shared pointer in selected keeps the action alive even if its map entry goes meanwhile.
    selected.action->Execute();
    if (selected.dropped)
        KeepUnderOpened(selected, before);
}

AndroidBackKeyManager::Selected AndroidBackKeyManager::SelectAction()
{
    const std::lock_guard guard(lock);
    while (!stackIds.empty()) {
        const int top = stackIds.back();
        const auto found = backActionStack.find(top);
        // An id can outlast its action: registering twice stacks the id twice over one map entry,
        // and Remove then erases the entry but only one of the ids. Such leftovers are discarded
        // until a live action is on top.
        if (found == backActionStack.end()) {
            Log("not found last stack id: " + std::to_string(top));
            stackIds.pop_back();
            continue;
        }
        std::shared_ptr<BackAction> action = found->second;
        // A top action that cannot run uses up the press: it stays on the stack and nothing
        // beneath it is tried. The check runs under the lock, so it must not register or remove
        // actions.
        if (!action->CanExecute()) {
            Log("CanExecute False.");
            return {};
        }
        const bool dropped = action->IsOneTime();
        if (dropped) {
            stackIds.pop_back();
            backActionStack.erase(found);
        }
        return {action, top, dropped};
    }
    Log("StackIds Zero.");
    return {};
}

void AndroidBackKeyManager::KeepUnderOpened(const Selected& selected, const std::vector<int>& before)
{
    const std::lock_guard guard(lock);
    // Finds the lowest id added during Execute. With stack [1, 2] and 2 one-time, before is [1];
    // if the press opens 3 the stack is [1, 3], and 2 goes in ahead of 3, giving [1, 2, 3].
    const auto opened = std::find_if(stackIds.begin(), stackIds.end(),
        [&before](int id) { return std::find(before.begin(), before.end(), id) == before.end(); });
    // The action stays spent if nothing opened or its button is no longer shown. The last test
    // avoids a second entry when the id registered itself again during the run.
    if (opened == stackIds.end() || !selected.action->IsStillShown() || backActionStack.count(selected.id))
        return;
    backActionStack[selected.id] = selected.action;
    stackIds.insert(opened, selected.id);
}

void AndroidBackKeyManager::Push(int instanceId, std::unique_ptr<BackAction> action)
{
    const std::lock_guard guard(lock);
    // An id already present gets the new action in place of the old one, and is stacked on top
    // once more.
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

// An unknown id is ignored, so removing a one-time action that its press already took off is
// harmless. The other overloads end here and take no lock themselves, since locking twice would
// deadlock.
void AndroidBackKeyManager::Remove(int instanceId)
{
    const std::lock_guard guard(lock);
    backActionStack.erase(instanceId);
    if (const auto id = std::find(stackIds.begin(), stackIds.end(), instanceId); id != stackIds.end())
        stackIds.erase(id);
}

} // namespace game
