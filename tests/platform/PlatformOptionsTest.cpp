/*
 * Checks that the platform's own command-line options are taken out of the argument list and
 * applied, while the others come back in their order. They are applied to static settings that
 * outlive a test, so TearDown resets each one touched here.
 */
#include <gtest/gtest.h>

#include "DataFolder.h"
#include "HwRecgSysCore.h"
#include "PlatformOptions.h"
#include "Reachability.h"

namespace platform {
namespace {

class PlatformOptionsTest : public testing::Test {
protected:
    void TearDown() override
    {
        DataFolder::ClearOverride();
        Reachability::SetOffline(false);
        HwRecgSysCore::SetModelPath(HwRecgSysCore::kDefaultModelPath);
    }
};

TEST_F(PlatformOptionsTest, AppliesOursAndPassesTheRestOn)
{
    // A value may follow as the next argument or after an equals sign; both forms are used.
    const auto result = PlatformOptions::Apply(
        {"--verbose", "--data-dir", "/tmp/q2", "--offline", "--handwriting-model=/m/model", "--frames", "3"});
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.rest, (std::vector<std::string> {"--verbose", "--frames", "3"}));
    EXPECT_EQ(DataFolder::Path(), "/tmp/q2");
    EXPECT_TRUE(Reachability::IsOffline());
    EXPECT_EQ(HwRecgSysCore::ModelPath(), "/m/model");
}

TEST_F(PlatformOptionsTest, MissingValuesAreReported)
{
    // An empty value after the equals sign counts as missing, and the faulty option is not passed
    // on in rest.
    const char* cases[] = {"--data-dir", "--data-dir=", "--handwriting-model"};
    for (const char* option : cases) {
        const auto result = PlatformOptions::Apply({option});
        EXPECT_FALSE(result.error.empty()) << option;
        EXPECT_TRUE(result.rest.empty()) << option;
    }
    EXPECT_EQ(HwRecgSysCore::ModelPath(), HwRecgSysCore::kDefaultModelPath);
}

} // namespace
} // namespace platform
