#pragma once
// The base of every component of the game: position setters, child walks, timed and queued
// routines, and the two popups a question screen keeps open.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Core/Template.h"
#include "Framework/GameLog.h"
#include "Framework/TypeName.h"
#include "Math/Color.h"
#include "Math/Vector2.h"
#include "Math/Vector3.h"
#include "Routines/Routine.h"
#include "Routines/RoutineHandle.h"
#include "Text/Utf.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class ConfirmPopupWindow;
class FreeHandSettingPopupWindow;

class CustomBehaviour : public engine::Behaviour {
public:
    // Set by the screen that opens them; closed and cleared by the two Close... calls.
    engine::Ref<ConfirmPopupWindow> questionEndConfirmPopup;
    engine::Ref<FreeHandSettingPopupWindow> handWriteSettingPopup;

    // ---- position
    void SetPosition(float x, float y, float z) { SetPosition(engine::Vector3 {x, y, z}); }
    void SetPosition(engine::Vector3 position) { transform().SetPosition(position); }
    void SetPositionX(float x);
    void SetPositionY(float y);
    void SetPositionZ(float z);
    void SetLocalPosition(float x, float y, float z) { SetLocalPosition(engine::Vector3 {x, y, z}); }
    void SetLocalPosition(engine::Vector3 position) { transform().SetLocalPosition(position); }
    void SetLocalPositionX(float x);
    void SetLocalPositionY(float y);
    void SetLocalPositionZ(float z);

    // ---- children
    // For each direct child passing predicate: action(count of passing children before it, child).
    void ForAllChildsWithIndex(const std::function<bool(engine::GameObject&)>& predicate,
        const std::function<void(int, engine::GameObject&)>& action);
    template <class T>
    void ForAllChildComponents(const std::function<void(T*)>& action)
    {
        ForAllChildComponents<T>(gameObject(), action);
    }
    template <class T>
    static void ForAllChildComponents(engine::GameObject& parent, const std::function<void(T*)>& action)
    {
        for (engine::GameObject* child : Children(parent))
            if (T* component = child->GetComponent<T>())
                action(component);
    }
    template <class T>
    T* GetComponentOrAddComponent()
    {
        return GetComponentOrAddComponent<T>(gameObject());
    }
    template <class T>
    static T* GetComponentOrAddComponent(engine::GameObject& object)
    {
        T* found = object.GetComponent<T>();
        return found ? found : object.AddComponent<T>();
    }
    engine::GameObject* InstantiateAsChild(const engine::Template& prefab);
    engine::GameObject* InstantiateAsChild(
        const engine::Template& prefab, engine::Vector3 position, bool worldPositionStays);
    void DestroyChilds() { DestroyChilds(gameObject()); }
    static void DestroyChilds(engine::GameObject& parent);
    static void DestroyChilds(engine::RectTransform& parent) { DestroyChilds(parent.gameObject()); }

    // ---- screen
    // The drawn screen's size; UI elements are placed without a camera, so world units are pixels.
    static engine::Vector2 GetScreenSize();
    static engine::Vector2 GetWorldSize() { return GetScreenSize(); }

    // ---- colours
    static engine::Color ColorFromRGB(int r, int g, int b) { return ColorFromRGBA(r, g, b, 255); }
    static engine::Color ColorFromRGBA(int r, int g, int b, int a)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // ---- popups
    template <class Window = ConfirmPopupWindow>
    void CloseConfirmPopupWindow()
    {
        Window* window = questionEndConfirmPopup.get();
        GameLog::Log(u"@@@ 終了確認ポップアップを閉じる questionEndConfirmPopup:{0}", ObjectText(window));
        if (window) {
            window->Close();
            questionEndConfirmPopup = nullptr;
        }
    }
    template <class Window = FreeHandSettingPopupWindow>
    void CloseHandWriteSettingPopupWindow()
    {
        if (Window* window = handWriteSettingPopup.get()) {
            window->Close();
            handWriteSettingPopup = nullptr;
        }
    }

    // An object's text form: its name and its kind, "" for none.
    template <class T>
    static std::u16string ObjectText(const T* object)
    {
        if (!object)
            return u"";
        return engine::ToUtf16(object->name()) + u" (" + TypeName16<T>() + u")";
    }

protected:
    // Runs the routines one after another on this object, each once the one before has ended.
    engine::Routine QueuedRoutine(std::vector<engine::Routine> routines);
    // Calls back after this many seconds of game time.
    engine::RoutineHandle WaitAction(float seconds, std::function<void()> callback);
    void NextFrameAction(std::function<void()> callback);

private:
    static std::vector<engine::GameObject*> Children(engine::GameObject& parent);
};

} // namespace game
