#include "StandardErrorCapture.h"

#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(StandardErrorCapture, HoldsBackWhatIsWrittenAndThenGivesStandardErrorBack) {
    ::testing::internal::CaptureStderr();
    QString held;
    {
        StandardErrorCapture capture;
        std::fprintf(stderr, "through stdio, ");
        const char raw[] = "and straight to the descriptor\n";
        ASSERT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
        held = capture.finish();
        std::fprintf(stderr, "after");
    }
    const std::string passed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(held, "through stdio, and straight to the descriptor\n");
    EXPECT_EQ(passed, "after");
}
