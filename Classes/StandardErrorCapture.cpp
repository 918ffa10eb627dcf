/*
 * Diverts standard error into a temporary file until finish is called, then restores it and
 * returns the captured text.
 */
#include "StandardErrorCapture.h"

#include <QByteArray>
#include <unistd.h>

StandardErrorCapture::StandardErrorCapture() {
    // Flushing first keeps earlier buffered output out of the capture.
    std::fflush(stderr);
    held_ = std::tmpfile();
    if (!held_)
        return;
    savedDescriptor_ = dup(STDERR_FILENO);
    // On failure every step is undone and held_ is left null, so finish returns empty text.
    if (savedDescriptor_ < 0 || dup2(fileno(held_), STDERR_FILENO) < 0) {
        if (savedDescriptor_ >= 0)
            close(savedDescriptor_);
        savedDescriptor_ = -1;
        std::fclose(held_);
        held_ = nullptr;
    }
}

StandardErrorCapture::~StandardErrorCapture() {
    finish();
}

QString StandardErrorCapture::finish() {
    if (!held_)
        return {};
    // Flushing before restoring pulls buffered writes into the file.
    std::fflush(stderr);
    dup2(savedDescriptor_, STDERR_FILENO);
    close(savedDescriptor_);
    savedDescriptor_ = -1;

    QByteArray text;
    std::rewind(held_);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, held_)) > 0;)
        text.append(buffer, static_cast<qsizetype>(n));
    std::fclose(held_);
    held_ = nullptr;
    return QString::fromUtf8(text);
}
