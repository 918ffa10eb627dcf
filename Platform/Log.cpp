/*
 * Writes each message as one UTF-8 line on standard error: the local time to the millisecond, the
 * short program name, the process id in brackets, then the text.
 */
#include "Platform/Log.h"

#include <QDateTime>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace platform {

void Log::write(const QString& message) {
    const QString process = QString::fromLocal8Bit(program_invocation_short_name);
    const QByteArray line =
        QStringLiteral("%1 %2[%3] %4\n")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                 process, QString::number(getpid()), message)
            .toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    // Flushed at once so each line appears even if the process ends right after.
    std::fflush(stderr);
}

} // namespace platform
