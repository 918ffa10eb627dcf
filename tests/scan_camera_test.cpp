/*
 * Drives the whole app through testsupport::ScanApplication, whose command-line arguments choose
 * the camera source: "--camera" with one photo or a folder of them, "--no-camera", or nothing for
 * a file chooser. The tests follow the scan tab from the ready screen to the camera screen half a
 * second later, with its image picker and overlay. They then check Scan, Cancel, the reasons shown
 * for unreadable files, the scan tip, and the push to the crop screen. Before each test the
 * fixture saves a 1600 x 1200 numbered photo in a temporary folder, which QTemporaryDir removes
 * when the fixture is destroyed.
 */
#include "ScanCameraNotAvailableController.h"
#include "ScanCameraOverlayView.h"
#include "ScanCameraReadyController.h"
#include "ScanCameraViewController.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "SettingsController.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"

#include "Platform/Button.h"
#include "Platform/CameraPreviewView.h"
#include "Platform/ImagePickerController.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/TabBarController.h"
#include "Platform/Window.h"
#include "QuorlinAppDelegate.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using testsupport::ScanApplication;

namespace {

class ScanCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saving must succeed, or every test using photoPath would fail for the wrong reason.
        photoPath = QDir(folder.path()).filePath("label.png");
        ASSERT_TRUE(testsupport::numberedPhoto({1600, 1200}).save(photoPath));
    }

    QTemporaryDir folder;
    QString photoPath;
};

TEST_F(ScanCameraTest, TheCameraOpensHalfASecondAfterTheScanTabAppearsUnderItsOverlay) {
    ScanApplication app({"--camera", photoPath});
    ASSERT_NE(app.topAs<ScanCameraReadyController>(), nullptr);
    EXPECT_EQ(app.scanStack()->navigationBar()->title(), "Scan");
    app.screenshot("scan-opening");
    // At 0.49 seconds the ready screen is still on top; the next 0.01 crosses the half second.
    app.wait(0.49);
    EXPECT_NE(app.topAs<ScanCameraReadyController>(), nullptr);
    app.wait(0.01);

    auto* camera = app.topAs<ScanCameraViewController>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->title(), "Scan");
    EXPECT_FALSE(app.scanStack()->navigationBar()->isBackButtonShown());
    platform::ImagePickerController* picker = camera->imagePicker();
    ASSERT_NE(picker, nullptr);
    // The picker is presented modally by the camera screen and reports back to it as its delegate.
    EXPECT_EQ(camera->modalViewController(), picker);
    EXPECT_EQ(picker->delegate(), camera);
    EXPECT_EQ(picker->sourceType(), platform::ImagePickerControllerSourceType::Camera);
    // The picker's own controls and bars are hidden, so that only the overlay's buttons show over
    // the preview.
    EXPECT_FALSE(picker->showsCameraControls());
    EXPECT_TRUE(picker->isToolbarHidden());
    EXPECT_TRUE(picker->isNavigationBarHidden());
    EXPECT_TRUE(camera->wantsFullScreenLayout());
    EXPECT_TRUE(picker->view()->isVisible());
    // The picker's view fills the whole 320 x 480 window, under the status and tab bars as well.
    EXPECT_EQ(picker->view()->frame(), platform::Rect(0, 0, 320, 480));
    EXPECT_EQ(picker->cameraOverlayView(), camera->overlay());
    // The preview shows the photo the camera will take.
    EXPECT_TRUE(picker->preview()->message().isEmpty());
    EXPECT_TRUE(picker->failureReason().isEmpty());
    app.screenshot("scan-camera");
}

TEST_F(ScanCameraTest, TheCameraOpensEvenWhenTheTabWasLeftInTheMeantime) {
    ScanApplication app({"--camera", photoPath});
    // Index 0 takes the user to another tab before the half-second delay ends.
    app.delegate()->tabBarController()->setSelectedIndex(0);
    app.wait(0.5);
    auto* camera = app.topAs<ScanCameraViewController>();
    ASSERT_NE(camera, nullptr);
    // It does not open over the tab the user went to; back on the scan tab, the camera
    // screen offers to open it.
    EXPECT_EQ(camera->modalViewController(), nullptr);
    // Index 2 is the scan tab; wait(0) lets the pending appearance work run.
    app.delegate()->tabBarController()->setSelectedIndex(2);
    app.wait(0);
    EXPECT_TRUE(camera->messageView()->isVisible());
}

