/*
 * Checks where Debug sends messages: to a sink that receives the bare text and to an event that
 * also passes the log type. The fixture records both routes, so each test can log something and
 * compare the two lists. The logger switch, the forced mode and the listeners are static state
 * shared by the tests, which is why every test ends with Debug::Reset.
 */
#include "Log/Debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using ::testing::ElementsAre;

namespace {

class DebugTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Debug::SetSink([this](LogType, std::string_view message) { written.emplace_back(message); });
        Debug::logMessageReceived().Add([this](const std::string& message, const std::string&, LogType type) {
            // The type is stored as its number, so a warning "w" is recorded as "1 w".
            received.push_back(std::to_string(static_cast<int>(type)) + " " + message);
        });
    }
    // The sink and the listener both capture this fixture, so they must not be called once it is
    // gone.
    void TearDown() override { Debug::Reset(); }
    std::vector<std::string> written;
    std::vector<std::string> received;
};

TEST_F(DebugTest, MessagesGoToTheSinkAndTheEvent)
{
    Debug::Log("[GameManager] Initialize");
    Debug::Log(u"@@@ 漢字");
    Debug::LogWarning("w");
    Debug::LogError("e");
    EXPECT_THAT(written, ElementsAre("[GameManager] Initialize", "@@@ 漢字", "w", "e"));
    EXPECT_THAT(received, ElementsAre("0 [GameManager] Initialize", "0 @@@ 漢字", "1 w", "2 e"));
}

TEST_F(DebugTest, LoggerSwitchSilencesMessagesButExceptionsStillReachTheEvent)
{
    Debug::SetLoggerEnabled(false);
    Debug::Log("hidden");
    Debug::LogError("hidden too");
    Debug::LogException(std::runtime_error("bad state"));
    EXPECT_TRUE(written.empty());
    ASSERT_EQ(received.size(), 1u);
    // With the logger off the sink gets nothing, but the exception still arrives here with its
    // type name before the text.
    EXPECT_EQ(received[0], "3 std::runtime_error: bad state");
    Debug::SetLoggerEnabled(true);
    Debug::Log("shown");
    EXPECT_THAT(written, ElementsAre("shown"));
}

TEST_F(DebugTest, AForcedLoggerCannotBeSwitchedOffUntilReset)
{
    Debug::ForceLoggerOn();
    Debug::SetLoggerEnabled(false);
    Debug::Log("still shown");
    EXPECT_TRUE(Debug::loggerEnabled());
    Debug::Reset();
    Debug::SetLoggerEnabled(false);
    EXPECT_FALSE(Debug::loggerEnabled());
    EXPECT_THAT(written, ElementsAre("still shown"));
}

TEST_F(DebugTest, AThrowingListenerDoesNotEscapeTheLog)
{
    Debug::logMessageReceived().Add(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("listener failed"); });
    EXPECT_NO_THROW(Debug::LogException(std::runtime_error("first")));
    EXPECT_NO_THROW(Debug::Log("second"));
    // The listener throws on both calls, and both messages must still reach the sink.
    EXPECT_EQ(written.size(), 2u);
}

} // namespace
