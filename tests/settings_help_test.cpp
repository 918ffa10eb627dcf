/*
 * Checks the Help page laid out in a scroll view: each text block's position, size, font and
 * colour, where the support address appears, that every text fits and stays clear of its
 * neighbours, and how far the page scrolls. expectedBlocks lists the page top to bottom; the first
 * test walks it alongside pageViews, taking a picture and then a label for each status block and
 * one label otherwise. That walk fails if the views run out early or any are left over. Long
 * paragraphs are checked by their opening and length, not by their whole text.
 */
#include "ProductContacts.h"
#include "SectionHeader.h"
#include "SettingsHelpViewController.h"

#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/ScrollView.h"
#include "Platform/TextLayout.h"
#include "support/ScreenStack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Status blocks are a picture followed by a label; Guideline blocks are numbered list items.
enum class Kind { Header, Paragraph, Status, Guideline };

// One block of the page. `text` is the exact text where the page quotes it; paragraphs
// written to a subject give their length instead (without the support address).
struct Block {
    // Chooses the expected frame and look for the block.
    Kind kind;
    // Top of the expected frame; status labels sit 5 points lower.
    float y;
    float height;
    // The exact text when length is 0, otherwise the text the label must start with.
    QString text;
    // Zero means the text is compared exactly.
    int length = 0;
    // Status blocks only: the picture's name is "Block" + this word + ".png".
    QString statusWord = {};
};

// Read once, when the test program starts.
const QString Email = ProductContacts::supportEmail();

const std::vector<Block>& expectedBlocks() {
    // For example the Mushbooh entry expects BlockMushbooh.png at y 1020 with the label "May be
    // Halal depending on source" at y 1025; the guideline at 1868 must start with "3. " and be 185
    // characters long without those three.
    static const std::vector<Block> blocks = {
        {Kind::Header, 106, 24, "How do I use Quorlin"},
        {Kind::Paragraph, 140, 60,
         "Quorlin can help you determine whether a product is halal or not based on the "
         "e-numbers of the product."},
        {Kind::Paragraph, 205, 100, {}, 214},
        {Kind::Header, 310, 24, "What are e-numbers?"},
        {Kind::Paragraph, 344, 120, {}, 260},
        {Kind::Header, 474, 24, "How do I scan for e-numbers?"},
        {Kind::Paragraph, 510, 80,
         "With Quorlin, you can take a photo of the ingredients list of a product and get a list "
         "of e-numbers with their halal status automatically."},
        {Kind::Paragraph, 595, 150, {}, 347},
        {Kind::Header, 760, 24, "What do the results mean?"},
        {Kind::Paragraph, 800, 80, {}, 176},
        {Kind::Paragraph, 890, 25, "The halal statuses are as follows:"},
        {Kind::Status, 920, 40, "Halal", 0, "Halal"},
        {Kind::Status, 970, 40, "Haram", 0, "Haram"},
        {Kind::Status, 1020, 40, "May be Halal depending on source", 0, "Mushbooh"},
        {Kind::Status, 1070, 40, "Unknown", 0, "Unknown"},
        {Kind::Header, 1130, 48, "I feel an e-number is incorrectly labelled."},
        {Kind::Paragraph, 1185, 120, {}, 218},
        {Kind::Paragraph, 1300, 80, {}, 101},
        {Kind::Header, 1390, 40, "Does Quorlin scan all ingredients?"},
        {Kind::Paragraph, 1430, 120,
         "No. Quorlin will only scan ingredients with e-numbers. All other ingredients will not "
         "be scanned. You must manually check them for their halal statuses."},
        {Kind::Paragraph, 1530, 60,
         "Quorlin may miss a few e-numbers as the process of converting to text is not perfect."},
        {Kind::Header, 1590, 24, "Scanning takes a long time."},
        {Kind::Paragraph, 1620, 120, {}, 221},
        {Kind::Header, 1745, 48, "Scanning didn't work or gave incorrect e-numbers."},
        {Kind::Guideline, 1800, 40,
         "1. Good lighting is essential. Ensure that the product is scanned in a well light "
         "area."},
        {Kind::Guideline, 1840, 40, "2. Focus the camera on the product before taking the photo."},
        {Kind::Guideline, 1868, 120, "3. ", 185},
        {Kind::Guideline, 1955, 120, "4. ", 166},
        {Kind::Paragraph, 2050, 120, {}, 163},
        {Kind::Header, 2160, 40, "Disclaimer"},
        {Kind::Paragraph, 2200, 150, "- ", 296},
        {Kind::Paragraph, 2330, 150, "- ", 174},
        {Kind::Paragraph, 2430, 150, "- ", 192},
    };
    return blocks;
}

