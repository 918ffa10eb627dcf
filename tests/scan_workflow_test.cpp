/*
 * Drives the whole scan flow through a ScanApplication started on a camera folder or file.
 * Rendered label photos are written out, the camera screen scans, and the crop screen's selection
 * is moved with simulated mouse input. The processing screen's listed additive numbers are then
 * compared with the ones printed on the label. Helpers find an image's dark printed area, read the
 * listed numbers and check the visible rows. The cases are crop then browse results, all eight
 * EXIF orientations, crop turned off, a blank photo, a very small photo, and a selection narrowed
 * to one of two printed lists.
 */
#include "IngredientHelper.h"
#include "IngredientViewController.h"
#include "ScanCameraCropView.h"
#include "ScanCameraReadyController.h"
#include "ScanCameraViewController.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "ScanResultTableViewCell.h"
#include "SettingsController.h"
#include "StandardErrorCapture.h"
#include "labels/LabelFixtureSet.h"
#include "support/CameraPhotoFiles.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include "Platform/BarButton.h"
#include "Platform/Button.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/TableView.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::Rect;
using testsupport::printedAdditives;
using testsupport::ScanApplication;

namespace {

// The printed part of a label photo: everything darker than the paper.
QRect printedArea(const QImage& photo) {
    QRect area;
    // Only every second row and column is sampled, and each dark sample adds a 2×2 square. The
    // result is therefore accurate to about two pixels, and it is an empty QRect when nothing is
    // darker than mid-grey.
    for (int y = 0; y < photo.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(photo.constScanLine(y));
        for (int x = 0; x < photo.width(); x += 2) {
            if (qGray(line[x]) < 128)
                area |= QRect(x, y, 2, 2);
        }
    }
    return area;
}

// The numbers of the additives listed, in their order.
QStringList listedNumbers(ScanProcessViewController* process) {
    QStringList numbers;
    // The order of tableData is the order of the rows, so the comparisons below also check
    // ordering.
    for (const Ingredient& ingredient : process->tableData())
        numbers << ingredient.number();
    return numbers;
}

// The rows in sight show their additive's number and status picture.
void expectRowsShowTheirAdditives(ScanProcessViewController* process) {
    platform::TableView* table = process->tableView();
    for (int row = 0; row < table->numberOfRows(); ++row) {
        auto* cell = dynamic_cast<ScanResultTableViewCell*>(table->cellForRowAtIndexPath({0, row}));
        // Rows with no cell are out of sight and are skipped, so only the cells actually built are
        // checked.
        if (!cell)
            continue;
        // The row index is used directly as the tableData index, which relies on the table having
        // a single section.
        const Ingredient& ingredient = process->tableData().at(static_cast<size_t>(row));
        EXPECT_EQ(cell->numberLabel()->text(), "E " + ingredient.number());
        EXPECT_EQ(cell->halalStatusImage()->imageName(),
                  "Block" + IngredientHelper::getStringOfHalalStatus(ingredient.halalStatus()) +
                      ".png");
    }
}

class ScanWorkflowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installCatalogue();
        catalogue = testsupport::catalogueNumbers();
    }

    // A rendered ingredients list, written as the camera's photo file: on its pack beside a
    // nutrition table, or alone filling the photo.
    labels::LabelFixture writeLabel(int textPixelSize, int index, bool wholePack) {
        QString error;
        labels::LabelSetOptions options;
        options.wholePack = wholePack;
        labels::LabelFixture label = labels::LabelFixtureSet::make(
            catalogue, options, textPixelSize, index, labels::Level::Clean, &error);
        // These are EXPECT and not ASSERT checks, so a failed render or write is reported but the
        // label is still returned and the test carries on.
        EXPECT_FALSE(label.picture.isNull()) << error.toStdString();
        EXPECT_TRUE(labels::LabelFixtureSet::write(label, folder.path(), &error))
            << error.toStdString();
        return label;
    }

    void drag(platform::View* view, QPointF from, QPointF to) {
        QTest::mousePress(view, Qt::LeftButton, {}, from.toPoint());
        // The release is preceded by eight moves, and the last move lands exactly on `to`. The
        // view sees a gradual drag, not a jump.
        const int steps = 8;
        for (int step = 1; step <= steps; ++step)
            QTest::mouseMove(view, (from + (to - from) * step / steps).toPoint());
        QTest::mouseRelease(view, Qt::LeftButton, {}, to.toPoint());
    }

    // Drags the selection's corner handle, taken by its middle, by `by`.
    void dragHandle(ScanCameraCropView* clip, QPointF by) {
        // The drag starts at the handle's centre, so the press lands on the handle and not on the
        // selection body.
        const QPointF grip = clip->zoomRect().toQt().center();
        drag(clip, grip, grip + by);
    }

    QTemporaryDir folder;
    QStringList catalogue;
};

