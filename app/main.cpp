// The desktop program `quorrin`: the game in a resizable portrait window, or headless for a set number
// of frames with an optional PNG of the last one.
#include "Audio/AudioPlayer.h"
#include "Core/Engine.h"
#include "DataFolder.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "PlatformOptions.h"
#include "PreferenceStore.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "Scenes/GameScenes.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <SDL2/SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr const char* BootScene = "Boot";
constexpr PixelSize ReferenceSize {640, 1136};

struct Options {
    bool verbose = false;
    bool headless = false;
    int frames = 1;
    std::string screenshot;
};

void PrintUsage()
{
    std::puts("usage: quorrin [--data-dir DIR] [--verbose] [--offline] [--handwriting-model FILE]\n"
              "               [--headless [--frames N] [--screenshot FILE]]");
}

// Splits "--name=value" and takes the value of "--name value"; empty optional when it is missing.
std::optional<std::string> ValueOf(const std::vector<std::string>& args, size_t& i, const std::string& inline_)
{
    if (!inline_.empty())
        return inline_;
    if (i + 1 >= args.size())
        return std::nullopt;
    return args[++i];
}

std::optional<Options> Parse(const std::vector<std::string>& args)
{
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], inline_;
        if (const size_t equals = name.find('='); equals != std::string::npos && name.rfind("--", 0) == 0) {
            inline_ = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (name == "--verbose") {
            options.verbose = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--frames" || name == "--screenshot") {
            const std::optional<std::string> value = ValueOf(args, i, inline_);
            if (!value || value->empty()) {
                std::fprintf(stderr, "quorrin: %s needs a value\n", name.c_str());
                return std::nullopt;
            }
            if (name == "--frames") {
                char* end = nullptr;
                const long frames = std::strtol(value->c_str(), &end, 10);
                if (*end != '\0' || frames < 1 || frames > 1000000) {
                    std::fprintf(stderr, "quorrin: --frames wants a whole number from 1, not \"%s\"\n", value->c_str());
                    return std::nullopt;
                }
                options.frames = static_cast<int>(frames);
            } else {
                options.screenshot = *value;
            }
        } else if (name == "--help" || name == "-h") {
            PrintUsage();
            std::exit(0);
        } else {
            std::fprintf(stderr, "quorrin: unknown option \"%s\"\n", args[i].c_str());
            return std::nullopt;
        }
    }
    if (!options.screenshot.empty() && !options.headless) {
        std::fprintf(stderr, "quorrin: --screenshot needs --headless\n");
        return std::nullopt;
    }
    return options;
}

// The platform layer takes its options (data folder, offline switch, handwriting model) and leaves the
// program's own; empty when one of them is malformed.
std::optional<std::vector<std::string>> ApplyPlatformOptions(const std::vector<std::string>& args)
{
    const platform::PlatformOptions::Result result = platform::PlatformOptions::Apply(args);
    if (!result.error.empty()) {
        std::fprintf(stderr, "quorrin: %s\n", result.error.c_str());
        return std::nullopt;
    }
    if (platform::DataFolder::Ensure())
        ScreenCapture::SetBaseFolder(platform::DataFolder::Path().string());
    return result.rest;
}

bool BootFirstScene(Engine& engine) { return engine.Boot(BootScene); }

PixelSize WindowSizeForDisplay()
{
    SDL_Rect usable {0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return PixelSize {450, 800};
    const int height = std::min(usable.h * 9 / 10, ReferenceSize.height);
    return PixelSize {height * ReferenceSize.width / ReferenceSize.height, height};
}

int RunHeadless(Engine& engine, RenderDevice& device, const Options& options)
{
    // A picture left by an earlier run must not pass for this run's.
    std::error_code ignored;
    if (!options.screenshot.empty())
        std::filesystem::remove(std::filesystem::absolute(options.screenshot), ignored);
    for (int frame = 1; frame <= options.frames; ++frame) {
        if (frame == options.frames && !options.screenshot.empty())
            ScreenCapture::CaptureScreenshot(std::filesystem::absolute(options.screenshot).string());
        engine.Step(1.0 / 60.0);
        if (engine.quitRequested())
            break;
    }
    device.Present();
    if (!options.screenshot.empty() && !std::filesystem::exists(std::filesystem::absolute(options.screenshot))) {
        std::fprintf(stderr, "quorrin: no screenshot was written to %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

void Resize(RenderDevice& device)
{
    const PixelSize size = device.outputSize();
    Screen::SetSize(size.width, size.height);
}

float PixelsPerPoint(RenderDevice& device)
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(device.window(), &windowWidth, &windowHeight);
    return windowWidth > 0 ? static_cast<float>(device.outputSize().width) / static_cast<float>(windowWidth) : 1.0f;
}

// The app goes to the background: the game saves what it must, and the settings are written out.
void GoToBackground(Engine& engine)
{
    engine.PauseApp(true);
    platform::PreferenceStore::SaveDefaultIfChanged();
}

// Window events: minimising pauses the game and restoring resumes it; closing pauses it and quits
// without resuming, so a game in progress stays saved.
bool HandleWindowEvent(Engine& engine, RenderDevice& device, const SDL_WindowEvent& event, bool& minimised)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!minimised)
            GoToBackground(engine), AudioPlayer::Shared().SetPaused(true);
        minimised = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        if (minimised)
            engine.PauseApp(false), AudioPlayer::Shared().SetPaused(false);
        minimised = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Resize(device), UISystem::RequestRedraw(); break;
    case SDL_WINDOWEVENT_EXPOSED: UISystem::RequestRedraw(); break;
    case SDL_WINDOWEVENT_CLOSE: return false;
    default: break;
    }
    return true;
}