class SettingsHelpTest : public ::testing::Test {
protected:
    SettingsHelpTest() {
        auto screen = std::make_unique<SettingsHelpViewController>("SettingsHelpView");
        help = screen.get();
        stack = std::make_unique<testsupport::ScreenStack>(std::move(screen));
    }

    // The page's own views, in the order they were added; the banner above y 106 is the
    // interface file's, not a block.
    std::vector<platform::View*> pageViews() const {
        // Keeps the order of the container's children, which is the order the page added them;
        // non-view children and the banner are skipped.
        std::vector<platform::View*> views;
        for (QObject* child : help->scrollView()->subviewContainer()->children()) {
            auto* view = qobject_cast<platform::View*>(child);
            if (view && view->objectName() != "helpBanner")
                views.push_back(view);
        }
        return views;
    }
    // The labels among pageViews in the same order, the status pictures left out.
    std::vector<platform::Label*> pageLabels() const {
        std::vector<platform::Label*> labels;
        for (platform::View* view : pageViews()) {
            if (auto* label = qobject_cast<platform::Label*>(view))
                labels.push_back(label);
        }
        return labels;
    }

    SettingsHelpViewController* help;
    std::unique_ptr<testsupport::ScreenStack> stack;
};

// Body text: 14 pixels, regular weight, white.
void expectBodyLook(const platform::Label* label) {
    EXPECT_EQ(label->font().pixelSize(), 14);
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->textColor(), QColor(Qt::white));
}

// Zero lines with word wrap lets a label grow to as many lines as its text needs; background and
// shadow are fully transparent.
void expectLabelSettings(const platform::Label* label) {
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->lineBreakMode(), platform::LineBreakMode::WordWrap);
    EXPECT_EQ(label->backgroundColor().alpha(), 0);
    EXPECT_EQ(label->shadowColor().alpha(), 0);
    EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Left);
}

TEST_F(SettingsHelpTest, ThirtyThreeBlocksInOrderAtTheirExactFramesWithTheirLooks) {
    EXPECT_EQ(help->title(), "Help");
    // Content is the 294-point column and 2560 points tall.
    EXPECT_EQ(help->scrollView()->contentSize(), (platform::Size{294, 2560}));

    const std::vector<platform::View*> views = pageViews();
    // Kept apart from the block loop because a status block uses two views.
    size_t next = 0;
    int blockNumber = 0;
    for (const Block& block : expectedBlocks()) {
        SCOPED_TRACE("block " + std::to_string(++blockNumber));
        // Headers and paragraphs all share x 12 and width 294.
        const platform::Rect frame(12, block.y, 294, block.height);
        if (block.kind == Kind::Status) {
            ASSERT_LT(next, views.size());
            auto* picture = qobject_cast<platform::ImageView*>(views[next++]);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->imageName(), "Block" + block.statusWord + ".png");
            EXPECT_FALSE(picture->image().isNull());
            // The picture stands in its 40-point row, shrunk only if it is larger, with its
            // own proportions; the description keeps its place beside it whatever the size.
            const platform::Rect shown = picture->frame();
            // Checks the picture's fit against the image's own size: at most 40 by 40, and either
            // its natural width or one side at 40, proportions kept; an 80 by 40 image would show
            // at 40 by 20, since 40 × 40 equals 20 × 80.
            const platform::Size own = picture->image().size();
            EXPECT_EQ(shown.origin, (platform::Point{12, block.y}));
            EXPECT_LE(shown.width(), 40);
            EXPECT_LE(shown.height(), 40);
            EXPECT_TRUE(shown.width() == own.width || shown.width() == 40 || shown.height() == 40);
            EXPECT_FLOAT_EQ(shown.width() * own.height, shown.height() * own.width);
        }
        ASSERT_LT(next, views.size());
        auto* label = qobject_cast<platform::Label*>(views[next++]);
        ASSERT_NE(label, nullptr);
        expectLabelSettings(label);
        if (block.kind == Kind::Header) {
            EXPECT_EQ(label->frame(), frame);
            EXPECT_EQ(label->font().pixelSize(), 17);
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->textColor(), SectionHeader::accentColor());
        } else if (block.kind == Kind::Status) {
            // The description sits 50 points right of the picture column and 5 below the row's
            // top, so the Halal row at 920 puts its label at 925.
            EXPECT_EQ(label->frame(), platform::Rect(62, block.y + 5, 294, 24));
            expectBodyLook(label);
        } else {
            EXPECT_EQ(label->frame(), frame);
            expectBodyLook(label);
        }
        // An exact text needs no length check, so the loop moves on.
        if (block.length == 0) {
            EXPECT_EQ(label->text(), block.text);
            continue;
        }
        // A written paragraph: its opening as given, its length as the page asks.
        EXPECT_TRUE(label->text().startsWith(block.text)) << label->text().toStdString();
        // A guideline's "N. " prefix and the support address are left out of the length, so the
        // expected lengths stay fixed whatever address the build uses.
        const int number = block.kind == Kind::Guideline ? 3 : 0;
        const int address = label->text().contains(Email) ? static_cast<int>(Email.size()) : 0;
        EXPECT_EQ(label->text().size() - number - address, block.length);
    }
    // Every page view must belong to a block.
    EXPECT_EQ(next, views.size());
}

