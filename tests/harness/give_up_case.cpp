// How a test program gives up: the case fails with the message and the process ends at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "tests/harness/give_up.h"

void give_up_now(const std::string& message) {
    ADD_FAILURE() << message;
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test != nullptr)
        std::fprintf(stderr, "[  FAILED  ] %s.%s: gave up, the test process ends here\n",
                     test->test_suite_name(), test->name());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}
