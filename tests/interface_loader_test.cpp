/*
 * Tests InterfaceLoader, which reads Designer-style .ui files into platform objects. SampleCell
 * and SampleScreen are registered so that files can name them, and they declare their outlets in
 * their constructors. The fixture writes each file into a temporary folder that SetUp adds to the
 * loader's search path. Small builders produce geometry and link properties, and loadError turns a
 * thrown InterfaceError into its message. The tests cover outlets, properties, links and a button
 * action on a screen's view, which loads when first asked for. They also cover finding a file by
 * class name, loading a cell, error messages, and assembling tab and navigation containers.
 */
#include "Platform/Button.h"
#include "Platform/ClassRegistry.h"
#include "Platform/ImageView.h"
#include "Platform/InterfaceLoader.h"
#include "Platform/Label.h"
#include "Platform/NavigationBar.h"
#include "Platform/NavigationController.h"
#include "Platform/TabBar.h"
#include "Platform/TabBarController.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"
#include "Platform/ViewController.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::AllOf;
using ::testing::HasSubstr;

// An application cell with two outlets, one of which the file may leave out.
class SampleCell : public platform::TableViewCell {
public:
    // nameLabel must appear in the file. image may be left out: the cell test's file has no
    // "image" widget, and loading leaves the pointer null instead of failing.
    SampleCell() {
        outlet("nameLabel", nameLabel);
        optionalOutlet("image", image);
    }
    platform::Label* nameLabel = nullptr;
    platform::ImageView* image = nullptr;
};
// Registers the class by name, so a file's class="SampleCell" can create it.
PLATFORM_REGISTER_CLASS(SampleCell)

// A screen that fills a table and has a button action.
class SampleScreen : public platform::ViewController,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate {
    Q_OBJECT
public:
    // An empty interface name makes the screen look for the file named after its class,
    // SampleScreen.ui.
    explicit SampleScreen(const QString& nib = {}) : ViewController(nib) {
        outlet("tableView", tableView);
        outlet("titleLabel", titleLabel);
    }
    // Gives no rows and no cells; only the dataSource and delegate links are under test.
    int numberOfRowsInSection(platform::TableView*, int) override { return 0; }
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView*,
                                                   const platform::IndexPath&) override {
        return nullptr;
    }
    // Counts loads, so the test can show that asking for the view twice loads it only once.
    void viewDidLoad() override { ++loads; }

    platform::TableView* tableView = nullptr;
    platform::Label* titleLabel = nullptr;
    int loads = 0;
    int doneTaps = 0;

public slots:
    // A public slot, which the "done" action link in the file finds by name. Q_OBJECT and the moc
    // include at the end of the file are needed for this.
    void done() { ++doneTaps; }
};
PLATFORM_REGISTER_CLASS(SampleScreen)

namespace {

class InterfaceLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { platform::InterfaceLoader::addSearchDirectory(folder_.path()); }

    // Wraps the widgets in a ui version 4.0 document whose class element is the file's name. A
    // failed ASSERT here returns only from this helper, not from the calling test.
    void write(const QString& name, const QString& widgets) {
        QFile file(folder_.filePath(name + ".ui"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">"
                                  "<class>%1</class>%2</ui>")
                       .arg(name, widgets)
                       .toUtf8());
    }

    static QString geometry(int x, int y, int w, int h) {
        return QStringLiteral(
                   "<property name=\"geometry\"><rect><x>%1</x><y>%2</y><width>%3</width>"
                   "<height>%4</height></rect></property>")
            .arg(x)
            .arg(y)
            .arg(w)
            .arg(h);
    }

    // stdset="0" makes a dynamic string property. The tests use it for links whose value names a
    // target: "owner" for the data source and delegate, or a slot name for an action.
    static QString link(const QString& name, const QString& value) {
        return QStringLiteral("<property name=\"%1\" stdset=\"0\"><string>%2</string></property>")
            .arg(name, value);
    }

    // A root View with a bold 14-point title label, a table linked to the owner with 60-pixel
    // rows, and a Done button wired to done(). extra goes inside the root, so fault cases can add
    // a widget to it.
    QString screenFile(const QString& extra = {}) {
        return QStringLiteral("<widget class=\"View\" name=\"view\">") + geometry(0, 20, 320, 460) +
               "<widget class=\"Label\" name=\"titleLabel\">" + geometry(10, 10, 300, 25) +
               "<property name=\"text\"><string>Hello</string></property>"
               "<property name=\"font\"><font><pointsize>14</pointsize><bold>true</bold></font>"
               "</property></widget>"
               "<widget class=\"TableView\" name=\"tableView\">" +
               geometry(0, 40, 320, 300) + link("dataSource", "owner") + link("delegate", "owner") +
               "<property name=\"rowHeight\"><double>60</double></property></widget>"
               "<widget class=\"Button\" name=\"doneButton\">" +
               geometry(85, 350, 150, 50) + link("action", "done") +
               "<property name=\"title\"><string>Done</string></property>"
               "<property name=\"buttonType\"><number>1</number></property></widget>" +
               extra + "</widget>";
    }

