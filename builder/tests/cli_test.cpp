/*
 * Runs the built ql_ktx and checks its top-level dispatch: help exits 0 and names the usage, bad
 * usage exits 2 with a message on stderr, and a missing project file exits 1.
 */
#include "tests/run_program.h"

#include <gtest/gtest.h>

using tour::testing::run_program;

namespace {

TEST(BuilderCli, HelpListsCommandsAndSucceeds) {
    auto r = run_program(QL_KTX, {"--help"});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.out.find("Usage: ql_ktx"), std::string::npos);
}

TEST(BuilderCli, BadUsageExitsWithTwo) {
    // "a.spi b.spi" is bad usage because only a lone argument is taken as a project. The empty
    // argument list counts as bad usage only in builds without a window.
    std::vector<std::vector<std::string>> cases = {{"no-such-command"}, {"--no-such-option"}, {"a.spi", "b.spi"}};
    // Without arguments a build with windows opens the builder window.
    if (!TOUR_WITH_WINDOW) cases.push_back({});
    for (const auto& args : cases) {
        auto r = run_program(QL_KTX, args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

// The file ends in ".spi" but does not exist, so the program fails with status 1 instead of
// opening a window.
TEST(BuilderCli, AMissingProjectFileIsAnErrorBeforeAnyWindowOpens) {
    auto r = run_program(QL_KTX, {"/nonexistent/folder/tour.spi"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("no such project file: /nonexistent/folder/tour.spi"), std::string::npos);
}

}  // namespace
