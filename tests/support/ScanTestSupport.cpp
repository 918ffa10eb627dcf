#include "support/ScanTestSupport.h"

#include "IngredientDataController.h"
#include "OcrController.h"
#include "QuorlinAppDelegate.h"
#include "ScanCameraOverlayView.h"
#include "ScanCameraViewController.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "SettingsController.h"
#include "labels/LabelFixtureSet.h"
#include "support/TestSupport.h"

#include "Platform/Application.h"
#include "Platform/Button.h"
#include "Platform/CameraSource.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/TabBarController.h"
#include "Platform/Window.h"

#include <QPainter>
#include <QTest>

namespace testsupport {

ScanApplication::ScanApplication(const QStringList& cameraArguments, bool tipsOn) {
    installCatalogue();
    SettingsController::setStartupViewIndex(2);
    SettingsController::setTipsOn(tipsOn);
    platform::CameraSource::setShared(platform::CameraSource::fromCommandLine(
        QStringList{QStringLiteral("quorlin")} + cameraArguments, {}));
    platform::Application::launch();
    wait(2.0);
}

platform::NavigationController* ScanApplication::scanStack() const {
    return dynamic_cast<platform::NavigationController*>(
        delegate()->tabBarController()->viewControllers().at(2));
}

platform::ViewController* ScanApplication::top() const {
    return scanStack()->topViewController();
}

ScanCameraViewController* ScanApplication::camera() const {
    for (platform::ViewController* screen : scanStack()->viewControllers()) {
        if (auto* camera = dynamic_cast<ScanCameraViewController*>(screen))
            return camera;
    }
    return nullptr;
}

void ScanApplication::wait(double seconds) {
    settle();
    platform::RunLoop::advance(seconds);
    settle();
}

ScanCameraViewController* ScanApplication::openCamera() {
    wait(0.5);
    return topAs<ScanCameraViewController>();
}

void ScanApplication::tapScan() {
    tap(camera()->overlay()->scanButton());
    settle();
}

ScanCropViewController* ScanApplication::scanToCrop() {
    tapScan();
    wait(0.5);
    return topAs<ScanCropViewController>();
}

ScanProcessViewController* ScanApplication::scanWholePhoto() {
    SettingsController::setCropAfterScan(false);
    openCamera();
    tapScan();
    wait(0.5);
    auto* process = topAs<ScanProcessViewController>();
    if (process)
        wait(0);
    return process;
}

void ScanApplication::screenshot(const QString& name) {
    settle();
    delegate()->window()->saveScreenshot(outputDirectory() + QStringLiteral("/") + name +
                                         QStringLiteral(".png"));
}

void tap(platform::View* view) {
    QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
}

void tapAt(platform::View* view, QPointF point) {
    QTest::mouseClick(view, Qt::LeftButton, {}, point.toPoint());
}

QStringList catalogueNumbers() {
    QStringList numbers;
    for (const Ingredient& ingredient : IngredientDataController().loadAllIngredients())
        numbers << ingredient.number();
    return numbers;
}

QStringList printedAdditives(const labels::LabelFixture& label) {
    // A list in capitals may print "E472E" for E472e: each number is taken as the catalogue
    // writes it.
    QString text = label.text;
    for (qsizetype i = 0; i < label.printedAs.size() && i < label.printedNumbers.size(); ++i) {
        const QString& printed = label.printedAs[i];
        const QString& number = label.printedNumbers[i];
        text.replace(printed, printed.chopped(number.size()) + number);
    }
    const OcrController reader;
    return reader.listIngredients(reader.findIngredientsInText(reader.cleanText(text)));
}

labels::LabelFixture smallLabel() {
    labels::LabelSetOptions options;
    options.canvas = QSize(1296, 968);
    options.wholePack = false;
    return labels::LabelFixtureSet::make(catalogueNumbers(), options, 40, 0, labels::Level::Clean);
}

QImage numberedPhoto(QSize size) {
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        const int green = (y * 255 + (size.height() - 1) / 2) / std::max(1, size.height() - 1);
        for (int x = 0; x < size.width(); ++x) {
            const int red = (x * 255 + (size.width() - 1) / 2) / std::max(1, size.width() - 1);
            line[x] = qRgb(red, green, 128);
        }
    }
    QPainter painter(&photo);
    QFont font;
    font.setPixelSize(std::max(8, size.height() / 40));
    painter.setFont(font);
    for (int x = 0; x < size.width(); x += 100) {
        painter.fillRect(QRect(x, 0, 2, size.height() / 20), Qt::black);
        painter.drawText(QPoint(x + 6, size.height() / 20), QString::number(x));
    }
    return photo;
}

QPointF photoPositionOfColour(QRgb colour, QSize size) {
    return {qRed(colour) * (size.width() - 1) / 255.0,
            qGreen(colour) * (size.height() - 1) / 255.0};
}

} // namespace testsupport
