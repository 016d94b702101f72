#pragma once
// Turns an unhandled exception anywhere in a frame into one error popup that stops game time; its OK
// starts time again and returns to the title screen behind a black fade.
#include "Framework/ApplicationCustomBehaviour.h"

#include <string>

namespace engine {
enum class LogType;
}

namespace game {

class GlobalErrorHandleManager : public ApplicationCustomBehaviour<GlobalErrorHandleManager> {
public:
    void HandleLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void HandleErrorMessage(const std::u16string& title, const std::u16string& message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription = 0;
};

} // namespace game