TEST_F(ScanWorkflowTest, WithCropOnTheSelectedAreaEndsInTheAdditivesItPrints) {
    const labels::LabelFixture label = writeLabel(72, 0, true);
    StandardErrorCapture log;
    {
        // The app lives in this block, so its screens are destroyed before the log is read below.
        ScanApplication app({"--camera", folder.path()});
        ScanCameraViewController* camera = app.openCamera();
        ASSERT_NE(camera, nullptr);
        app.screenshot("scan-camera-label");
        auto* crop = app.scanToCrop();
        ASSERT_NE(crop, nullptr);
        ScanCameraCropView* clip = crop->clipView();
        const double r = clip->scaleRatio();
        // The 2592-pixel-wide photo is shown 300 points wide, so r is about 8.64 photo pixels per
        // point.
        EXPECT_NEAR(r, 2592.0 / 300, 1e-4);

        const Rect start = clip->getCropRect();
        // The first selection is inset 20 points on each side. With r ≈ 8.64 that is x ≈ 172.8 and
        // width ≈ 2592 − 345.6 = 2246.4 pixels.
        EXPECT_NEAR(start.x(), 20 * r, 0.01);
        EXPECT_NEAR(start.y(), 20 * r, 0.01);
        EXPECT_NEAR(start.width(), 2592 - 40 * r, 0.05);
        EXPECT_NEAR(start.height(), 1936 - 40 * r, 0.05);

        // A double tap selects the whole photo.
        QTest::mouseDClick(clip, Qt::LeftButton, {}, QPoint(160, 150));
        // The release after the double click ends the gesture, so the crop view is not left
        // holding a pressed button.
        QTest::mouseRelease(clip, Qt::LeftButton, {}, QPoint(160, 150));
        const Rect whole = clip->getCropRect();
        EXPECT_NEAR(whole.width(), 2592, 0.05);
        EXPECT_NEAR(whole.height(), 1936, 0.05);

        // Then the corner and a drag bring the frame round the list, a few points out at the
        // sides; the list's area already leaves room above and below.
        const QRect print = label.area;
        const Rect photo = clip->photoRect();
        // The frame is at least 52 points tall, even when the printed list is shorter than that.
        const float height = std::max(52.0, print.height() / r);
        // The target sits 4 points left of the print and 8 points wider, so it overhangs the print
        // by 4 points on each side. It is centred vertically on the print.
        const Rect target(photo.x() + print.x() / r - 4,
                          photo.y() + print.center().y() / r - height / 2, print.width() / r + 8,
                          height);
        // After the double tap the selection fills the photo. Moving the corner back by the size
        // difference shrinks it to the target size, and the second drag then moves it onto the
        // target's origin.
        dragHandle(clip,
                   -QPointF(photo.width() - target.width(), photo.height() - target.height()));
        EXPECT_NEAR(clip->clippingRect().width(), target.width(), 1.0);
        EXPECT_NEAR(clip->clippingRect().height(), target.height(), 1.0);
        const QPointF inside(photo.x() + 10, photo.y() + 10);
        // The press starts 10 points inside the photo, so it grabs the selection body and not the
        // corner handle.
        drag(clip, inside, inside + QPointF(target.x() - photo.x(), target.y() - photo.y()));
        EXPECT_NEAR(clip->clippingRect().x(), target.x(), 1.0);
        EXPECT_NEAR(clip->clippingRect().y(), target.y(), 1.0);
        const Rect read = clip->getCropRect();
        // Translated into photo pixels, the selection must still cover every printed column.
        EXPECT_LE(read.x(), print.x());
        EXPECT_GE(read.x() + read.width(), print.x() + print.width());
        app.screenshot("scan-crop");

        testsupport::tap(crop->doneButton());
        testsupport::settle();
        auto* process = app.topAs<ScanProcessViewController>();
        ASSERT_NE(process, nullptr);
        // Right after Done the screen still shows Processing; the results arrive only once the app
        // is allowed to run.
        EXPECT_EQ(process->title(), "Processing");
        app.screenshot("scan-processing");

        app.wait(0);
        EXPECT_EQ(process->title(), "Results");
        EXPECT_EQ(listedNumbers(process), printedAdditives(label));
        expectRowsShowTheirAdditives(process);
        EXPECT_TRUE(process->footerMessageView()->isVisible());
        app.screenshot("scan-results");

        // A row opens its additive; back again, the row is no longer selected.
        QTest::mouseClick(process->tableView()->cellForRowAtIndexPath({0, 0}), Qt::LeftButton);
        app.wait(0);
        auto* detail = app.topAs<IngredientViewController>();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->ingredientId(), process->tableData().front().id());
        app.screenshot("scan-result-detail");
        platform::BarButton* back = app.scanStack()->navigationBar()->backButton();
        // The back button is clicked at its own centre, the way a user would press it.
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        app.wait(0);
        EXPECT_EQ(app.top(), process);
        EXPECT_FALSE(process->tableView()->indexPathForSelectedRow());

        // New Scan goes back to the root, which opens a new camera half a second later.
        testsupport::tap(process->footerMessageView()->findChild<platform::Button*>());
        app.wait(0);
        EXPECT_NE(app.topAs<ScanCameraReadyController>(), nullptr);
        EXPECT_EQ(app.scanStack()->viewControllers().size(), 1u);
        // Waiting 0.49 s and then 0.01 s brackets the half-second delay before the new camera
        // opens.
        app.wait(0.49);
        EXPECT_NE(app.topAs<ScanCameraReadyController>(), nullptr);
        app.wait(0.01);
        EXPECT_NE(app.topAs<ScanCameraViewController>(), nullptr);
    }
    // The dealloc messages appear only after the app's scope has closed, which is why the log is
    // finished here.
    const QString written = log.finish();
    EXPECT_TRUE(written.contains("Camera dealloc"));
    EXPECT_TRUE(written.contains("Crop dealloc"));
    EXPECT_TRUE(written.contains("Process dealloc"));
}