TEST_F(ScanCameraTest, TheOverlayLaysItsHintPictureAndTurnedButtonsOutFromItsFrame) {
    ScanApplication app({"--camera", photoPath});
    ScanCameraOverlayView* overlay = app.openCamera()->overlay();
    ASSERT_NE(overlay, nullptr);
    // The overlay covers the whole screen and is transparent, so the camera preview shows through
    // it.
    EXPECT_EQ(overlay->frame(), platform::Rect(0, 0, 320, 480));
    EXPECT_EQ(overlay->backgroundColor().alpha(), 0);
    EXPECT_FALSE(overlay->isOpaque());

    const QList<platform::View*> subviews =
        overlay->findChildren<platform::View*>(Qt::FindDirectChildrenOnly);
    // Exactly four direct children; nested views are not counted.
    ASSERT_EQ(subviews.size(), 4);
    // In the order added, each later one above: hint, picture, Scan, Cancel on top.
    auto* hint = qobject_cast<platform::Label*>(subviews[0]);
    auto* picture = qobject_cast<platform::ImageView*>(subviews[1]);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(subviews[2], overlay->scanButton());
    EXPECT_EQ(subviews[3], overlay->cancelButton());
    // children() keeps the order in which the views were added, which is also their stacking
    // order.
    const QObjectList order = overlay->children();
    EXPECT_LT(order.indexOf(hint), order.indexOf(picture));
    EXPECT_LT(order.indexOf(overlay->scanButton()), order.indexOf(overlay->cancelButton()));

    EXPECT_EQ(hint->text(), "Text Facing This Direction");
    EXPECT_EQ(hint->textColor(), QColor(207, 3, 119));
    EXPECT_EQ(hint->shadowColor(), QColor(Qt::black));
    EXPECT_EQ(hint->shadowOffset(), platform::Size(1, 1));
    EXPECT_EQ(hint->textAlignment(), platform::TextAlignment::Center);
    EXPECT_EQ(hint->font().pixelSize(), 14);
    EXPECT_EQ(hint->backgroundColor().alpha(), 0);
    EXPECT_EQ(picture->imageName(), "CameraOverlay.png");
    EXPECT_FALSE(picture->image().isNull());
    EXPECT_EQ(overlay->scanButton()->titleForState(platform::ControlState::Normal), "Scan");
    EXPECT_EQ(overlay->cancelButton()->titleForState(platform::ControlState::Normal), "Cancel");
    EXPECT_EQ(overlay->scanButton()->buttonType(), platform::ButtonType::RoundedRect);

    const struct {
        platform::View* view;
        platform::Rect frame;
    } frames[] = {{hint, {0, 0, 25, 480}},
                  {picture, {0, 0, 320, 480}},
                  {overlay->scanButton(), {130, 395, 60, 60}},
                  {overlay->cancelButton(), {260, 395, 30, 60}}};
    for (const auto& f : frames) {
        EXPECT_EQ(f.view->frame(), f.frame) << f.view->metaObject()->className();
        // Every view except the picture is rotated by 1.57 radians, close to a quarter turn.
        if (f.view != picture) {
            EXPECT_EQ(f.view->transform(), platform::AffineTransform::makeRotation(1.57f));
        }
    }
}

TEST_F(ScanCameraTest, ScanTakesOnePhotoAndTheCropScreenGetsItHalfASecondLater) {
    ScanApplication app({"--camera", photoPath});
    ScanCameraViewController* camera = app.openCamera();
    platform::Button* scan = camera->overlay()->scanButton();
    testsupport::tap(scan);
    // The first tap disables Scan at once, before any photo is taken.
    EXPECT_FALSE(scan->isEnabled());
    // A second tap on the disabled button asks for nothing more.
    testsupport::tap(scan);
    testsupport::settle();

    // Once the photo is taken, the picker and the overlay are released and the modal is dismissed.
    EXPECT_EQ(camera->imagePicker(), nullptr);
    EXPECT_EQ(camera->overlay(), nullptr);
    EXPECT_EQ(camera->modalViewController(), nullptr);
    // Until the crop screen arrives, the please-wait view replaces the message view.
    EXPECT_TRUE(camera->pleaseWaitMessageView()->isVisible());
    EXPECT_FALSE(camera->messageView()->isVisible());
    app.screenshot("scan-please-wait");
    // The same half-second boundary as the camera's opening: at 0.49 seconds the camera screen is
    // still on top.
    app.wait(0.49);
    EXPECT_EQ(app.top(), camera);

    app.wait(0.01);
    auto* crop = app.topAs<ScanCropViewController>();
    ASSERT_NE(crop, nullptr);
    // The crop screen is pushed above the camera screen, making three controllers on the scan
    // stack.
    EXPECT_EQ(app.scanStack()->viewControllers().size(), 3u);
    EXPECT_EQ(crop->nibName(), "ScanCameraCropView");
    EXPECT_FALSE(crop->hidesBottomBarWhenPushed());
    // The photo arrives as stored, with no orientation tag left.
    EXPECT_EQ(crop->rawImage().pixels().size(), QSize(1600, 1200));
    EXPECT_EQ(crop->rawImage().orientation(), platform::Image::Orientation::Up);
    // Once covered by the crop screen, the camera screen's view is no longer in a window.
    EXPECT_FALSE(camera->view()->window());
    // One photo only: nothing more came after it.
    app.wait(2.0);
    EXPECT_EQ(app.top(), crop);
}

