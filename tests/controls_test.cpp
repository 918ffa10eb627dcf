/*
 * Drives the platform controls with Qt's synthetic mouse and key events and checks what the
 * controls report back. The checks cover the search bar's delegate calls, touch positions and tap
 * counts, the target actions of buttons and switches, how labels break text into lines, and where
 * a scroll view puts its subviews. Most tests build a Window, add views to it and call
 * makeKeyAndVisible before sending any event. Two small recorder classes, a search bar delegate
 * and a touch-logging view, write each call down as a string so a test can compare the whole
 * sequence in order with ElementsAre.
 */
#include "Platform/BarButton.h"
#include "Platform/Button.h"
#include "Platform/Font.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/NotificationCenter.h"
#include "Platform/ScrollView.h"
#include "Platform/SearchBar.h"
#include "Platform/Switch.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/Window.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Records what the search bar tells its delegate.
class SearchLog : public platform::SearchBarDelegate {
public:
    // Each change logs the whole text so far, so typing "e1" gives two entries: "text e", then
    // "text e1".
    void textDidChange(platform::SearchBar*, const QString& text) override {
        events.push_back("text " + text.toStdString());
    }
    // Every ask is logged, even a refused one, and the answer is read from allowBegin at the time
    // of the call.
    bool searchBarShouldBeginEditing(platform::SearchBar*) override {
        events.push_back("begin?");
        return allowBegin;
    }
    bool searchBarShouldEndEditing(platform::SearchBar*) override {
        events.push_back("end?");
        return true;
    }
    void searchBarSearchButtonClicked(platform::SearchBar*) override { events.push_back("search"); }
    void searchBarCancelButtonClicked(platform::SearchBar*) override { events.push_back("cancel"); }

    // A test changes this between calls to refuse or allow the next start of editing.
    bool allowBegin = true;
    std::vector<std::string> events;
};

// Editing asks the delegate first; no keyboard is drawn over the desktop window, so no
// keyboard notification is posted on the way.
TEST(SearchBar, EditingAsksTheDelegateAndPostsNoKeyboardNotification) {
    platform::Window window;
    auto* bar = new platform::SearchBar();
    window.addSubview(bar);
    window.makeKeyAndVisible();
    SearchLog log;
    bar->setDelegate(&log);
    QObject observer;
    int keyboardNotifications = 0;
    // One lambda under the one observer counts both keyboard notifications, and the total must
    // stay at zero.
    for (const QString& name :
         {platform::KeyboardDidShowNotification, platform::KeyboardDidHideNotification}) {
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, name, [&](const platform::Notification&) { ++keyboardNotifications; });
    }

    // The refused ask still logs "begin?", and the bar does not become first responder.
    log.allowBegin = false;
    EXPECT_FALSE(bar->becomeFirstResponder());
    EXPECT_FALSE(bar->isFirstResponder());

    log.allowBegin = true;
    EXPECT_TRUE(bar->becomeFirstResponder());
    // A second call while the bar is already first responder returns true without asking again,
    // which is why the log holds "begin?" only twice: once for the refusal and once for the
    // accepted call.
    EXPECT_TRUE(bar->becomeFirstResponder());
    QTest::keyClicks(bar->textField(), "e1");
    // Return in the field reaches the delegate as the search button, the "search" entry.
    QTest::keyClick(bar->textField(), Qt::Key_Return);
    // The cancel button is shown before it is clicked. The click logs "cancel" and keeps the typed
    // text, as the last check still reads "e1".
    bar->setShowsCancelButton(true, true);
    QTest::mouseClick(bar->cancelButton(), Qt::LeftButton);
    // Only resigning asks searchBarShouldEndEditing, so "end?" is the last entry.
    EXPECT_TRUE(bar->resignFirstResponder());

    EXPECT_THAT(log.events,
                ElementsAre("begin?", "begin?", "text e", "text e1", "search", "cancel", "end?"));
    EXPECT_EQ(keyboardNotifications, 0);
    EXPECT_EQ(bar->text(), "e1");
}

