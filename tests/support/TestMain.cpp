#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

// Each test process gets a home of its own so no test touches the user's files or sees
// another test's. A process started by a test to play "the next launch" keeps the home
// it inherited (QUORLIN_TEST_KEEP_HOME).
int main(int argc, char* argv[]) {
    std::unique_ptr<QTemporaryDir> home;
    if (qEnvironmentVariableIsEmpty("QUORLIN_TEST_KEEP_HOME")) {
        home = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                               QStringLiteral("/quorlin-test-XXXXXX"));
        const QByteArray path = home->path().toUtf8();
        qputenv("HOME", path);
        qputenv("XDG_DATA_HOME", path + "/data");
        qputenv("XDG_CONFIG_HOME", path + "/config");
        qputenv("XDG_CACHE_HOME", path + "/cache");
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ::testing::InitGoogleMock(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    return RUN_ALL_TESTS();
}