    // Returns an empty string when the load succeeds. The HasSubstr checks then fail and name the
    // case.
    QString loadError(const QString& name, QObject* owner) {
        try {
            platform::InterfaceLoader::load(name, owner);
        } catch (const platform::InterfaceError& error) {
            return error.message();
        }
        return {};
    }

    QTemporaryDir folder_;
};

TEST_F(InterfaceLoaderTest, ScreenViewBindsOutletsLinksAndFramesFromItsFile) {
    write("SampleView", screenFile());
    // The interface name is given explicitly; the call to view() below loads the file.
    SampleScreen screen("SampleView");
    platform::View* view = screen.view();

    EXPECT_EQ(screen.loads, 1);
    EXPECT_EQ(view->frame(), platform::Rect(0, 20, 320, 460));
    ASSERT_NE(screen.tableView, nullptr);
    ASSERT_NE(screen.titleLabel, nullptr);
    EXPECT_EQ(screen.titleLabel->text(), "Hello");
    EXPECT_EQ(screen.titleLabel->frame(), platform::Rect(10, 10, 300, 25));
    // Designer's points are the window's pixels.
    EXPECT_EQ(screen.titleLabel->font().pixelSize(), 14);
    EXPECT_TRUE(screen.titleLabel->font().bold());
    EXPECT_EQ(screen.tableView->dataSource(), &screen);
    EXPECT_EQ(screen.tableView->delegate(), &screen);
    EXPECT_EQ(screen.tableView->rowHeight(), 60);

    auto* done = view->findChild<platform::Button*>("doneButton");
    ASSERT_NE(done, nullptr);
    // The buttonType number 1 in the file is expected as RoundedRect.
    EXPECT_EQ(done->buttonType(), platform::ButtonType::RoundedRect);
    // A real mouse click, so the action has to be wired to the owner's slot and not merely
    // recorded.
    QTest::mouseClick(done, Qt::LeftButton);
    EXPECT_EQ(screen.doneTaps, 1);
    // Asking again does not load again.
    EXPECT_EQ(screen.view(), view);
    EXPECT_EQ(screen.loads, 1);
}

TEST_F(InterfaceLoaderTest, ScreenWithoutFileNameFindsTheFileNamedAfterItsClass) {
    write("SampleScreen", screenFile());
    SampleScreen screen;
    screen.view();
    EXPECT_NE(screen.tableView, nullptr);
}

