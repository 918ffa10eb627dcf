/*
 * Tests the crop screen alone. Each test pushes a ScanCropViewController onto a navigation
 * controller of its own in a platform::Window, with tips off unless a test turns them on. The
 * photo, a 1600 x 1200 numbered one, is handed over before the screen's view loads. The tests
 * check the title, the tip and where Done sits for several view heights. They check the drags,
 * resizes and double taps, that the pixels shown match the crop rectangle, which double clicks
 * made through the window system select everything, and that Done pushes the processing screen
 * without starting recognition.
 */
#include "ScanCameraCropView.h"
#include "ScanCropViewController.h"
#include "ScanProcessViewController.h"
#include "SettingsController.h"
#include "support/ScanTestSupport.h"
#include "support/TestSupport.h"
#include "support/WindowMouse.h"

#include "Platform/AlertView.h"
#include "Platform/Button.h"
#include "Platform/InterfaceLoader.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/Window.h"

#include <QFile>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using platform::Point;
using platform::Rect;

namespace {

const QSize PhotoSize(1600, 1200);

// The crop screen pushed onto a stack of its own and handed a numbered photo, as the
// camera screen does it.
class ScanCropScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tips off by default, so no alert covers the screen unless a test asks for one.
        SettingsController::setTipsOn(false);
        navigation =
            new platform::NavigationController(std::make_unique<platform::ViewController>());
        window.addSubview(navigation->view());
        window.makeKeyAndVisible();
        testsupport::settle();
    }
    void TearDown() override {
        // The navigation controller is created with new and deleted here; settle lets any work it
        // leaves queued finish before the next test.
        delete navigation;
        testsupport::settle();
    }

    // Every call pushes one more crop screen onto the same stack, without animation.
    ScanCropViewController* arrive(const QString& nibName = "ScanCameraCropView") {
        auto screen = std::make_unique<ScanCropViewController>(nibName);
        screen->setHidesBottomBarWhenPushed(false);
        ScanCropViewController* crop = screen.get();
        navigation->pushViewController(std::move(screen), false);
        // Pushing does not load the view, so initWithImage runs before the view exists.
        EXPECT_FALSE(crop->isViewLoaded());
        crop->initWithImage(platform::Image(testsupport::numberedPhoto(PhotoSize)));
        testsupport::settle();
        return crop;
    }

    // A finger on the crop view: down, through the points, up.
    void drag(platform::View* view, std::initializer_list<QPoint> path) {
        auto point = path.begin();
        QTest::mousePress(view, Qt::LeftButton, {}, *point);
        for (++point; point != path.end(); ++point)
            QTest::mouseMove(view, *point);
        QTest::mouseRelease(view, Qt::LeftButton, {}, *(path.end() - 1));
    }
    void doubleTap(platform::View* view, QPoint at) {
        QTest::mouseDClick(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    }

    platform::Window window;
    platform::NavigationController* navigation = nullptr;
};

TEST_F(ScanCropScreenTest, ThePhotoArrivesBeforeTheViewIsBuiltWithTitleTipAndDone) {
    SettingsController::setTipsOn(true);
    ScanCropViewController* crop = arrive();
    ASSERT_TRUE(crop->isViewLoaded());
    EXPECT_EQ(crop->title(), "Select Area");
    EXPECT_TRUE(crop->navigationItem()->hidesBackButton());
    EXPECT_EQ(crop->view()->backgroundColor().alpha(), 0);

    platform::AlertView* tip = window.visibleAlert();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->title(), "Select Area");
    EXPECT_EQ(tip->message(),
              "Drag and resize to select the area of the photo you wish to scan for E-numbers "
              "for. Select a small area to scan to get fast accurate results.");
    EXPECT_EQ(window.waitingAlertCount(), 0);

    ScanCameraCropView* clip = crop->clipView();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->superview(), crop->view());
    EXPECT_EQ(clip->frame(), Rect(0, 0, 320, 400));
    EXPECT_EQ(clip->rawImage().pixels().size(), PhotoSize);
    platform::Button* done = crop->doneButton();
    EXPECT_EQ(done->titleForState(platform::ControlState::Normal), "Done");
    EXPECT_EQ(done->buttonType(), platform::ButtonType::RoundedRect);
    // Added after the crop view, so it lies on top of it.
    const QObjectList order = crop->view()->children();
    EXPECT_LT(order.indexOf(clip), order.indexOf(done));
}

