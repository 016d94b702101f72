#pragma once
// A countdown label: shows the time left until a target moment as hours, minutes and seconds, once a
// second, and calls back once when the moment has come.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Framework/DateTime.h"
#include "Routines/RoutineHandle.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}

namespace game {

class TimeCounter final : public CustomBehaviour {
public:
    engine::Ref<engine::Text> viewText;

    void SetTargetTime(DateTime time) { targetTime = time; }
    DateTime TargetTime() const { return targetTime; }
    // Stops a running countdown and starts a new one towards the target.
    void StartCountDown(std::function<void()> callback);
    bool IsCounting() const { return routine.IsRunning(); }

    // "hh:mm:ss" with the total hours, so that a span of a day or more keeps its full hours.
    static std::u16string FormatLeft(DateTime::Ticks left);

private:
    engine::Routine CountDownRoutine(std::function<void()> callback);

    DateTime targetTime;
    engine::RoutineHandle routine;
};

} // namespace game
