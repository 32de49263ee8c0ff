/*
 * Checks that ProcessExit::exit() ends the process with the given status unless a handler is set,
 * in which case the handler gets the status and the call returns. The real exits run inside
 * EXPECT_EXIT, in a child process, so the test program survives them.
 */
#include "App/ProcessExit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ProcessExitDeathTest, WithoutAHandlerTheProcessEndsWithTheStatus) {
    EXPECT_EXIT(ProcessExit::exit(0), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(ProcessExit::exit(3), testing::ExitedWithCode(3), "");
}

TEST(ProcessExitDeathTest, AnEmptyHandlerBringsTheRealExitBack) {
    std::vector<int> caught;
    ProcessExit::setHandler([&caught](int status) { caught.push_back(status); });
    ProcessExit::exit(0);
    ProcessExit::exit(7);
    EXPECT_EQ(caught, (std::vector<int>{0, 7})) << "the handler hears each call, and the calls return";

    ProcessExit::setHandler(nullptr);
    EXPECT_EXIT(ProcessExit::exit(5), testing::ExitedWithCode(5), "");
    EXPECT_EQ(caught.size(), 2u);
}

TEST(ProcessExitTest, AHandlerMayReplaceItselfWhileItRuns) {
    int calls = 0;
    ProcessExit::setHandler([&calls](int) {
        ++calls;
        ProcessExit::setHandler([&calls](int) { calls += 10; });
    });
    ProcessExit::exit(0);
    ProcessExit::exit(0);
    // The first exit adds 1 through the old handler, the second 10 through the new one.
    EXPECT_EQ(calls, 11);
    // The handler refers to the local calls, so it must go before the test returns.
    ProcessExit::setHandler(nullptr);
}

}  // namespace
