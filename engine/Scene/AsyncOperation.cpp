/*
 * Reports the end of an operation to its handlers.
 */
#include "Scene/AsyncOperation.h"

#include "Core/Guarded.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler)
{
    if (done_)
        Guarded([&] { handler(*this); });
    else
        completed_.push_back(std::move(handler));
}

void AsyncOperation::Finish(bool succeeded)
{
    // Set before the handlers run, so one added from inside a handler is called at once instead of
    // queued.
    done_ = true;
    succeeded_ = succeeded;
    auto handlers = std::move(completed_);
    completed_.clear();
    for (auto& handler : handlers)
        Guarded([&] { handler(*this); });
}

} // namespace engine
