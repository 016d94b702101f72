/*
 * Lets a test check the order of life-cycle calls across several objects. Recorder overrides the
 * callbacks and notes each one in a single list, in the order the engine makes them, and four of
 * them then run an optional hook. Tests read the whole list through Journal() or one object's part
 * through CallsOf(). Nothing here empties the list, so a test that needs a fresh start must clear
 * it through the returned reference.
 */
#pragma once
// Test helpers: a behaviour that writes each life-cycle call it gets as "name.Call" into a shared journal.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Log/Debug.h"
#include "Time/Time.h"

#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& Journal()
{
    // Created on first use; as the function is inline, all source files share this one list.
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Behaviour {
public:
    std::function<void()> onAwake;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override
    {
        // The note comes before the hook, so whatever the hook triggers is listed after this call.
        Note("Awake");
        if (onAwake)
            onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override
    {
        Note("Start");
        if (onStart)
            onStart();
    }
    void Update() override
    {
        Note("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override
    {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }
    void OnAppPause(bool paused) override { Note(paused ? "OnAppPause(true)" : "OnAppPause(false)"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* call) { Journal().push_back(name() + "." + call); }
};

// Journal entries of one object, without its prefix.
inline std::vector<std::string> CallsOf(const std::string& name)
{
    std::vector<std::string> calls;
    // The dot keeps "Box" from matching "Box2.Start", while "Box.Start" yields "Start". Objects
    // with equal names are not told apart.
    for (const std::string& entry : Journal())
        if (entry.starts_with(name + "."))
            calls.push_back(entry.substr(name.size() + 1));
    return calls;
}

} // namespace enginetest