// A photo file is not a sensor: stored under any of the eight EXIF orientations, a label
// reaches the crop screen as it is meant to be seen and reads as printed.
TEST_F(ScanWorkflowTest, ALabelStoredUnderEachOrientationTagIsShownAndReadUpright) {
    QString error;
    labels::LabelSetOptions options;
    options.wholePack = false;
    const labels::LabelFixture label =
        labels::LabelFixtureSet::make(catalogue, options, 72, 1, labels::Level::Clean, &error);
    ASSERT_FALSE(label.picture.isNull()) << error.toStdString();
    // The print's position in the unrotated picture is the reference that every stored orientation
    // must reproduce on screen.
    const QRect print = printedArea(label.picture);
    // The whole-photo selection leaves out the last 100 columns; the print lies before them.
    ASSERT_LT(print.right(), label.picture.width() - 100);

    for (int tag = 1; tag <= 8; ++tag) {
        SCOPED_TRACE("EXIF orientation " + std::to_string(tag));
        const QString path = QDir(folder.path()).filePath(QStringLiteral("label-%1.jpg").arg(tag));
        ASSERT_TRUE(
            testsupport::writeFile(path, testsupport::jpegUnderOrientation(label.picture, tag)));
        ScanApplication app({"--camera", path});
        app.openCamera();
        auto* crop = app.scanToCrop();
        ASSERT_NE(crop, nullptr);
        const QImage shown = crop->rawImage().pixels();
        EXPECT_EQ(shown.size(), label.picture.size());
        const QRect seen = printedArea(shown);
        // An 8-pixel tolerance absorbs the two-pixel sampling step in printedArea, plus any
        // compression blur at the print's edges.
        EXPECT_LE((seen.topLeft() - print.topLeft()).manhattanLength(), 8);
        EXPECT_LE((seen.bottomRight() - print.bottomRight()).manhattanLength(), 8);

        ScanCameraCropView* clip = crop->clipView();
        // A double tap selects the whole photo before Done, so every orientation is read from the
        // same selection.
        QTest::mouseDClick(clip, Qt::LeftButton, {}, QPoint(160, 150));
        QTest::mouseRelease(clip, Qt::LeftButton, {}, QPoint(160, 150));
        testsupport::tap(crop->doneButton());
        app.wait(0);
        auto* process = app.topAs<ScanProcessViewController>();
        ASSERT_NE(process, nullptr);
        EXPECT_EQ(listedNumbers(process), printedAdditives(label));
        if (tag == 6)
            app.screenshot("scan-results-phone-photo");
    }
}

