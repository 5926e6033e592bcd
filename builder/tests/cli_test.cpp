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
    struct Case { std::vector<std::string> args; } cases[] = {{{}}, {{"no-such-command"}}};
    for (const auto& c : cases) {
        auto r = run_program(QL_KTX, c.args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
