/*
 * Boots and ends the headless program on one data folder per process, and turns taps and pen
 * strokes into input followed by frames. StartProgram must come before any call that uses the
 * world, and EndProgram leaves no world until the next start. The folder lives as long as the
 * Road, so a second start finds the files of the first. The fake recogniser's candidates are
 * shared static state, set just before each stroke.
 */
#include "game/Road/Road.h"
#include "game/Support/LocalTime.h"

#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"
#include "Controllers/KanjiSubGame/Menu/KanjiGameMenuController.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "DataFolder.h"
#include "Log/Debug.h"
#include "Plugins/HwRecgSysCoreObject.h"
#include "UI/Button.h"
#include "Views/FreeHand/FreeHand.h"
#include "game/Controllers/DictationQuestion/QuestionScreen.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <system_error>

#include <unistd.h>

namespace game::test {

std::chrono::system_clock::time_point RoadMorning() { return LocalTime(2026, 5, 10, 9); }

int SweepStrideFactor()
{
    const char* stride = std::getenv("QUORRIN_SWEEP_STRIDE");
    // Text that is not a number reads as 0, so "abc", "0" and "-3" all give 1, while "4" gives 4.
    // The result can therefore be used as a step or divisor.
    return stride != nullptr ? std::max(1, std::atoi(stride)) : 1;
}

engine::GameObject* ActiveDescendant(engine::GameObject& node, const std::string& name)
{
    // An inactive node ends the search of its whole branch. Below an active one the search goes
    // depth first, children in order.
    if (!node.activeInHierarchy())
        return nullptr;
    if (node.name() == name)
        return &node;
    for (int i = 0; i < node.transform().childCount(); ++i)
        if (engine::GameObject* found = ActiveDescendant(node.transform().GetChild(i)->gameObject(), name))
            return found;
    return nullptr;
}

Road::Road()
    : data(std::filesystem::temp_directory_path() / ("quorrin-road-" + std::to_string(::getpid())))
{
    // The process id keeps tests running side by side apart, but ids are reused, so a folder left
    // by an earlier process is cleared first.
    std::filesystem::remove_all(data);
    FakeRecognizer::candidates.clear();
    HwRecgSysCoreObject::SetFactory([] { return std::make_unique<FakeRecognizer>(); });
}

Road::~Road()
{
    // The program must end before its recogniser factory and its folder are taken away. The error
    // code keeps a failed removal from throwing out of the destructor.
    world_.reset();
    HwRecgSysCoreObject::SetFactory(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}

void Road::StartProgram()
{
    // End a running program first: the assignment would destroy the old world only after the new
    // one is built.
    world_ = std::make_unique<GameWorld>(std::initializer_list<Scenes::Type> {});
    platform::DataFolder::SetOverride(data); // in place of the world's own fresh folder
    world_->BootToTitle();
    engine::Debug::SetLoggerEnabled(true);
}

void Road::EndProgram()
{
    world_->headless.engine().Quit();
    world_.reset();
}

engine::GameObject* Road::Find(const std::string& name) const { return world_->headless.Find(name); }

bool Road::Tap(const std::string& name)
{
    engine::GameObject* object = Find(name);
    return object != nullptr && Tap(*object);
}

bool Road::Tap(const engine::GameObject& object)
{
    if (!engine::HeadlessEngine::Tap(object))
        return false;
    world_->Frames(1);
    return true;
}

bool Road::Arrive(Scenes::Type scene)
{
    world_->Frames(1);
    const bool settled = world_->Settle();
    world_->Frames(2);
    return settled && GameWorld::Transitions().isActiveScene(scene);
}

int Road::ClosePopups(int waitFrames)
{
    const auto top = [] {
        const auto windows = engine::Object::FindObjectsOfType<OverlayPopupWindow>();
        return windows.empty() ? nullptr : windows.back();
    };
    int closed = 0;
    // Closing one popup may open the next (the achievements reached, one by one).
    while (closed < 10 && world_->RunUntil([&] { return top() != nullptr; }, closed == 0 ? waitFrames : 15)) {
        OverlayPopupWindow* window = top();
        engine::GameObject* ok = ActiveDescendant(window->gameObject(), "OkButton");
        if (ok == nullptr || !Tap(*ok))
            break;
        const auto gone = [&] {
            const auto windows = engine::Object::FindObjectsOfType<OverlayPopupWindow>();
            // Only the address is compared, as the window may already be destroyed.
            return std::find(windows.begin(), windows.end(), window) == windows.end();
        };
        if (!world_->RunUntil(gone, 60))
            break;
        ++closed;
    }
    return closed;
}

bool Road::PressGameCell(int kanjiGameType)
{
    auto* menu = engine::Object::FindObjectOfType<KanjiGameMenuController>();
    if (menu == nullptr)
        return false;
    for (const auto& cell : menu->menuCells)
        if (cell && static_cast<int>(cell->KanjiGameType()) == kanjiGameType) {
            cell->MenuButtonController()->button->Press();
            world_->Frames(1);
            return true;
        }
    return false;
}

void Road::Write(const FreeHand& pad, const std::u16string& candidates)
{
    // The candidates are set before the stroke because the recogniser reads them once the delay
    // has passed. For a centre of (200, 300) the stroke runs from (120, 310) to (280, 290), and
    // the extra 0.1 s carries the run past the delay.
    FakeRecognizer::candidates = candidates;
    const engine::Vector2 centre = engine::HeadlessEngine::ScreenCentre(pad.gameObject());
    engine::HeadlessEngine::DragAlong(centre + engine::Vector2(-80, 10), centre + engine::Vector2(80, -10), 8);
    world_->Frames(1);
    world_->Run(FreeHand::RecognizeDelaySeconds + 0.1f);
}

} // namespace game::test