TEST_F(ScanCameraTest, CancelClosesTheCameraAndLeavesTheCameraScreenAsItWas) {
    ScanApplication app({"--camera", photoPath});
    ScanCameraViewController* camera = app.openCamera();
    testsupport::tap(camera->overlay()->cancelButton());
    testsupport::settle();
    EXPECT_EQ(camera->imagePicker(), nullptr);
    EXPECT_EQ(camera->modalViewController(), nullptr);
    // Cancel brings back the message view, not the please-wait view.
    EXPECT_TRUE(camera->messageView()->isVisible());
    EXPECT_FALSE(camera->pleaseWaitMessageView()->isVisible());
    // Two seconds with no push shows that no delayed crop screen follows a cancel.
    app.wait(2.0);
    EXPECT_EQ(app.top(), camera);
    app.screenshot("scan-camera-closed");

    // The message view's button opens the camera again.
    testsupport::tap(camera->messageView()->findChild<platform::Button*>("openCameraButton"));
    testsupport::settle();
    ASSERT_NE(camera->imagePicker(), nullptr);
    EXPECT_TRUE(camera->imagePicker()->view()->isVisible());
}

TEST_F(ScanCameraTest, AnUnreadablePictureSaysWhyAndTakesNothing) {
    const QString notAPicture = QDir(folder.path()).filePath("notes.jpg");
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text under a .jpg name, so the extension alone cannot make it readable.
    file.write("ingredients: sugar, E330");
    file.close();

    ScanApplication app({"--camera", notAPicture});
    ScanCameraViewController* camera = app.openCamera();
    platform::ImagePickerController* picker = camera->imagePicker();
    // The picker knows the failure as soon as the camera opens, and the preview shows the same
    // text.
    EXPECT_TRUE(picker->failureReason().contains("could not be read as a picture"));
    EXPECT_EQ(picker->preview()->message(), picker->failureReason());
    app.screenshot("scan-camera-unreadable");
    const QString reason = picker->failureReason();

    // Scan on an unreadable photo takes nothing; the camera screen shows the reason in its message
    // label, and no crop screen follows.
    app.tapScan();
    EXPECT_EQ(camera->imagePicker(), nullptr);
    EXPECT_TRUE(camera->messageView()->isVisible());
    EXPECT_FALSE(camera->pleaseWaitMessageView()->isVisible());
    auto* message = camera->messageView()->findChild<platform::Label*>("messageLabel");
    EXPECT_EQ(message->text(), reason);
    app.wait(1.0);
    EXPECT_EQ(app.top(), camera);
}