TEST_F(InterfaceLoaderTest, CellFileGivesTheCellWithItsOutletsAndReuseIdentifier) {
    // The root widget is the cell itself. Its reuseIdentifier comes from a link, and nameLabel
    // becomes a child widget of the cell.
    write("SampleCell", QStringLiteral("<widget class=\"SampleCell\" name=\"cell\">") +
                            geometry(0, 0, 320, 60) + link("reuseIdentifier", "SampleCell") +
                            "<widget class=\"Label\" name=\"nameLabel\">" +
                            geometry(10, 5, 200, 20) + "</widget></widget>");
    std::unique_ptr<SampleCell> cell =
        platform::InterfaceLoader::loadObjectOfClass<SampleCell>("SampleCell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->reuseIdentifier(), "SampleCell");
    ASSERT_NE(cell->nameLabel, nullptr);
    EXPECT_EQ(cell->nameLabel->parentWidget(), cell.get());
    EXPECT_EQ(cell->image, nullptr);
}

// Each case rewrites Broken.ui and loads it with a fresh owner. Each message must name the file
// and the specific problem. The "nobody" case matches text running into the delegate property, so
// only dataSource's "owner" is replaced.
TEST_F(InterfaceLoaderTest, FaultsNameTheFileAndWhatIsWrong) {
    struct Case {
        const char* what;
        QString widgets;
        std::vector<const char*> mentions;
    };
    const std::vector<Case> cases = {
        {"unknown class",
         screenFile("<widget class=\"FancyView\" name=\"fancy\"/>"),
         {"Broken.ui", "FancyView", "fancy"}},
        {"missing outlet",
         QStringLiteral("<widget class=\"View\" name=\"view\"><widget class=\"TableView\" "
                        "name=\"tableView\"/></widget>"),
         {"Broken.ui", "outlet \"titleLabel\"", "SampleScreen"}},
        {"outlet of the wrong class",
         screenFile().replace("class=\"Label\" name=\"titleLabel\"",
                              "class=\"ImageView\" name=\"titleLabel\""),
         {"Broken.ui", "outlet \"titleLabel\"", "platform::Label", "platform::ImageView"}},
        {"action the owner lacks",
         screenFile().replace(">done<", ">finish<"),
         {"Broken.ui", "doneButton", "finish()"}},
        {"link to an object not in the file",
         screenFile().replace("<string>owner</string></property><property name=\"delegate\"",
                              "<string>nobody</string></property><property name=\"delegate\""),
         {"Broken.ui", "dataSource", "nobody"}},
        {"root that is not a view",
         QStringLiteral("<widget class=\"SampleScreen\" name=\"screen\"/>"),
         {"Broken.ui", "root"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("Broken", c.widgets);
        SampleScreen owner;
        const QString error = loadError("Broken", &owner);
        for (const char* mention : c.mentions)
            EXPECT_THAT(error.toStdString(), HasSubstr(mention));
    }
    // Loading a file that does not exist, with no owner at all, must also name the file.
    EXPECT_THAT(loadError("NoSuchFile", nullptr).toStdString(),
                AllOf(HasSubstr("NoSuchFile.ui"), HasSubstr("no such interface file")));
}

TEST_F(InterfaceLoaderTest, FileWithoutTheAskedClassSaysSo) {
    write("NotACell", QStringLiteral("<widget class=\"View\" name=\"view\"/>"));
    try {
        // If nothing is thrown, FAIL records it. If the file holds no SampleCell, the message must
        // name both the file and the class.
        platform::InterfaceLoader::loadObjectOfClass<SampleCell>("NotACell");
        FAIL() << "no error";
    } catch (const platform::InterfaceError& error) {
        EXPECT_THAT(error.message().toStdString(),
                    AllOf(HasSubstr("NotACell.ui"), HasSubstr("SampleCell")));
    }
}

// The file nests a Window, a TabBarController with a TabBar, and two NavigationControllers. The
// first has its own NavigationBar and a root screen titled "Root"; the second has only a root
// screen.
TEST_F(InterfaceLoaderTest, ContainersAreAssembledFromTheirElements) {
    write("Tabs", QStringLiteral("<widget class=\"Window\" name=\"window\">"
                                 "<widget class=\"TabBarController\" name=\"tabs\">"
                                 "<widget class=\"TabBar\" name=\"bar\"/>"
                                 "<widget class=\"NavigationController\" name=\"first\">") +
                      link("tabTitle", "First") +
                      "<widget class=\"NavigationBar\" name=\"firstBar\"/>"
                      "<widget class=\"SampleScreen\" name=\"firstRoot\">" +
                      link("title", "Root") +
                      "</widget></widget>"
                      "<widget class=\"NavigationController\" name=\"second\">" +
                      link("tabTitle", "Second") +
                      "<widget class=\"SampleScreen\" name=\"secondRoot\"/></widget>"
                      "</widget></widget>");
    platform::InterfaceLoader::Contents contents = platform::InterfaceLoader::load("Tabs", nullptr);
    // The test expects exactly one top-level object, the tab controller, not the Window.
    ASSERT_EQ(contents.topLevelObjects.size(), 1u);
    auto* tabs = dynamic_cast<platform::TabBarController*>(contents.topLevelObjects[0].get());
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->viewControllers().size(), 2u);
    auto* first = dynamic_cast<platform::NavigationController*>(tabs->viewControllers()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tabTitle(), "First");
    EXPECT_EQ(first->navigationBar()->objectName(), "firstBar");
    ASSERT_EQ(first->viewControllers().size(), 1u);
    auto* root = dynamic_cast<SampleScreen*>(first->topViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->title(), "Root");
    // The root screen must reach both containers it sits in: its navigation controller and the tab
    // controller.
    EXPECT_EQ(root->navigationController(), first);
    EXPECT_EQ(root->tabBarController(), tabs);
    // A screen's view waits until it is needed; its outlets come from its own file then.
    EXPECT_FALSE(root->isViewLoaded());
    EXPECT_EQ(tabs->tabBar()->objectName(), "bar");
}

} // namespace

#include "interface_loader_test.moc"
