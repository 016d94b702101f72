#pragma once
// A handwriting pad on a 640 x 1136 canvas in a headless engine, with settings in a scratch store and
// pen strokes injected as pointer samples at pad-local points (the canvas is unscaled, so a local
// point is the pad's centre on screen plus the point).
#include "Data/PreferenceData.h"
#include "Input/Input.h"
#include "PreferenceStore.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/Placeholders/PlaceholderSprites.h"
#include "Views/Prefabs/FreeHandPrefab.h"
#include "Views/Theme/Theme.h"
#include "UI/UISystem.h"
#include "engine/UiFixture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::test {

class PadFixture : public uitest::UiFixture {
protected:
    static constexpr engine::Vector2 PadSize {400, 400};
    static constexpr engine::Vector2 PadPosition {0, -100}; // from the canvas centre

    std::filesystem::path folder;
    std::unique_ptr<platform::PreferenceStore> store;
    FreeHand* pad = nullptr;
    std::vector<std::u16string> reported;

    void SetUp() override
    {
        UiFixture::SetUp();
        PlaceholderSprites::Install();
        engine::UISystem::SetClearColor(Theme::Paper);
        folder = std::filesystem::temp_directory_path() /
            ("quorrin-pad-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        store = std::make_unique<platform::PreferenceStore>(folder / "preferences.json");
        PreferenceData::UseStore(store.get());
    }

    void TearDown() override
    {
        UiFixture::TearDown();
        PreferenceData::UseStore(nullptr);
        std::filesystem::remove_all(folder);
    }

    // Builds the pad, lets it start and sets it up as a screen does.
    FreeHand& MakePad(FreeHand::RecgMode mode = FreeHand::RecgMode::KakitoriKanji)
    {
        engine::GameObject* object = MakeRect("Pad", canvasObject, PadPosition, PadSize);
        pad = &FreeHandPrefab::Build(*object);
        Frame();
        pad->initializeNative(mode);
        pad->SetRecgSurrogateEnabled(true);
        pad->StrokeEndEvents().Clear();
        pad->StrokeEndEvents().Add(*pad, [this](const std::u16string& values) { reported.push_back(values); });
        return *pad;
    }

    static engine::Vector2 Screen(engine::Vector2 local)
    {
        return engine::Vector2(320, 568) + PadPosition + local;
    }

    // One stroke within one frame: down at the first point, a move to each further point, up at the
    // last (or at the release point).
    void Stroke(const std::vector<engine::Vector2>& points, std::optional<engine::Vector2> release = {})
    {
        engine::Input::InjectPointer(engine::PointerAction::Move, Screen(points.front()));
        engine::Input::InjectPointer(engine::PointerAction::Down, Screen(points.front()));
        for (std::size_t i = 1; i < points.size(); ++i)
            engine::Input::InjectPointer(engine::PointerAction::Move, Screen(points[i]));
        engine::Input::InjectPointer(engine::PointerAction::Up, Screen(release.value_or(points.back())));
        Frame();
    }
};

} // namespace game::test
