#pragma once
// The back key (Escape, the mouse's back button) acts on the most recently registered back action:
// a back-key button of a screen or dialog, or a back-key event handler. Presses closer together than
// 0.3 s are refused.
#include "Framework/ApplicationCustomBehaviour.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace game {

class AndroidBackKeyButton;
class AndroidBackKeyEventHandler;

class AndroidBackKeyManager final : public ApplicationCustomBehaviour<AndroidBackKeyManager> {
public:
    class BackAction {
    public:
        virtual ~BackAction() = default;
        virtual bool IsOneTime() const = 0;
        virtual bool CanExecute() = 0;
        virtual void Execute() = 0;
        // Whether a spent one-time action may take the key again once what its press opened closes.
        virtual bool IsStillShown() const { return false; }
    };

    void OnPressedBackKey();
    void Register(AndroidBackKeyButton& button);
    void Register(AndroidBackKeyEventHandler& handler);
    void Remove(AndroidBackKeyButton& button);
    void Remove(AndroidBackKeyEventHandler& handler);
    void Remove(int instanceId);

    float LastPressedTime() const { return lastPressedTime; }
    const std::vector<int>& StackIds() const { return stackIds; }

protected:
    void Update() override;

private:
    void Push(int instanceId, std::unique_ptr<BackAction> action);
    struct Selected {
        std::shared_ptr<BackAction> action;
        int id = 0;
        bool dropped = false;
    };
    // The top action to run for a press, taken off the stack when it is one-time; no action when none may run.
    Selected SelectAction();
    // A spent one-time action whose press opened a confirmation goes back under it, so that a cancel
    // gives the key back to it.
    void KeepUnderOpened(const Selected& selected, const std::vector<int>& before);

    std::map<int, std::shared_ptr<BackAction>> backActionStack;
    std::vector<int> stackIds;
    float lastPressedTime = 0;
    float interval = 0.3f;
    std::mutex lock;
};

} // namespace game
