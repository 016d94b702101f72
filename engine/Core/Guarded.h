#pragma once
// Runs game code for the frame loop: an exception that escapes is reported to the log (and so to the
// global error handler) instead of ending the program.
#include "Log/Debug.h"

#include <exception>

namespace engine {

template <class Function>
void Guarded(Function&& function)
{
    try {
        function();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

} // namespace engine