TEST_F(ScanWorkflowTest, WithCropOffTheWholePhotoGoesStraightToProcessing) {
    // The label is rendered alone, filling the photo, at a 56-pixel text size.
    const labels::LabelFixture label = writeLabel(56, 3, false);
    ScanApplication app({"--camera", folder.path()});
    // Crop is turned off after the app starts but before the camera opens, so the scan skips the
    // crop screen.
    SettingsController::setCropAfterScan(false);
    app.openCamera();
    app.tapScan();
    // The processing screen is expected within half a second of the scan tap.
    app.wait(0.5);
    auto* process = app.topAs<ScanProcessViewController>();
    ASSERT_NE(process, nullptr);
    // With no crop screen pushed, the stack holds three controllers.
    EXPECT_EQ(app.scanStack()->viewControllers().size(), 3u);
    app.wait(0);
    EXPECT_EQ(process->title(), "Results");
    EXPECT_EQ(listedNumbers(process), printedAdditives(label));
}

TEST_F(ScanWorkflowTest, APictureOfNothingGivesTheNoResultsView) {
    // A single-colour photo has nothing darker than the paper, so there is nothing to read.
    QImage paper(1296, 968, QImage::Format_RGB32);
    paper.fill(QColor(236, 232, 222));
    ASSERT_TRUE(paper.save(QDir(folder.path()).filePath("paper.png")));
    ScanApplication app({"--camera", folder.path()});
    auto* process = app.scanWholePhoto();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->title(), "Results");
    EXPECT_EQ(process->tableView()->numberOfRows(), 0);
    EXPECT_TRUE(process->noResultsMessageView()->isVisible());
    EXPECT_FALSE(process->footerMessageView()->isVisible());
    EXPECT_FALSE(process->processingMessageView()->isVisible());
    app.screenshot("scan-no-results");
}

TEST_F(ScanWorkflowTest, ATinyPhotoKeepsASelectionInsideItAndFindsNothing) {
    // The photo is only 3 pixels wide, far narrower than the selection's starting size.
    QImage tiny(3, 40, QImage::Format_RGB32);
    tiny.fill(Qt::white);
    ASSERT_TRUE(tiny.save(QDir(folder.path()).filePath("tiny.png")));
    ScanApplication app({"--camera", folder.path()});
    app.openCamera();
    auto* crop = app.scanToCrop();
    ASSERT_NE(crop, nullptr);
    ScanCameraCropView* clip = crop->clipView();
    // The corner dragged out and back: the selection keeps to the thin photo.
    dragHandle(clip, QPointF(-60, -200));
    const Rect selection = clip->clippingRect();
    EXPECT_TRUE(ScanCropGeometry::doesRectContainRect(selection, clip->photoRect()));
    EXPECT_GT(selection.width(), 0);
    EXPECT_GT(selection.height(), 0);
    const Rect read = clip->getCropRect();
    EXPECT_GE(read.x(), 0);
    // The 0.0001 margin allows for float rounding when the selection is converted back to photo
    // pixels.
    EXPECT_LE(read.x() + read.width(), 3.0001f);

    testsupport::tap(crop->doneButton());
    app.wait(0);
    auto* process = app.topAs<ScanProcessViewController>();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->title(), "Results");
    EXPECT_TRUE(process->noResultsMessageView()->isVisible());
}

TEST_F(ScanWorkflowTest, OnlyTheSelectedAreaIsRead) {
    // Two lists side by side; the selection is narrowed to the left one.
    QImage photo(2592, 1936, QImage::Format_RGB32);
    photo.fill(Qt::white);
    {
        QPainter painter(&photo);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(72);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The left list spans x 300 to 1150, and the right one starts at 1550.
        painter.drawText(QRect(300, 800, 850, 300), Qt::TextWordWrap, "Colour: E100, E330.");
        painter.drawText(QRect(1550, 800, 850, 300), Qt::TextWordWrap, "Flavour: E621, E412.");
    }
    ASSERT_TRUE(photo.save(QDir(folder.path()).filePath("two-lists.png")));
    ScanApplication app({"--camera", folder.path()});
    app.openCamera();
    auto* crop = app.scanToCrop();
    ASSERT_NE(crop, nullptr);
    ScanCameraCropView* clip = crop->clipView();
    // With r ≈ 8.64, moving the corner 120 points left pulls the right edge in by about 1037
    // pixels. From about 2419 this gives about 1382, which is past the left list and short of the
    // right one.
    dragHandle(clip, QPointF(-120, 0));
    const Rect read = clip->getCropRect();
    ASSERT_GT(read.x(), 0);
    ASSERT_LT(read.x(), 300);
    ASSERT_GT(read.x() + read.width(), 1150);
    ASSERT_LT(read.x() + read.width(), 1550);

    testsupport::tap(crop->doneButton());
    app.wait(0);
    auto* process = app.topAs<ScanProcessViewController>();
    ASSERT_NE(process, nullptr);
    // Only the additives in the left list, in their printed order, must be listed.
    EXPECT_EQ(listedNumbers(process), QStringList({"100", "330"}));
}

} // namespace
