/*
 * Gives each UI test a fresh canvas on top of the engine fixture, and puts the global screen size,
 * input and event-system state back afterwards. The makers are static and return the new object or
 * image, so tests can nest them or add components of their own. A derived fixture that overrides
 * SetUp must call this one first, since canvasObject and canvas are null until it has run.
 */
#pragma once
// The engine fixture with one scaled canvas (640 x 1136 reference, matching width) and helpers that
// place images and buttons on it by anchored position and size.
#include "Core/GameObject.h"
#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Image.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"
#include "engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace uitest {

class UiFixture : public enginetest::EngineFixture {
protected:
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;

    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::Input::Reset();
        // At the reference width the scale is 640 / 640 = 1, so one canvas unit is one screen
        // pixel.
        engine::Screen::SetSize(640, 1136);
        canvasObject = MakeCanvas("Canvas", 0);
        canvas = canvasObject->GetComponent<engine::Canvas>();
    }

    void TearDown() override
    {
        engine::Screen::SetSize(640, 1136);
        engine::Input::Reset();
        engine::EventSystem::current().Reset();
    }

    static engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
        object->AddComponent<engine::CanvasScaler>();
        object->AddComponent<engine::GraphicRaycaster>();
        return object;
    }

    // A child at the centre anchors of its parent, positioned by its centre.
    static engine::GameObject* MakeRect(
        const std::string& name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size)
    {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->transform().SetAnchoredPosition(position);
        object->transform().SetSizeDelta(size);
        return object;
    }

    static engine::Image* MakeImage(const std::string& name, engine::GameObject* parent, engine::Vector2 position,
        engine::Vector2 size, engine::Color color = engine::Color::white())
    {
        auto* image = MakeRect(name, parent, position, size)->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }

    // Takes screen pixels, not anchored units: an object at anchored (0, 0) under the canvas has
    // its centre at (320, 568). A frame follows the tap, so the caller's checks run after an
    // update.
    void Tap(engine::Vector2 screenPoint)
    {
        engine::HeadlessEngine::TapAt(screenPoint);
        Frame();
    }
};

} // namespace uitest
