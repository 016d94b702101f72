/*
 * Keeps a flag for the requested state, which Show sets by way of a routine and Hide clears
 * directly.
 */
#include "Views/ActivityIndicator.h"

#include "Log/Debug.h"
#include "Routines/Wait.h"

#include <string>

void ActivityIndicator::Awake() { engine::Debug::Log("[ActivityIndicator] style " + std::to_string(_androidStyle)); }

void ActivityIndicator::Show() { StartRoutine(ShowRoutine()); }

void ActivityIndicator::Hide() { shown = false; }

engine::Routine ActivityIndicator::ShowRoutine()
{
    shown = true;
    co_await engine::Wait::Seconds(0);
}
