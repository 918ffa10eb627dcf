/*
 * Tests the scan-processing screen on its own. It is pushed onto a test screen stack, where it
 * starts in its processing state, and results reach it through showResults instead of recognition.
 * The tests cover the rows it lists and their order, the empty case, a damaged catalogue that must
 * become a failure, and a selected row's round trip to the detail screen and back. The last test
 * checks that an OcrRect gives back the rect it was built from.
 */
#include "IngredientViewController.h"
#include "Ombrel/OcrRect.h"
#include "ScanProcessViewController.h"
#include "ScanResultTableViewCell.h"
#include "support/ScreenStack.h"
#include "support/TestSupport.h"

#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/RunLoop.h"
#include "Platform/TableView.h"
#include "Platform/TableViewCell.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The processing screen pushed as the crop screen pushes it; the results are handed to it
// directly, as recognition would.
class ScanResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::installCatalogue();
        // The catalogue must be installed before the screen is pushed, because every test here
        // reads additives from it.
        process = stack.push(std::make_unique<ScanProcessViewController>("ScanProcessView"));
    }

    testsupport::ScreenStack stack{std::make_unique<platform::ViewController>()};
    ScanProcessViewController* process = nullptr;
};

TEST_F(ScanResultsTest, WhileProcessingTheScreenShowsItsProcessingViewWithoutBackButton) {
    EXPECT_EQ(process->title(), "Processing");
    EXPECT_TRUE(process->navigationItem()->hidesBackButton());
    EXPECT_FALSE(stack.navigation()->navigationBar()->isBackButtonShown());
    EXPECT_TRUE(process->processingMessageView()->isVisible());
    EXPECT_FALSE(process->tableView()->isVisible());
    EXPECT_FALSE(process->noResultsMessageView()->isVisible());
    EXPECT_FALSE(process->footerMessageView()->isVisible());
}

TEST_F(ScanResultsTest, FoundAdditivesAreListedInCatalogueOrderWithNumberNameAndPicture) {
    // Six numbers go in, out of order. 9999 gives no row, so five rows are expected, sorted as in
    // the table below and not in input order.
    process->showResults({"700", "330", "100", "153", "120", "9999"});
    EXPECT_EQ(process->title(), "Results");
    EXPECT_FALSE(stack.navigation()->navigationBar()->isBackButtonShown());
    // Zero alpha on both the view and its table means the backdrop behind the screen shows
    // through.
    EXPECT_EQ(process->view()->backgroundColor().alpha(), 0);
    EXPECT_EQ(process->tableView()->backgroundColor().alpha(), 0);
    EXPECT_TRUE(process->tableView()->isVisible());
    EXPECT_TRUE(process->footerMessageView()->isVisible());
    EXPECT_FALSE(process->noResultsMessageView()->isVisible());
    EXPECT_FALSE(process->processingMessageView()->isVisible());

    const struct {
        const char* number;
        const char* name;
        const char* picture;
    } rows[] = {{"E 100", "Curcumin", "BlockHalal.png"},
                {"E 120", "Cochineal, Carminic acid, Carmines", "BlockHaram.png"},
                {"E 153", "Vegetable carbon", "BlockMushbooh.png"},
                {"E 330", "Citric acid", "BlockHalal.png"},
                {"E 700", "Bacitracin", "BlockUnknown.png"}};
    ASSERT_EQ(process->tableView()->numberOfRows(), 5);
    for (int row = 0; row < 5; ++row) {
        // The cast fails for any other cell class, and the ASSERT then stops the loop before the
        // cell is used.
        auto* cell = dynamic_cast<ScanResultTableViewCell*>(
            process->tableView()->cellForRowAtIndexPath({0, row}));
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->reuseIdentifier(), "ScanResultTableViewCell");
        EXPECT_EQ(cell->numberLabel()->text(), rows[row].number);
        EXPECT_EQ(cell->nameLabel()->text(), rows[row].name);
        EXPECT_EQ(cell->halalStatusImage()->imageName(), rows[row].picture);
        // Checking the image name is not enough; the picture itself must also have loaded.
        EXPECT_FALSE(cell->halalStatusImage()->image().isNull());
    }
}

TEST_F(ScanResultsTest, NothingFoundShowsTheEmptyTableWithTheNoResultsView) {
    // An empty list and a list whose entries match no additive must both end in the same
    // no-results state, not in the failure state.
    for (const QStringList& found : {QStringList{}, QStringList{"9999", "1e0"}}) {
        process->showResults(found);
        EXPECT_EQ(process->title(), "Results");
        EXPECT_TRUE(process->tableView()->isVisible());
        EXPECT_EQ(process->tableView()->numberOfRows(), 0);
        EXPECT_TRUE(process->noResultsMessageView()->isVisible());
        EXPECT_FALSE(process->footerMessageView()->isVisible());
        EXPECT_FALSE(process->processingMessageView()->isVisible());
    }
}

TEST_F(ScanResultsTest, FoundNumbersWhoseAdditivesCannotBeReadAreAFailureNotNoResults) {
    // The catalogue is damaged after SetUp installed it, so the numbers are found but their
    // additives cannot be read. Whatever is logged meanwhile is captured and thrown away.
    testsupport::damageInstalledCatalogue();
    ::testing::internal::CaptureStderr();
    process->showResults({"100", "120"});
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(process->title(), "Scan Failed");
    EXPECT_TRUE(process->failureMessageView()->isVisible());
    // The reason shown must be exactly the string OcrController gives for catalogue failures.
    EXPECT_EQ(process->failureReasonLabel()->text(), OcrController::catalogueFailure());
    EXPECT_FALSE(process->noResultsMessageView()->isVisible());
    EXPECT_FALSE(process->processingMessageView()->isVisible());
}

TEST_F(ScanResultsTest, ARowOpensItsAdditiveAndComingBackDeselectsIt) {
    process->showResults({"100", "120", "153"});
    // Row 1 is the second additive in catalogue order, E 120. The detail screen opened from it
    // must carry that additive's id.
    QTest::mouseClick(process->tableView()->cellForRowAtIndexPath({0, 1}), Qt::LeftButton);
    testsupport::settle();
    auto* detail = stack.top<IngredientViewController>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->nibName(), "IngredientView");
    EXPECT_EQ(detail->ingredientId(), 11);
    // The row stays selected while the detail screen is on top; only coming back clears it.
    ASSERT_TRUE(process->tableView()->indexPathForSelectedRow());

    stack.tapBack();
    EXPECT_EQ(stack.top<ScanProcessViewController>(), process);
    EXPECT_FALSE(process->tableView()->indexPathForSelectedRow());
    EXPECT_FALSE(stack.navigation()->navigationBar()->isBackButtonShown());
}

TEST(OcrRect, ARectangleSurvivesTheRoundTripThroughSixtyFourBits) {
    const float big = std::numeric_limits<float>::max();
    // The cases are a camera-sized frame, values with long fractions, and extremes: negative zero,
    // a very small magnitude and the largest float. Each must widen to double exactly and convert
    // back to an equal Rect.
    const platform::Rect cases[] = {{0, 0, 2592, 1936},
                                    {106.666672f, 213.333344f, 1066.66675f, 880.0f},
                                    {-0.0f, 1e-30f, big, 0.1f}};
    for (const platform::Rect& rect : cases) {
        const OcrRect held(rect);
        EXPECT_EQ(held.x(), static_cast<double>(rect.x()));
        EXPECT_EQ(held.getCGRect(), rect);
    }
}

} // namespace