// A view that writes down the touches it is given.
class TouchPad : public platform::View {
public:
    // Entries in the order the touches arrive.
    std::vector<std::string> seen;

protected:
    void touchesMoved(const std::vector<platform::Touch>& touches,
                      const platform::Event& event) override {
        // Both points are read from the event's first touch, in this view's own coordinates.
        // "from" is where the touch was at the previous step, which is the press point for the
        // first move.
        const platform::Touch& touch = event.allTouches().front();
        const platform::Point from = touch.previousLocationInView(this);
        const platform::Point to = touch.locationInView(this);
        seen.push_back("moved " + std::to_string(touches.size()) + " " + point(from) + "->" +
                       point(to));
    }
    // Only the tap count of the first ended touch is logged.
    void touchesEnded(const std::vector<platform::Touch>& touches,
                      const platform::Event&) override {
        seen.push_back("ended taps " + std::to_string(touches.front().tapCount()));
    }

private:
    // Truncates to int so the log reads "100,100" rather than float digits.
    static std::string point(platform::Point p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
};

TEST(View, TouchesCarryThePreviousLocationAndTheTapCount) {
    platform::Window window;
    auto* pad = new TouchPad();
    // The frame origin (10,30) never shows in the log, because QTest positions are relative to the
    // pad and the touches are read in the pad's coordinates.
    pad->setFrame(platform::Rect(10, 30, 300, 400));
    window.addSubview(pad);
    window.makeKeyAndVisible();

    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(100, 100));
    // Each move logs the point before and after it: 100,100->80,120, then 80,120->70,110. A single
    // mouse gives a touch count of 1.
    QTest::mouseMove(pad, QPoint(80, 120));
    QTest::mouseMove(pad, QPoint(70, 110));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(70, 110));
    // The single click before this ends with a tap count of 1, and this double click with 2. The
    // release that follows adds no entry of its own, since the list must hold exactly four
    // entries.
    QTest::mouseDClick(pad, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(50, 50));

    EXPECT_THAT(pad->seen, ElementsAre("moved 1 100,100->80,120", "moved 1 80,120->70,110",
                                       "ended taps 1", "ended taps 2"));
}

TEST(Button, TurnedButtonKeepsItsSizeInsideTheBoxItsFrameGives) {
    platform::Window window;
    platform::Button* button = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    button->setTitle("Cancel", platform::ControlState::Normal);
    // 1.57 radians is close to a quarter turn. The frame set after the turn is the upright box
    // around the turned button, so the bounds come out with width and height swapped, 60 by 30,
    // within 0.1.
    button->setTransform(platform::AffineTransform::makeRotation(1.57f));
    button->setFrame(platform::Rect(260, 395, 30, 60));
    window.addSubview(button);
    window.makeKeyAndVisible();
    EXPECT_EQ(button->frame(), platform::Rect(260, 395, 30, 60));
    EXPECT_NEAR(button->bounds().width(), 60, 0.1);
    EXPECT_NEAR(button->bounds().height(), 30, 0.1);

    QObject target;
    int taps = 0;
    button->addTarget(
        &target, [&] { ++taps; }, platform::ControlEvent::TouchUpInside);
    // (15,30) is the middle of the 30-by-60 frame, so the press and release count as a touch up
    // inside and run the action once.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(15, 30));
    EXPECT_EQ(taps, 1);
    // A disabled button sends no action, so the second click leaves taps at 1.
    button->setEnabled(false);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(15, 30));
    EXPECT_EQ(taps, 1);
}

TEST(Switch, TapFlipsItAndSendsValueChanged) {
    platform::Window window;
    auto* toggle = new platform::Switch();
    window.addSubview(toggle);
    window.makeKeyAndVisible();
    QObject target;
    std::vector<bool> sent;
    toggle->addTarget(
        &target, [&] { sent.push_back(toggle->isOn()); }, platform::ControlEvent::ValueChanged);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QTest::mouseClick(toggle, Qt::LeftButton);
    // Set by code, the switch says nothing.
    toggle->setOn(true, false);
    EXPECT_THAT(sent, ElementsAre(true, false));
}

