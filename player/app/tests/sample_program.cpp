/*
 * Runs the sample generator and then the QL_KTX compiler as child processes, each given two
 * minutes; a failure of either is recorded as a failed expectation without stopping the test.
 */
#include "player/app/tests/sample_program.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace tour::player::testing {

namespace fs = std::filesystem;

bool compile_project(const fs::path& dir, const fs::path& program) {
    QProcess compile;
    compile.start(QL_KTX, {"compile", QString::fromStdString((dir / "sample.spi").string()),
                           QString::fromStdString(program.string())});
    // Counts as done only if the process finished before the timeout and exited with code zero.
    const bool done = compile.waitForFinished(120000) && compile.exitCode() == 0;
    EXPECT_TRUE(done) << compile.readAllStandardError().toStdString();
    return done;
}

fs::path compile_sample_tour(const fs::path& dir) {
    fs::remove_all(dir);
    QProcess make;
    make.start(SAMPLETOUR, {QString::fromStdString(dir.string()), "--width", "1024"});
    EXPECT_TRUE(make.waitForFinished(120000) && make.exitCode() == 0) << "sampletour failed";
    const fs::path program = dir / "SampleTour.EXE";
    // The path is returned whether or not this compile succeeded.
    compile_project(dir, program);
    return program;
}

}  // namespace tour::player::testing
