/*
 * Checks that an Event calls its handlers in the order they were added, allows removal during
 * Invoke, and lets go of handlers whose owner is destroyed.
 */
#include "Core/Event.h"
#include "Headless/HeadlessEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(EventTest, HandlersRunInOrderAndOnesRemovedMeanwhileAreSkipped)
{
    Event<int> event;
    std::vector<std::string> calls;
    int second = 0;
    // Captures second by reference, because its id is known only after the next Add. Invoke(2)
    // removes the same id again, which must do no harm.
    event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Remove(second);
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Add([&](int) { calls.push_back("third"); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 1", "third", "first 2", "third"));
}

TEST(EventTest, HandlerOfADestroyedOwnerIsDropped)
{
    HeadlessEngine headless;
    Event<> event;
    int calls = 0;
    GameObject* owner = GameObject::Create("Owner");
    event.Add(*owner, [&calls] { ++calls; });
    event.Invoke();
    Destroy(owner);
    headless.Step();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.count(), 0u);
}

} // namespace
