/*
 * Checks the About screen: its two rows, what selecting them does, the cell's rule for rows that
 * link elsewhere, and the web site the build configured. OpenedUrls takes over http and https
 * opening for as long as it lives, so any attempt to open a page lands in its list instead of a
 * browser. The fixture builds it before the screen, keeps a raw pointer to the screen and hands
 * ownership to a ScreenStack.
 */
#include "ProductContacts.h"
#include "SettingsAboutTableViewCell.h"
#include "SettingsHelpAboutViewController.h"

#include "Platform/InterfaceLoader.h"
#include "Platform/Label.h"
#include "support/ScreenActions.h"
#include "support/ScreenStack.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using platform::TableViewCellAccessoryType;

// Stands in for the desktop's browser: writes down the addresses it is asked to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler's slot by the name given here, so open must keep that name and stay a
    // slot.
    OpenedUrls() {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // Unsetting on destruction keeps the schemes from pointing at a destroyed object in later
    // tests.
    ~OpenedUrls() override {
        for (const char* scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

class SettingsAboutTest : public ::testing::Test {
protected:
    // The raw pointer is taken before the move; the ScreenStack then owns the screen and keeps it
    // alive as long as the fixture.
    SettingsAboutTest() {
        auto screen = std::make_unique<SettingsHelpAboutViewController>("SettingsAboutView");
        about = screen.get();
        stack = std::make_unique<testsupport::ScreenStack>(std::move(screen));
    }

    // Returns null when the row's cell is not a SettingsAboutTableViewCell, which the first test
    // asserts against.
    SettingsAboutTableViewCell* row(int index) const {
        return dynamic_cast<SettingsAboutTableViewCell*>(
            about->aboutTable()->cellForRowAtIndexPath({0, index}));
    }

    // Declared first, so the URL handler is in place before the screen exists and removed only
    // after the stack is destroyed.
    OpenedUrls browser;
    SettingsHelpAboutViewController* about;
    std::unique_ptr<testsupport::ScreenStack> stack;
};

TEST_F(SettingsAboutTest, TwoRowsTheVersionAndTheMakerWithoutAccessory) {
    EXPECT_EQ(about->title(), "About");
    ASSERT_EQ(about->aboutTable()->numberOfRows(), 2);
    const std::pair<QString, QString> rows[] = {{"Version", "1.0"},
                                                {"Created By", "Kestrow Apps Limited"}};
    for (int index = 0; index < 2; ++index) {
        ASSERT_NE(row(index), nullptr);
        EXPECT_EQ(row(index)->reuseIdentifier(), "SettingsAboutTableViewCell");
        EXPECT_EQ(row(index)->nameLabel()->text(), rows[index].first);
        EXPECT_EQ(row(index)->valueLabel()->text(), rows[index].second);
        EXPECT_EQ(row(index)->accessoryType(), TableViewCellAccessoryType::None);
    }
    stack->screenshot("settings_about");
}

// Whoever ships the application names its web site when building it.
TEST(ProductContacts, TheWebSiteIsTheOneTheBuildWasConfiguredWith) {
    // The expected value is the build-defined web site macro, not a literal, so the test follows
    // the configuration.
    EXPECT_EQ(ProductContacts::webSite(), QStringLiteral(QUORLIN_CONFIGURED_WEB_SITE));
}

// Each tap pushes no screen and leaves the tapped row selected; after both taps no page was asked
// to open.
TEST_F(SettingsAboutTest, SelectingEitherRowOpensNothingAndKeepsItsSelection) {
    for (int index = 0; index < 2; ++index) {
        testsupport::tapRow(about->aboutTable(), index);
        EXPECT_EQ(stack->navigation()->viewControllers().size(), 1u);
        ASSERT_TRUE(about->aboutTable()->indexPathForSelectedRow());
        EXPECT_EQ(about->aboutTable()->indexPathForSelectedRow()->row, index);
    }
    EXPECT_TRUE(browser.urls.isEmpty());
}

// One cell shows every case in turn, so each case also shows that a reused cell keeps
// nothing of the row before.
TEST(SettingsAboutTableViewCell, LinkNamesShowAnIndicatorInsteadOfTheValueComparedExactly) {
    // The cell is loaded from its interface file by class name and owned by the test.
    std::unique_ptr<SettingsAboutTableViewCell> cell =
        platform::InterfaceLoader::loadObjectOfClass<SettingsAboutTableViewCell>(
            "SettingsAboutTableViewCell");
    EXPECT_EQ(cell->reuseIdentifier(), "SettingsAboutTableViewCell");
    struct Case {
        QString name;
        QString value;
        bool link;
    };
    // Only "Website" and "Feedback" exactly count as links; a change of case or a trailing blank
    // makes an ordinary row.
    const Case cases[] = {
        {"Website", "www.example.com", true},
        {"Version", "1.0", false},
        {"Feedback", "mail", true},
        {"website", "lower case", false},
        {"Website ", "trailing blank", false},
        {"FEEDBACK", "upper case", false},
        {"Created By", "Kestrow Apps Limited", false},
    };
    // "Version" follows "Website", so the same cell must get its value back and lose the
    // disclosure indicator.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        cell->setNameValue(c.name, c.value);
        EXPECT_EQ(cell->nameLabel()->text(), c.name);
        EXPECT_EQ(cell->valueLabel()->text(), c.link ? QString() : c.value);
        EXPECT_EQ(cell->accessoryType(), c.link ? TableViewCellAccessoryType::DisclosureIndicator
                                                : TableViewCellAccessoryType::None);
    }
}

} // namespace

#include "settings_about_test.moc"