TEST_F(ScanCameraTest, AFolderSaysOnceWhyAPhotoCannotBeReadAndMovesOnToTheNext) {
    QTemporaryDir photos;
    // The test expects a-notes.jpg to be taken from the folder first and b-label.png next.
    QFile notes(QDir(photos.path()).filePath("a-notes.jpg"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("ingredients: sugar, E330");
    notes.close();
    ASSERT_TRUE(testsupport::numberedPhoto({1600, 1200}).save(photos.filePath("b-label.png")));

    ScanApplication app({"--camera", photos.path()});
    ScanCameraViewController* camera = app.openCamera();
    platform::ImagePickerController* picker = camera->imagePicker();
    const QString reason = picker->failureReason();
    // The reason names the file, so the user can tell which photo of the folder failed.
    EXPECT_TRUE(reason.contains("a-notes.jpg")) << reason.toStdString();
    EXPECT_TRUE(reason.contains("could not be read as a picture")) << reason.toStdString();
    EXPECT_EQ(picker->preview()->message(), reason);
    app.tapScan();
    auto* message = camera->messageView()->findChild<platform::Label*>("messageLabel");
    EXPECT_EQ(message->text(), reason);

    // The camera opened again has the folder's next photo to take.
    testsupport::tap(camera->messageView()->findChild<platform::Button*>("openCameraButton"));
    testsupport::settle();
    ASSERT_NE(camera->imagePicker(), nullptr);
    // The reopened camera is on b-label.png, which reads without a reason.
    EXPECT_TRUE(camera->imagePicker()->failureReason().isEmpty());
    EXPECT_TRUE(camera->imagePicker()->preview()->message().isEmpty());
    auto* crop = app.scanToCrop();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->rawImage().pixels().size(), QSize(1600, 1200));
}

TEST_F(ScanCameraTest, WithoutACameraTheNoCameraScreenShowsAtOnceWithoutBars) {
    // With no camera the no-camera screen shows at once, without the half-second delay.
    ScanApplication app({"--no-camera"});
    auto* noCamera = app.topAs<ScanCameraNotAvailableController>();
    ASSERT_NE(noCamera, nullptr);
    EXPECT_FALSE(noCamera->hidesBottomBarWhenPushed());
    EXPECT_TRUE(noCamera->navigationItem()->hidesBackButton());
    // The scan stack's navigation bar is hidden on this screen.
    EXPECT_TRUE(app.scanStack()->isNavigationBarHidden());
    EXPECT_TRUE(noCamera->view()->isVisible());
    // A second later it is still on top, so no camera screen follows it.
    app.wait(1.0);
    EXPECT_EQ(app.top(), noCamera);
    app.screenshot("scan-no-camera");
}

TEST_F(ScanCameraTest, TheScanTipComesWithEveryCameraWhileTipsAreOn) {
    {
        // The second argument turns the tips setting on or off for the started app.
        ScanApplication app({"--camera", photoPath}, true);
        app.openCamera();
        platform::AlertView* tip = app.delegate()->window()->visibleAlert();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->title(), "Scan");
        EXPECT_EQ(tip->message(), "Point the camera at the ingredients list of a product to "
                                  "check its halal status");
        app.screenshot("scan-camera-tip");
    }
    ScanApplication app({"--camera", photoPath}, false);
    app.openCamera();
    EXPECT_EQ(app.delegate()->window()->visibleAlert(), nullptr);
}

TEST_F(ScanCameraTest, WithNoPhotoNamedTheCameraOpensOnAPhotoChooser) {
    // With no arguments the picker has no photo and opens a file chooser.
    ScanApplication app({});
    ScanCameraViewController* camera = app.openCamera();
    platform::ImagePickerController* picker = camera->imagePicker();
    testsupport::settle();
    QFileDialog* chooser = picker->photoChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    // As the user does: type the photo's path and confirm.
    auto* fileName = chooser->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(fileName, nullptr);
    fileName->setText(photoPath);
    // QFileDialog declares accept as protected; calling it through QDialog, where it is public,
    // still runs the file dialog's override by virtual dispatch.
    static_cast<QDialog*>(chooser)->accept();
    testsupport::settle();
    // After the choice the picker holds the typed photo, with no failure to show.
    EXPECT_TRUE(picker->failureReason().isEmpty());
    EXPECT_TRUE(picker->preview()->message().isEmpty());

    auto* crop = app.scanToCrop();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->rawImage().pixels().size(), QSize(1600, 1200));
}

TEST_F(ScanCameraTest, ClosingThePhotoChooserIsTheCamerasCancel) {
    ScanApplication app({});
    ScanCameraViewController* camera = app.openCamera();
    testsupport::settle();
    ASSERT_NE(camera->imagePicker()->photoChooser(), nullptr);
    // Rejecting the chooser does what Cancel does: the picker is released and the message view
    // returns.
    static_cast<QDialog*>(camera->imagePicker()->photoChooser())->reject();
    testsupport::settle();
    EXPECT_EQ(camera->imagePicker(), nullptr);
    EXPECT_TRUE(camera->messageView()->isVisible());
}

} // namespace
