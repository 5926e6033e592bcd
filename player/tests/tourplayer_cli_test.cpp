#include <gtest/gtest.h>

#include "tests/run_program.h"

namespace {

const std::string kPlayer = TOUR_BINARY_DIR "/bin/tourplayer";

TEST(TourplayerCli, HelpAndBadUsage) {
    auto help = tour::testing::run_program(kPlayer, {"--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("Usage: TOUR"), std::string::npos);

    auto bad = tour::testing::run_program(kPlayer, {"--no-such-option"});
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.err.find("--help"), std::string::npos);
}

}  // namespace