TEST_F(ScanCropScreenTest, DoneSitsOneHundredAndSixtyPointsAboveTheBottomOfTheFilesView) {
    QTemporaryDir folder;
    platform::InterfaceLoader::addSearchDirectory(folder.path());
    const struct {
        int height;
        Rect done;
    } cases[] = {{460, {85, 300, 150, 50}}, {416, {85, 256, 150, 50}}, {367, {85, 207, 150, 50}}};
    for (const auto& c : cases) {
        const QString name = QStringLiteral("CropView%1").arg(c.height);
        QFile file(folder.filePath(name + ".ui"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A minimal .ui file whose root View has the case's height; the search directory added
        // above lets arrive load it by name.
        file.write(QStringLiteral("<ui version=\"4.0\"><widget class=\"View\" name=\"view\">"
                                  "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>320"
                                  "</width><height>%1</height></rect></property></widget></ui>")
                       .arg(c.height)
                       .toUtf8());
        file.close();
        EXPECT_EQ(arrive(name)->doneButton()->frame(), c.done) << c.height;
    }
}

TEST_F(ScanCropScreenTest, DragResizeAndDoubleTapFollowTheFingerAndTheRectangleIsWhatIsShown) {
    ScanCropViewController* crop = arrive();
    ScanCameraCropView* clip = crop->clipView();
    const double r = 1600.0 / 300;
    ASSERT_EQ(clip->photoRect(), Rect(10, 32.5, 300, 225));
    ASSERT_EQ(clip->clippingRect(), Rect(30, 52.5, 260, 185));
    const Rect start = clip->getCropRect();
    EXPECT_NEAR(start.x(), 20 * r, 0.01);
    EXPECT_NEAR(start.width(), 260 * r, 0.01);

    // From inside the selection: it moves with the finger.
    drag(clip, {{100, 100}, {95, 100}, {90, 110}});
    EXPECT_EQ(clip->clippingRect(), Rect(20, 62.5, 260, 185));
    // From the handle: the corner follows, the origin stays.
    EXPECT_EQ(clip->zoomRect(), Rect(252, 219.5, 30, 30));
    // A drag of (-60, -20) on the handle leaves a size of 200 x 165; the handle follows to 20 +
    // 200 - 28 = 192 and 62.5 + 165 - 28 = 199.5.
    drag(clip, {{265, 232}, {245, 222}, {205, 212}});
    EXPECT_EQ(clip->clippingRect(), Rect(20, 62.5, 200, 165));
    EXPECT_EQ(clip->zoomRect(), Rect(192, 199.5, 30, 30));
    // From outside both: nothing until the finger comes into the selection.
    drag(clip, {{5, 5}, {25, 70}, {35, 80}});
    EXPECT_EQ(clip->clippingRect(), Rect(30, 72.5, 200, 165));
    // A single tap and a tap outside the photo change nothing.
    testsupport::tapAt(clip, {100, 100});
    // y 380 is below the photo's bottom edge at 257.5.
    doubleTap(clip, {160, 380});
    EXPECT_EQ(clip->clippingRect(), Rect(30, 72.5, 200, 165));

    // What is shown inside the frame is what the rectangle reads: columns and rows of the
    // photo, numbered by their colour.
    const QImage shown = clip->grab().toImage();
    const Rect selection = clip->clippingRect();
    const Rect read = clip->getCropRect();
    const int middleY = static_cast<int>(selection.y() + selection.height() / 2);
    const int middleX = static_cast<int>(selection.x() + selection.width() / 2);
    const struct {
        QPoint at;
        double expected;
        bool column;
    } samples[] = {
        {{static_cast<int>(selection.x()) + 4, middleY}, read.x() + 4.5 * r, true},
        {{static_cast<int>(selection.maxX()) - 5, middleY},
         read.x() + read.width() - 4.5 * r,
         true},
        {{middleX, static_cast<int>(selection.y()) + 4}, read.y() + 4.5 * r, false},
        {{middleX, static_cast<int>(selection.maxY()) - 5},
         read.y() + read.height() - 4.5 * r,
         false},
    };
    for (const auto& s : samples) {
        const QPointF photo = testsupport::photoPositionOfColour(shown.pixel(s.at), PhotoSize);
        EXPECT_NEAR(s.column ? photo.x() : photo.y(), s.expected, 8.0)
            << s.at.x() << ", " << s.at.y();
    }
    window.saveScreenshot(testsupport::outputDirectory() + "/scan-crop-numbered.png");

    // A double tap on the photo selects all of it: the whole photo is read.
    doubleTap(clip, {150, 100});
    EXPECT_EQ(clip->clippingRect(), clip->photoRect());
    // For the whole photo the handle lands at 10 + 300 - 28 = 282 and 32.5 + 225 - 28 = 229.5.
    EXPECT_EQ(clip->zoomRect(), Rect(282, 229.5, 30, 30));
    const Rect whole = clip->getCropRect();
    EXPECT_NEAR(whole.x(), 0, 0.01);
    EXPECT_NEAR(whole.y(), 0, 0.01);
    EXPECT_NEAR(whole.width(), 1600, 0.01);
    EXPECT_NEAR(whole.height(), 1200, 0.01);
}

// Only two short presses without movement, close together in place and time, are a double
// tap and select the whole photo; the mouse goes through the window system, so Qt makes its
// own double clicks of quick presses close together.
TEST_F(ScanCropScreenTest, OnlyTwoQuickStillPressesInOnePlaceSelectTheWholePhoto) {
    using Mouse = testsupport::WindowMouse;
    // The system's double-click interval; the cases wait 100 ms more than it to fall outside it.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const struct {
        const char* what;
        std::function<void(Mouse&, const QWidget*)> gesture;
        bool selectsAll;
    } cases[] = {
        {"a double click",
         [](Mouse& mouse, const QWidget* clip) {
             mouse.click(clip, {100, 100});
             mouse.wait(100);
             mouse.click(clip, {101, 101});
         },
         true},
        {"a drag, then quickly a press elsewhere",
         [](Mouse& mouse, const QWidget* clip) {
             mouse.press(clip, {100, 100});
             mouse.move(clip, {95, 100});
             mouse.move(clip, {90, 110});
             mouse.release(clip, {90, 110});
             mouse.wait(100);
             mouse.click(clip, {200, 200});
         },
         false},
        {"a drag, then quickly a press where it began",
         [](Mouse& mouse, const QWidget* clip) {
             mouse.press(clip, {100, 100});
             mouse.move(clip, {90, 110});
             mouse.release(clip, {90, 110});
             mouse.wait(100);
             mouse.click(clip, {100, 100});
         },
         false},
        {"a click, then quickly a click far from it",
         [](Mouse& mouse, const QWidget* clip) {
             mouse.click(clip, {100, 100});
             mouse.wait(100);
             mouse.click(clip, {200, 200});
         },
         false},
        {"a click, then another after the double-click interval",
         [interval](Mouse& mouse, const QWidget* clip) {
             mouse.click(clip, {100, 100});
             mouse.wait(interval + 100);
             mouse.click(clip, {100, 100});
         },
         false},
        {"a long press, then quickly a click",
         [interval](Mouse& mouse, const QWidget* clip) {
             mouse.press(clip, {100, 100});
             mouse.wait(interval + 100);
             mouse.release(clip, {100, 100});
             mouse.wait(100);
             mouse.click(clip, {100, 100});
         },
         false},
        {"a click, then quickly a drag",
         [](Mouse& mouse, const QWidget* clip) {
             mouse.click(clip, {100, 100});
             mouse.wait(100);
             mouse.press(clip, {100, 100});
             mouse.move(clip, {110, 110});
             mouse.release(clip, {110, 110});
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a crop screen of its own, starting from the first selection.
        ScanCameraCropView* clip = arrive()->clipView();
        {
            // Scoped so the mouse is gone before the result is checked.
            Mouse mouse(&window);
            c.gesture(mouse, clip);
        }
        EXPECT_EQ(clip->clippingRect() == clip->photoRect(), c.selectsAll)
            << clip->clippingRect().x() << ", " << clip->clippingRect().y();
    }
}

TEST_F(ScanCropScreenTest, DoneHandsThePhotoOnAndStaysBeneathTheProcessingScreen) {
    // The manual clock keeps the later call that starts recognition from running during the test.
    platform::RunLoop::useManualClock(true);
    ScanCropViewController* crop = arrive();
    testsupport::tap(crop->doneButton());
    testsupport::settle();
    // Three controllers: the root, the crop screen, and the processing screen on top.
    ASSERT_EQ(navigation->viewControllers().size(), 3u);
    auto* process = dynamic_cast<ScanProcessViewController*>(navigation->topViewController());
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->nibName(), "ScanProcessView");
    EXPECT_EQ(navigation->viewControllers()[1], crop);
    EXPECT_EQ(crop->view()->window(), nullptr);
    // Recognition has not started: it waits for a later turn of the run loop.
    EXPECT_TRUE(process->ingredients().isEmpty());
    EXPECT_EQ(process->title(), "Processing");
    // This fixture does not reset the run loop itself, so the test cancels the pending call and
    // returns to the real clock.
    platform::RunLoop::cancelAll();
    platform::RunLoop::useManualClock(false);
}

} // namespace
