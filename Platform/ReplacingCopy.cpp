/*
 * Replaces a file or folder at a destination with a copy of a source, so the destination never
 * holds a partly written copy. The copy is built under a hidden sibling name carrying this
 * process's id, then renamed into place. Anything already there is first renamed to a second
 * sibling and deleted afterwards. Leftovers from processes that no longer run are cleared first,
 * and an observer, if one is set, is called after each step.
 */
#include "Platform/ReplacingCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

// Large enough that a copy takes few steps, small enough that a copy can be ended inside a file.
constexpr qint64 kBlockSize = 256 * 1024;

// One observer for the whole process, shared by every copy.
std::function<void()>& stepObserver() {
    static std::function<void()> observer;
    return observer;
}

void stepTaken() {
    if (stepObserver())
        stepObserver()();
}

bool fail(QString* error, const QString& description) {
    if (error)
        *error = description;
    return false;
}

QString systemMessage(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

// A link is removed as a link: what it points at is not ours.
void removeItem(const QString& path) {
    const QFileInfo item(path);
    if (item.isDir() && !item.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    stepTaken();
}

bool exists(const QString& path) {
    const QFileInfo item(path);
    // A dangling link fails exists() but still takes the name, so it counts too.
    return item.exists() || item.isSymLink();
}

bool processIsRunning(qint64 pid) {
    // Signal 0 only probes the pid. EPERM means the process exists under another user, so only
    // ESRCH counts as gone.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

} // namespace

bool ReplacingCopy::copy(const QString& source, const QString& destination, QString* error) {
    return ReplacingCopy(source, destination).run(error);
}

void ReplacingCopy::setStepObserver(std::function<void()> observer) {
    stepObserver() = std::move(observer);
}

ReplacingCopy::ReplacingCopy(const QString& source, const QString& destination)
    : source_(source), destination_(QFileInfo(destination).absoluteFilePath()),
      folder_(QFileInfo(destination_).absolutePath()), name_(QFileInfo(destination_).fileName()),
      partial_(siblingName(QStringLiteral("partial"))), old_(siblingName(QStringLiteral("old"))) {}

// ".tessdata.4242.partial": hidden, and naming the process that made it.
QString ReplacingCopy::siblingName(const QString& kind) const {
    return QDir(folder_).filePath(
        QStringLiteral(".%1.%2.%3").arg(name_).arg(QCoreApplication::applicationPid()).arg(kind));
}

bool ReplacingCopy::run(QString* error) {
    if (!QFileInfo::exists(source_))
        return fail(error, QStringLiteral("The file \"%1\" does not exist").arg(source_));
    // Other processes' stale leftovers go first. This process's own partial, which
    // removeLeftovers() skips, is removed separately.
    removeLeftovers();
    if (exists(partial_))
        removeItem(partial_);
    QString reason;
    // If either step fails, whatever partial copy was built is removed, and the message carries
    // the step's reason.
    if (!copyItem(source_, partial_, &reason) || !moveIntoPlace(&reason)) {
        if (exists(partial_))
            removeItem(partial_);
        return fail(error, QStringLiteral("Could not copy %1 into %2: %3")
                               .arg(QFileInfo(source_).fileName(), folder_, reason));
    }
    return true;
}

// What ended processes left beside the destination; another process's copy under way stays.
void ReplacingCopy::removeLeftovers() const {
    const QRegularExpression pattern(
        QStringLiteral("^\\.%1\\.(\\d+)\\.(partial|old)$").arg(QRegularExpression::escape(name_)));
    const QStringList siblings =
        QDir(folder_).entryList({QStringLiteral(".") + name_ + QStringLiteral(".*")},
                                QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& sibling : siblings) {
        const QRegularExpressionMatch match = pattern.match(sibling);
        // A name that does not match captures nothing and gives pid 0, but hasMatch() guards the
        // removal.
        const qint64 pid = match.captured(1).toLongLong();
        if (match.hasMatch() && pid != QCoreApplication::applicationPid() && !processIsRunning(pid))
            removeItem(QDir(folder_).filePath(sibling));
    }
}

bool ReplacingCopy::copyItem(const QString& from, const QString& to, QString* error) const {
    return QFileInfo(from).isDir() ? copyFolder(from, to, error) : copyFile(from, to, error);
}

bool ReplacingCopy::copyFolder(const QString& from, const QString& to, QString* error) const {
    // mkdir fails if the folder already exists, which is why a stale partial must be gone before
    // copying.
    if (::mkdir(QFile::encodeName(to).constData(), 0777) != 0)
        return fail(error, systemMessage(errno));
    stepTaken();
    const auto entries =
        QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (!copyItem(entry.filePath(), QDir(to).filePath(entry.fileName()), error))
            return false;
    }
    return true;
}

bool ReplacingCopy::copyFile(const QString& from, const QString& to, QString* error) const {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, in.errorString());
    QFile out(to);
    // NewOnly refuses an existing file, as mkdir does for folders.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(error, out.errorString());
    for (;;) {
        const QByteArray block = in.read(kBlockSize);
        // An empty read ends the loop both at end of file and on error; the check after the loop
        // tells the two apart.
        if (block.isEmpty())
            break;
        // Flushing each block hands it to the system before the step observer runs.
        if (out.write(block) != block.size() || !out.flush())
            return fail(error, out.errorString());
        stepTaken();
    }
    if (in.error() != QFileDevice::NoError)
        return fail(error, in.errorString());
    out.close();
    return true;
}

// A file renames over a file in one step. Anything else in the way is first renamed aside,
// which leaves no item at the destination for a moment, never part of one.
bool ReplacingCopy::moveIntoPlace(QString* error) const {
    const QByteArray from = QFile::encodeName(partial_);
    const QByteArray to = QFile::encodeName(destination_);
    const QByteArray aside = QFile::encodeName(old_);
    // Up to eight rounds of moving aside and retrying, in case other copies keep putting an item
    // at the destination.
    for (int attempt = 0; attempt < 8; ++attempt) {
        if (std::rename(from.constData(), to.constData()) == 0) {
            stepTaken();
            // The set-aside item is deleted only once the new copy is in place.
            if (exists(old_))
                removeItem(old_);
            return true;
        }
        const int code = errno;
        // These codes mean something stands at the destination that rename cannot replace: a
        // non-empty folder, a folder where a file goes, or a file where a folder goes. Any other
        // error ends the copy.
        if (code != EEXIST && code != ENOTEMPTY && code != EISDIR && code != ENOTDIR)
            return fail(error, systemMessage(code));
        // An earlier set-aside item must go first, since renaming onto it could fail in the same
        // way.
        if (exists(old_))
            removeItem(old_);
        // Another process may have moved it already; then the next attempt finds the way clear.
        if (std::rename(to.constData(), aside.constData()) == 0) {
            stepTaken();
        } else if (const int asideCode = errno; asideCode != ENOENT) {
            return fail(error, QStringLiteral("what was there could not be moved aside (%1)")
                                   .arg(systemMessage(asideCode)));
        }
    }
    return fail(error, QStringLiteral("other copies kept taking its place"));
}

} // namespace platform
