#pragma once

#include <QString>
#include <cstdio>

// Holds back what is written to standard error while it lives, for a library that reports
// its failures only there. Not for use from two threads at once: the process has one
// standard error.
class StandardErrorCapture {
public:
    StandardErrorCapture();
    ~StandardErrorCapture();
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    // Gives standard error back and returns what was held back. If standard error could
    // not be diverted, nothing was held back and the text is empty.
    QString finish();

private:
    std::FILE* held_ = nullptr;
    int savedDescriptor_ = -1;
};