// Records the top of each label that contains the address, as text, in page order.
TEST_F(SettingsHelpTest, TheSupportAddressStandsInBothParagraphsThatAskForIt) {
    QStringList withAddress;
    for (platform::Label* label : pageLabels()) {
        if (label->text().contains(Email))
            withAddress << QString::number(label->frame().y());
    }
    EXPECT_EQ(withAddress, QStringList({"1300", "2050"}));
    // The address is the one the build was configured with.
    EXPECT_EQ(Email, QStringLiteral(QUORLIN_CONFIGURED_SUPPORT_EMAIL));
}

// Every text shows whole inside its frame, and where frames overlap the texts, drawn in
// the middle of their frames, still stand clear of each other.
TEST_F(SettingsHelpTest, EveryTextShowsWholeAndClearOfItsNeighbours) {
    // The first text only has to start at or below the page's top.
    float previousBottom = 0;
    for (platform::Label* label : pageLabels()) {
        SCOPED_TRACE(label->text().left(40).toStdString());
        // Lays the text out again at the frame's width with no line limit, the same wrapping the
        // label uses.
        const platform::TextLayout layout(label->text(), label->font());
        const QStringList all =
            layout.lines(label->frame().width(), 0, platform::LineBreakMode::WordWrap);
        // Equal lists mean the label cut nothing off.
        EXPECT_EQ(label->visibleLines(), all);
        const float textHeight = layout.lineHeight() * static_cast<float>(all.size());
        // Text is centred in its frame: with y 140, height 60 and two lines totalling 40 points,
        // the text runs from 150 to 190, and the next label's text must start at 190 or lower.
        const float top = label->frame().y() + (label->frame().height() - textHeight) / 2;
        EXPECT_GE(top, previousBottom);
        previousBottom = top + textHeight;
        // Nothing is drawn beyond the window's right edge.
        EXPECT_LE(label->frame().x() + layout.widestLine(all), 320);
    }
}

TEST_F(SettingsHelpTest, ThePageScrollsFromItsTopToTheEndOfItsContent) {
    stack->screenshot("help_top");
    help->scrollView()->setContentOffset({0, 750}, false);
    // The new offset is in place at once, as this check requires.
    EXPECT_EQ(help->scrollView()->contentOffset().y, 750);
    stack->screenshot("help_middle");
    help->scrollView()->setContentOffset({0, 1700}, false);
    stack->screenshot("help_guidelines");

    const float visible = help->scrollView()->bounds().height();
    // 5000 lies past the end, so the offset stops at the content height less the visible height.
    help->scrollView()->setContentOffset({0, 5000}, false);
    EXPECT_EQ(help->scrollView()->contentOffset().y, 2560 - visible);
    stack->screenshot("help_bottom");
}

} // namespace
