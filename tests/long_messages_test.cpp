#include "ScanCameraViewController.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include "Platform/AlertView.h"
#include "Platform/CameraPreviewView.h"
#include "Platform/FatalErrorAlert.h"
#include "Platform/ImagePickerController.h"
#include "Platform/Label.h"
#include "Platform/TextLayout.h"
#include "Platform/Window.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Paths as a user's own folders give them: long, and without a blank to break at.
const QString LongFolder =
    QStringLiteral("/home/shopper/Pictures/photos-from-the-weekly-shop-in-march/"
                   "IMG_20240314_183355_ingredients_list_photographed_at_the_shop");

QString withoutBlanks(QString text) {
    return text.remove(QLatin1Char(' '));
}

// Every character of the text stands on the lines, and no line is wider than `width`.
void expectEveryWordShows(const QStringList& lines, const QFont& font, float width,
                          const QString& text) {
    EXPECT_EQ(withoutBlanks(lines.join(QString())), withoutBlanks(text));
    for (const QString& line : lines)
        EXPECT_LE(platform::sizeWithFont(line.trimmed(), font).width, width) << line.toStdString();
}

void expectEveryWordShows(const platform::Label* label, const QString& text) {
    EXPECT_TRUE(label->isVisible());
    expectEveryWordShows(label->visibleLines(), label->font(), label->bounds().width(), text);
}

TEST(LongMessages, TheFatalErrorAlertBreaksLongPathsAndShowsEveryWordInsideItsBox) {
    const QString message =
        QStringLiteral("Failed to create writable database file with message 'Could not copy "
                       "\"/usr/share/quorlin/core_eng.sqlite\" to \"%1/core_eng.sqlite\": Cannot "
                       "create %1/core_eng.sqlite for output: Not a directory'.")
            .arg(LongFolder);
    platform::Window window;
    window.makeKeyAndVisible();
    QStringList lines;
    platform::Rect button;
    QTimer::singleShot(0, [&] {
        platform::AlertView* alert = window.visibleAlert();
        ASSERT_NE(alert, nullptr);
        lines = alert->messageLines();
        button = alert->cancelButtonFrame();
        window.saveScreenshot(testsupport::outputDirectory() + "/fatal-error-long-path.png");
        QTest::mouseClick(alert, Qt::LeftButton, {}, button.toQt().center().toPoint());
    });
    platform::FatalErrorAlert::present(message);
    testsupport::settle();

    // The button spans the alert's box less its margins, and the box fits the window.
    expectEveryWordShows(lines, platform::AlertView::messageFont(), button.width(), message);
    EXPECT_LE(button.maxY(), platform::Window::Height);
}

// A camera named by a long path to a file that is no picture says why on its preview and,
// once the user has tried to take it, on the camera screen's message view.
TEST(LongMessages, TheCameraSaysWhyAPhotoCannotBeReadWithEveryWordOfItsPath) {
    QTemporaryDir home;
    const QString folder = home.path() + LongFolder;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString notAPicture = folder + QStringLiteral("/label.jpg");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ingredients: sugar, E330");
    file.close();

    testsupport::ScanApplication app({"--camera", notAPicture});
    ScanCameraViewController* camera = app.openCamera();
    ASSERT_NE(camera, nullptr);
    platform::ImagePickerController* picker = camera->imagePicker();
    const QString reason = picker->failureReason();
    ASSERT_TRUE(reason.contains(folder));
    expectEveryWordShows(picker->preview()->messageLabel(), reason);
    app.screenshot("scan-camera-long-path");

    app.tapScan();
    auto* closed = camera->messageView()->findChild<platform::Label*>("messageLabel");
    ASSERT_NE(closed, nullptr);
    ASSERT_EQ(closed->text(), reason);
    expectEveryWordShows(closed, reason);
    app.screenshot("scan-camera-closed-long-path");
}

} // namespace