using Clock = std::chrono::steady_clock;

// One frame of the display's refresh, 60 Hz where it cannot be read; a minimised window runs slowly.
Clock::duration FramePeriod(RenderDevice& device, bool minimised)
{
    if (minimised)
        return std::chrono::milliseconds(50);
    SDL_DisplayMode mode {};
    const int display = SDL_GetWindowDisplayIndex(device.window());
    const int hertz = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / (hertz >= 24 && hertz <= 500 ? hertz : 60)));
}

// The window and its events between frames.
class WindowLoop {
public:
    WindowLoop(Engine& theEngine, RenderDevice& theDevice) : engine(theEngine), device(theDevice) {}

    int Run()
    {
        Clock::time_point last = Clock::now(), next = last;
        while (running && !engine.quitRequested()) {
            SDL_Event event;
            while (running && SDL_PollEvent(&event) != 0)
                Handle(event);
            if (!running)
                break;
            const Clock::time_point now = Clock::now();
            engine.Step(std::min(std::chrono::duration<double>(now - last).count(), 0.1));
            last = now;
            next = std::max(next + FramePeriod(device, minimised), Clock::now() - FramePeriod(device, minimised));
            WaitUntil(next);
        }
        if (!running && !minimised) // the window was closed
            GoToBackground(engine);
        return 0;
    }

private:
    // Sleeps until the next frame is due, woken by events: a press, a key or a window change starts the
    // frame at once, so input is never held back; pointer moves wait for the frame.
    void WaitUntil(Clock::time_point due)
    {
        for (Clock::time_point now = Clock::now(); running && now < due; now = Clock::now()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now).count();
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 0)
                continue;
            if (Handle(event))
                return;
        }
    }

    // True when the event should be answered by a frame at once.
    bool Handle(const SDL_Event& event)
    {
        switch (event.type) {
        case SDL_QUIT: running = false; return true;
        case SDL_WINDOWEVENT:
            running = HandleWindowEvent(engine, device, event.window, minimised) && running;
            return true;
        case SDL_MOUSEMOTION:
            Input::HandleSdlEvent(event, device.outputSize().height, PixelsPerPoint(device));
            return false;
        default:
            Input::HandleSdlEvent(event, device.outputSize().height, PixelsPerPoint(device));
            return event.type != SDL_FINGERMOTION;
        }
    }

    Engine& engine;
    RenderDevice& device;
    bool running = true;
    bool minimised = false;
};

int RunWindowed(Engine& engine, RenderDevice& device) { return WindowLoop(engine, device).Run(); }

} // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // Pictures (surfaces of a few hundred KiB to a few MiB) always get pages of their own, given back when
    // freed; by default the allocator soon keeps them in its heap, which then only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::optional<std::vector<std::string>> args =
        ApplyPlatformOptions(std::vector<std::string>(argv + 1, argv + argc));
    const std::optional<Options> options = args ? Parse(*args) : std::nullopt;
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (SDL_Init(options->headless ? 0 : SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quorrin: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<RenderDevice> device = options->headless
        ? RenderDevice::CreateHeadless(ReferenceSize)
        : RenderDevice::CreateWindowed("Quorrin2", WindowSizeForDisplay());
    if (device == nullptr) {
        std::fprintf(stderr, "quorrin: cannot draw%s\n", options->headless ? "" : " (no display? try --headless)");
        SDL_Quit();
        return 1;
    }
    if (!options->headless)
        AudioPlayer::Shared().Open();
    Resize(*device);

    int status = 0;
    {
        Engine engine;
        if (options->verbose)
            Debug::ForceLoggerOn();
        UISystem::Install(engine);
        game::GameScenes::Install(engine);
        UISystem::SetDevice(device.get());
        if (!BootFirstScene(engine)) {
            std::fprintf(stderr, "quorrin: the first scene could not be loaded\n");
            status = 1;
        } else {
            status = options->headless ? RunHeadless(engine, *device, *options) : RunWindowed(engine, *device);
        }
        engine.Quit();
        platform::PreferenceStore::SaveDefaultIfChanged();
        UISystem::SetDevice(nullptr);
    }
    device.reset();
    AudioPlayer::Shared().Close();
    SDL_Quit();
    return status;
}
