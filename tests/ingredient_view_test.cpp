/*
 * Tests the ingredient detail screen. For one additive of each halal status, the screen is opened
 * the way the lists open it. It must show the additive's number as its title and in the navigation
 * bar, its name, its status text and its status picture, and a screenshot of it is taken. The
 * fixture holds a ScreenStack rooted at a plain screen, so the detail screen is pushed on top of
 * it and can be left with the back button. Further tests cover an id not in the catalogue, no id
 * at all, and going back.
 */
#include "IngredientViewController.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "support/ScreenStack.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Expected texts include the trailing "\n \r" runs, which the labels must show exactly. The
// screenshot field names both the saved picture and the printed parameter.
struct StatusCase {
    int ingredientId;
    const char* number;
    const char* nameText;
    const char* statusText;
    const char* picture;
    const char* screenshot;
};

// googletest calls this to print a parameter. Only the screenshot name is printed, which keeps
// failure output short.
void PrintTo(const StatusCase& statusCase, std::ostream* os) {
    *os << statusCase.screenshot;
}

// One additive of each status in the real catalogue.
const StatusCase kStatusCases[] = {
    {1, "E 100", "Curcumin \n \r", "Halal \n \r \n \r", "BlockHalal.png", "detail-halal"},
    {11, "E 120", "Cochineal, Carminic acid, Carmines \n \r", "Haram \n \r \n \r", "BlockHaram.png",
     "detail-haram"},
    {36, "E 153", "Vegetable carbon \n \r",
     "May be Halal depending on source. Ingredient most likely Halal if source is not from an "
     "animal.",
     "BlockMushbooh.png", "detail-mushbooh"},
    {434, "E 700", "Bacitracin \n \r", "Unknown \n \r \n \r", "BlockUnknown.png", "detail-unknown"},
};

class IngredientViewTest : public ::testing::TestWithParam<StatusCase> {
protected:
    // The detail screen opened as the lists open it: made from its file, given the id,
    // pushed.
    IngredientViewController* open(std::optional<int> ingredientId) {
        // Built from the "IngredientView" interface file and given its id before the push, so the
        // id is already set when the stack shows the screen. The stack takes ownership; the
        // returned pointer is only for inspection.
        auto screen = std::make_unique<IngredientViewController>(QStringLiteral("IngredientView"));
        screen->setIngredientId(ingredientId);
        return stack.push(std::move(screen));
    }

    // An immediately invoked lambda lets the member initializer give the root screen a title
    // before the stack takes it.
    testsupport::ScreenStack stack{[] {
        auto root = std::make_unique<platform::ViewController>();
        root->setTitle(QStringLiteral("Select Ingredient"));
        return root;
    }()};
};

TEST_P(IngredientViewTest, ShowsTheAdditiveWithItsStatusTextAndPicture) {
    // The catalogue is installed before opening, because setting an id leads to a catalogue
    // lookup.
    testsupport::installCatalogue();
    const StatusCase& expected = GetParam();
    IngredientViewController* screen = open(expected.ingredientId);

    ASSERT_EQ(stack.top<IngredientViewController>(), screen);
    ASSERT_TRUE(screen->ingredient());
    EXPECT_EQ(screen->title(), expected.number);
    EXPECT_EQ(stack.navigation()->navigationBar()->title(), expected.number);
    EXPECT_EQ(screen->numberLabel()->text(), expected.number);
    EXPECT_EQ(screen->nameLabel()->text(), QString::fromUtf8(expected.nameText));
    EXPECT_EQ(screen->halalStatusLabel()->text(), QString::fromUtf8(expected.statusText));
    EXPECT_EQ(screen->halalStatusImage()->imageName(), expected.picture);
    EXPECT_FALSE(screen->halalStatusImage()->image().isNull()) << expected.picture;
    stack.screenshot(QString::fromUtf8(expected.screenshot));
}

// Makes one test instance for each entry of kStatusCases.
INSTANTIATE_TEST_SUITE_P(EveryStatus, IngredientViewTest, ::testing::ValuesIn(kStatusCases));

// Reuses the parameterized fixture's stack and open helper for plain TEST_F tests.
class IngredientViewWithoutAdditiveTest : public IngredientViewTest {};

TEST_F(IngredientViewWithoutAdditiveTest, UnknownIdShowsTheUnknownStatusAndNoNumber) {
    testsupport::installCatalogue();
    // 99999 matches no additive. The test expects no ingredient, an empty title and number, and
    // the Unknown status text and picture.
    IngredientViewController* screen = open(99999);

    EXPECT_FALSE(screen->ingredient());
    EXPECT_EQ(screen->title(), QString());
    EXPECT_EQ(screen->numberLabel()->text(), screen->title());
    EXPECT_EQ(screen->halalStatusLabel()->text(), "Unknown \n \r \n \r");
    EXPECT_EQ(screen->halalStatusImage()->imageName(), "BlockUnknown.png");
}

TEST_F(IngredientViewWithoutAdditiveTest, NoIdMakesNoQuery) {
    // No catalogue is installed: any query would end the program, so reaching the
    // filled form shows that none was made.
    IngredientViewController* screen = open(std::nullopt);

    // With no id, the label and picture fall back to the same Unknown state as an id with no
    // additive.
    EXPECT_FALSE(screen->ingredient());
    EXPECT_EQ(screen->halalStatusLabel()->text(), "Unknown \n \r \n \r");
    EXPECT_EQ(screen->halalStatusImage()->imageName(), "BlockUnknown.png");
}

TEST_F(IngredientViewWithoutAdditiveTest, BackLeavesTheDetailScreen) {
    testsupport::installCatalogue();
    open(1);
    // After going back, only the root screen is left, so the detail screen is no longer on top.
    stack.tapBack();
    EXPECT_EQ(stack.navigation()->viewControllers().size(), 1u);
    EXPECT_EQ(stack.top<IngredientViewController>(), nullptr);
}

} // namespace