TEST(Label, ShowsTheLinesItsLimitAndItsHeightAllow) {
    struct Case {
        const char* what;
        QString text;
        // 0 means no limit on the number of lines.
        int lines;
        // Frame height in points; every label in these cases is 150 wide.
        float height;
        platform::LineBreakMode mode;
        int shown; // 0: every word, on as many lines as it takes
    };
    const QString longText = "one two three four five six seven eight nine ten eleven twelve "
                             "thirteen fourteen fifteen sixteen seventeen";
    using Mode = platform::LineBreakMode;
    // With 14-point text, a 40-point-high frame cuts an unlimited label to 2 lines while a
    // 200-point frame lets the whole text through. "Halal \n \r \n \r" has four break characters,
    // and each \n and each \r ends a line on its own: "Halal ", " ", " ", " " and an empty last
    // line make 5.
    const std::vector<Case> cases = {
        {"one line, cut at the end", longText, 1, 200, Mode::TailTruncation, 1},
        {"no limit, tall frame", longText, 0, 200, Mode::WordWrap, 0},
        {"no limit, frame two lines high", longText, 0, 40, Mode::WordWrap, 2},
        {"line feeds and returns break lines", "Halal \n \r \n \r", 0, 200, Mode::WordWrap, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Label label(platform::Rect(0, 0, 150, c.height));
        label.setFont(platform::Font::systemFontOfSize(14));
        label.setNumberOfLines(c.lines);
        label.setLineBreakMode(c.mode);
        label.setText(c.text);
        const QStringList lines = label.visibleLines();
        if (c.shown == 0) {
            EXPECT_GT(lines.size(), 1);
            // The lines joined with nothing between them must give back the text, so each line
            // keeps the space it broke at; simplified() only evens out the trailing whitespace.
            EXPECT_EQ(lines.join(QString()).simplified(), c.text);
        } else {
            EXPECT_EQ(lines.size(), c.shown);
        }
        if (c.mode == Mode::TailTruncation) {
            // U+2026 is the ellipsis character, which tail truncation puts at the end of the one
            // line shown.
            EXPECT_TRUE(lines.front().endsWith(QChar(0x2026)));
        }
    }
}

// A word wider than the label, such as a path, breaks after a slash or a hyphen where it
// has one, else between characters; words that fit are never broken.
TEST(Label, AWordTooLongForALineBreaksWhereTheLineEnds) {
    const struct {
        const char* what;
        QString text;
        QString lineEnds; // what every line but the last ends with
    } cases[] = {
        {"a path, after its slashes", "/home/shopper/Pictures/march/label-photo.jpg", "/-"},
        {"no slash or hyphen, between characters", "IMG_20240314_183355_ingredients_list", ""},
        {"words that fit stay whole", "Look up E-numbers by their number or photograph", " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Label label(platform::Rect(0, 0, 150, 400));
        label.setFont(platform::Font::systemFontOfSize(14));
        label.setNumberOfLines(0);
        label.setLineBreakMode(platform::LineBreakMode::WordWrap);
        label.setText(c.text);
        const QStringList lines = label.visibleLines();
        EXPECT_GT(lines.size(), 1);
        // The lines are joined exactly, so a break may not add a hyphen or drop a character.
        EXPECT_EQ(lines.join(QString()), c.text);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Trimmed, so a trailing space does not count against the 150-point width.
            EXPECT_LE(platform::sizeWithFont(lines[i].trimmed(), label.font()).width, 150);
            // An empty lineEnds lets a break fall anywhere. The last line is never checked,
            // because nothing follows it.
            if (i + 1 < lines.size() && !c.lineEnds.isEmpty()) {
                EXPECT_TRUE(c.lineEnds.contains(lines[i].back())) << lines[i].toStdString();
            }
        }
    }
}

TEST(ScrollView, SubviewsLieOnTheContentAndScrollWithIt) {
    platform::Window window;
    auto* scroll = new platform::ScrollView();
    scroll->setFrame(platform::Rect(0, 64, 320, 367));
    window.addSubview(scroll);
    // The label's frame is in content coordinates, 2000 points down, far below the 367-point-high
    // visible area.
    auto* far = new platform::Label(platform::Rect(12, 2000, 294, 40));
    scroll->addSubview(far);
    scroll->setContentSize({294, 2560});
    window.makeKeyAndVisible();

    EXPECT_EQ(scroll->contentSize(), (platform::Size{294, 2560}));
    EXPECT_EQ(far->superview(), scroll);
    // Adding the label to the scroll view and setting the content size leave its frame as given.
    EXPECT_EQ(far->frame(), platform::Rect(12, 2000, 294, 40));
    scroll->setContentOffset({0, 1900}, false);
    EXPECT_EQ(scroll->contentOffset().y, 1900);
    // With the content moved up by 1900, the label's origin lands at 2000 − 1900 = 100 in the
    // scroll view, and x stays at 12.
    EXPECT_EQ(far->mapTo(scroll, QPoint(0, 0)), QPoint(12, 100));
}

// Not a check but a picture to look at: the controls as a screen shows them.
TEST(Controls, GalleryScreenshot) {
    platform::Window window;
    window.setBackgroundColor(QColor(24, 18, 28));
    auto* bar = new platform::SearchBar();
    bar->setFrame(platform::Rect(0, 20, 320, 44));
    bar->setPlaceholder("E-number");
    bar->setText("E10");
    bar->setShowsCancelButton(true, false);
    window.addSubview(bar);

    auto* title = new platform::Label(platform::Rect(10, 74, 300, 25));
    title->setText("Select a Category");
    title->setFont(platform::Font::boldSystemFontOfSize(17));
    title->setTextColor(QColor(207, 3, 119));
    title->setBackgroundColor(Qt::transparent);
    window.addSubview(title);

    struct Rows : platform::TableViewDataSource {
        // Three rows for any section asked for.
        int numberOfRowsInSection(platform::TableView*, int) override { return 3; }
        platform::TableViewCell* cellForRowAtIndexPath(platform::TableView*,
                                                       const platform::IndexPath& ip) override {
            // A new cell is made for each row asked for. Only row 2, the third, gets a checkmark;
            // the others get a disclosure indicator.
            auto* cell = new platform::TableViewCell(platform::TableViewCellStyle::Default, "Cell");
            cell->textLabel()->setText(QStringList{"Ingredients", "Search", "Scan"}[ip.row]);
            cell->setSelectionStyle(platform::TableViewCellSelectionStyle::Gray);
            cell->setAccessoryType(ip.row == 2
                                       ? platform::TableViewCellAccessoryType::Checkmark
                                       : platform::TableViewCellAccessoryType::DisclosureIndicator);
            return cell;
        }
    } rows;
    auto* table = new platform::TableView();
    table->setFrame(platform::Rect(0, 104, 320, 132));
    table->setDataSource(&rows);
    window.addSubview(table);
    // Loads the three rows from rows before one of them is selected.
    table->reloadData();
    table->selectRowAtIndexPath({0, 1}, false);

    auto* crop = new platform::Label(platform::Rect(10, 250, 200, 30));
    crop->setText("Crop photo after scan");
    crop->setBackgroundColor(Qt::transparent);
    crop->setTextColor(Qt::white);
    window.addSubview(crop);
    auto* on = new platform::Switch();
    on->setFrame(platform::Rect(216, 252, 94, 27));
    // One switch is set on and the other is left as constructed, so both states show in the
    // picture.
    on->setOn(true, false);
    window.addSubview(on);
    auto* off = new platform::Switch();
    off->setFrame(platform::Rect(216, 290, 94, 27));
    window.addSubview(off);

    platform::Button* done = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    done->setTitle("Done", platform::ControlState::Normal);
    done->setFrame(platform::Rect(85, 340, 150, 50));
    window.addSubview(done);
    platform::Button* scan = platform::Button::buttonWithType(platform::ButtonType::RoundedRect);
    scan->setTitle("Scan", platform::ControlState::Normal);
    // The same quarter turn as in the button test, this time inside a square 60-by-60 box.
    scan->setTransform(platform::AffineTransform::makeRotation(1.57f));
    scan->setFrame(platform::Rect(130, 395, 60, 60));
    window.addSubview(scan);
    auto* hint = new platform::Label();
    hint->setText("Text Facing This Direction");
    hint->setTextColor(QColor(207, 3, 119));
    hint->setShadowColor(Qt::black);
    hint->setShadowOffset({1, 1});
    hint->setTextAlignment(platform::TextAlignment::Center);
    hint->setBackgroundColor(Qt::transparent);
    hint->setFont(platform::Font::systemFontOfSize(14));
    // The hint is turned the same way, and its frame is a 25-wide, 460-high strip, so its text
    // runs down the left edge of the window.
    hint->setTransform(platform::AffineTransform::makeRotation(1.57f));
    hint->setFrame(platform::Rect(0, 0 + 20, 25, 460));
    window.addSubview(hint);

    window.makeKeyAndVisible();
    EXPECT_TRUE(window.saveScreenshot(testsupport::outputDirectory() + "/controls.png"));
}

} // namespace
