/*
 * Gives tests the folders, files and processes they share: the home and output folders, the
 * catalogue copy in the documents folder, runs of this executable or another program, and turns of
 * the event loop. Each child started here gets QUORLIN_TEST_KEEP_HOME, so the test main keeps the
 * home the child inherits or is given instead of making a fresh one.
 */
#include "support/TestSupport.h"

#include "Platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>

namespace testsupport {

QString homeDirectory() {
    return qEnvironmentVariable("HOME");
}

// Made on each call, so a caller can write into it at once; mkpath also succeeds when the folder
// already exists.
QString outputDirectory() {
    const QString path = QStringLiteral(QUORLIN_TEST_OUTPUT_DIR);
    QDir().mkpath(path);
    return path;
}

void installCatalogue() {
    const QString target =
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("core_eng.sqlite"));
    // QFile::copy does not replace an existing file, so the old copy has to go first.
    QFile::remove(target);
    QFile::copy(QStringLiteral(QUORLIN_RESOURCE_DIR "/core_eng.sqlite"), target);
}

void damageInstalledCatalogue() {
    QFile file(
        QDir(platform::Folders::documentsDirectory()).filePath(QStringLiteral("core_eng.sqlite")));
    // Truncated and filled with 8192 'x' bytes under the same name; when the file cannot be opened
    // it stays as it was.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray(8192, 'x'));
}

int runInNewProcess(const QString& filter) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORLIN_TEST_KEEP_HOME"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + filter,
                   QStringLiteral("--gtest_also_run_disabled_tests")});
    process.waitForFinished(120000);
    // Waits at most two minutes; a crash gives -1 rather than an exit code.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QProcessEnvironment environmentWithHome(const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUORLIN_TEST_KEEP_HOME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The engine's threads only slow it down on a machine busy with other tests.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    return environment;
}

ProcessRun runProcess(const QString& program, const QStringList& arguments, const QString& home,
                      const QProcessEnvironment& environment) {
    // The caller's variables are laid over the home environment, so they can replace any of it,
    // HOME included.
    QProcessEnvironment whole = environmentWithHome(home);
    for (const QString& key : environment.keys())
        whole.insert(key, environment.value(key));
    QProcess process;
    process.setProcessEnvironment(whole);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(300000);
    ProcessRun run;
    run.output = QString::fromLocal8Bit(process.readAll());
    // A process still running after five minutes is killed and exitCode stays -1, as after a
    // crash; the output holds what it wrote until then.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    return run;
}

void settle() {
    // A deleteLater takes effect only when DeferredDelete events are sent by name, as here, or a
    // running loop reaches them; three turns let events posted while handling a push, a pop or a
    // deletion be handled too.
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace testsupport
