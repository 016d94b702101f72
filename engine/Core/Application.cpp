/*
 * Passes quit requests to the running engine and ignores them when none exists.
 */
#include "Core/Application.h"

#include "Core/Engine.h"

namespace engine {

void Application::Quit()
{
    if (Engine::Exists())
        Engine::Current().RequestQuit();
}

bool Application::isPlaying() { return Engine::Exists(); }

} // namespace engine
