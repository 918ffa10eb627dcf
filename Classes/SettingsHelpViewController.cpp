/*
 * Builds the help page once, when its view loads. Each section helper adds headers and paragraphs
 * as labels at fixed frames in one column of the scroll view, and the content size is set after
 * all of them. Headers and paragraphs differ only in font and colour, and both go through
 * addLabel, which adds each label to the scroll view. Halal status rows add the status picture,
 * fitted into a square, with its description beside it. Guideline rows put a number in front, and
 * two paragraphs have the support address filled in.
 */
#include "SettingsHelpViewController.h"

#include "IngredientHelper.h"
#include "ProductContacts.h"
#include "SectionHeader.h"

#include "Platform/Font.h"
#include "Platform/Image.h"
#include "Platform/ImageView.h"
#include "Platform/Label.h"
#include "Platform/ScrollView.h"

#include <algorithm>

namespace {

// Every block of the page stands in the same column.
constexpr float BlockX = 12;
// Width of the column that every block fills, starting 12 points in.
constexpr float BlockWidth = 294;
// The size given to the scroll view's content once every block is added. It is fixed and is not
// measured from the blocks.
constexpr platform::Size ContentSize{294, 2560};
// Side of the square that status pictures are fitted into.
constexpr float StatusPictureSide = 40;

// Only y and height vary: blockFrame(106, 24) gives x 12, y 106, width 294, height 24.
platform::Rect blockFrame(float y, float height) {
    return platform::Rect(BlockX, y, BlockWidth, height);
}

// The longer paragraphs, each written to fit its frame in the body font.
const char* const LookingUpText =
    "You can look up e-numbers with the 'Ingredients' and 'Search' features of Quorlin. Or you "
    "can point your camera at the ingredients list of a product, and Quorlin will find the "
    "e-numbers in it for you automatically.";
const char* const ENumbersText =
    "E-numbers are number codes for food additives that have been approved for use by the "
    "European Commission. On the ingredients list of a product they are shown as the letter E "
    "followed by a number, for example E100, although many products leave out the letter E.";
const char* const HowToScanText =
    "To scan, hold the ingredients list of the product up to the camera, facing the direction "
    "shown on the camera screen. Make sure that the photo is in focus before you take it. Then "
    "crop the photo to the ingredients that you want to scan and press 'Done'. After a short "
    "wait, the e-numbers found in the product are shown alongside their halal status.";
const char* const ResultsText =
    "When a scan has finished, Quorlin lists the e-numbers that it found in the product. Each "
    "e-number is shown with its halal status beside it, so you can judge the product easily.";
const char* const ResearchText =
    "Quorlin was made by Muslims for Muslims. We share your concern for the correct halal status "
    "of every e-number, and we have researched many reliable sources to make the halal statuses "
    "in Quorlin as accurate as possible.";
// withSupportEmail replaces %1 with the support address, and it does the same for StillBadText.
const char* const ReportErrorText = "If you feel that an error has been made, please write to us "
                                    "at %1 and we promise to correct any errors.";
const char* const ScanSpeedText =
    "Scanning can take a while, depending on how many ingredients are in the photo. Cropping the "
    "photo to just the ingredients you need makes scanning faster and more accurate. Good "
    "lighting also helps scans to finish quicker.";
const char* const CropGuidelineText =
    "Crop the photo so that it includes only the ingredients list. After taking the photo, use "
    "the crop feature to narrow it down to just the ingredients that you wish to scan for "
    "e-numbers.";
const char* const DirectionGuidelineText =
    "Scan the ingredients in the direction of the text shown on the screen. Hold the camera "
    "sideways, so that the text is upright on the camera, before you take the photo.";
const char* const StillBadText =
    "If you still get bad results after following these guidelines, please email us at %1 with "
    "the photo of your product, and we will help you with any problems you have.";
const char* const OwnDecisionText =
    "- Quorlin was made by Muslims for Muslims. The halal statuses of the e-numbers have been "
    "intensively researched, but we cannot guarantee that the results are correct. You make your "
    "own decision on whether or not a product is halal, and the makers of Quorlin are not "
    "responsible for your decision.";
const char* const OnlyENumbersText =
    "- Quorlin only scans food additive numbers (e-numbers). The other ingredients are never "
    "scanned, so you must always go through all of the ingredients on the product yourself.";
const char* const RecognitionText =
    "- Text recognition cannot guarantee fully accurate results. Quorlin may recognise the wrong "
    "additives or it may miss some of the ones scanned, so you should always verify the results "
    "yourself.";

// The scale is the smallest of 1 and the two fits, so a picture is only ever shrunk and keeps its
// shape. An 80 × 60 picture gives min(1, 0.5, 0.67) = 0.5, so it becomes 40 × 30, while a 20 × 20
// picture stays 20 × 20. Taking the max with 1 keeps a zero side from dividing by zero, so a 0 × 0
// image stays 0 × 0.
platform::Size statusPictureSize(platform::Size own) {
    const float scale = std::min({1.0f, StatusPictureSide / std::max(own.width, 1.0f),
                                  StatusPictureSide / std::max(own.height, 1.0f)});
    return {own.width * scale, own.height * scale};
}

// The text's %1 becomes the support address.
QString withSupportEmail(const char* text) {
    return QString::fromUtf8(text).arg(ProductContacts::supportEmail());
}

} // namespace

SettingsHelpViewController::SettingsHelpViewController(const QString& nibName)
    : ViewController(nibName) {
    // The scroll view is the outlet "scrollView" and must be set before viewDidLoad adds anything
    // to it.
    outlet("scrollView", scrollView_);
}

void SettingsHelpViewController::viewDidLoad() {
    setTitle(QStringLiteral("Help"));
    // Called once per load; calling it again would add a second copy of every block.
    loadHelpText();
}

// Blocks stand exactly at their frames, also where frames overlap: each text sits in
// the middle of its own frame, clear of its neighbours' text.
void SettingsHelpViewController::loadHelpText() {
    // Each block's position comes from its frame and not from the call order; the order only
    // decides which label is added first.
    addUsageHelp();
    addResultsHelp();
    addCorrectionsHelp();
    addScanningHelp();
    addDisclaimer();
    // Set after the blocks; it fixes how far the page can scroll and does not follow the blocks.
    scrollView_->setContentSize(ContentSize);
}

void SettingsHelpViewController::addUsageHelp() {
    addHeader(QStringLiteral("How do I use Quorlin"), blockFrame(106, 24));
    addParagraph(QStringLiteral("Quorlin can help you determine whether a product is halal or not "
                                "based on the e-numbers of the product."),
                 blockFrame(140, 60));
    addParagraph(QString::fromUtf8(LookingUpText), blockFrame(205, 100));
    addHeader(QStringLiteral("What are e-numbers?"), blockFrame(310, 24));
    addParagraph(QString::fromUtf8(ENumbersText), blockFrame(344, 120));
    addHeader(QStringLiteral("How do I scan for e-numbers?"), blockFrame(474, 24));
    addParagraph(QStringLiteral("With Quorlin, you can take a photo of the ingredients list of a "
                                "product and get a list of e-numbers with their halal status "
                                "automatically."),
                 blockFrame(510, 80));
    addParagraph(QString::fromUtf8(HowToScanText), blockFrame(595, 150));
}

void SettingsHelpViewController::addResultsHelp() {
    addHeader(QStringLiteral("What do the results mean?"), blockFrame(760, 24));
    addParagraph(QString::fromUtf8(ResultsText), blockFrame(800, 80));
    addParagraph(QStringLiteral("The halal statuses are as follows:"), blockFrame(890, 25));
    // Four status rows, each 40 high and 50 below the one before, from 920 to 1110.
    addHalalStatusDescription(HalalStatus::Halal, blockFrame(920, 40));
    addHalalStatusDescription(HalalStatus::Haram, blockFrame(970, 40));
    addHalalStatusDescription(HalalStatus::Mushbooh, blockFrame(1020, 40));
    addHalalStatusDescription(HalalStatus::Unknown, blockFrame(1070, 40));
}

void SettingsHelpViewController::addCorrectionsHelp() {
    addHeader(QStringLiteral("I feel an e-number is incorrectly labelled."), blockFrame(1130, 48));
    addParagraph(QString::fromUtf8(ResearchText), blockFrame(1185, 120));
    addParagraph(withSupportEmail(ReportErrorText), blockFrame(1300, 80));
    addHeader(QStringLiteral("Does Quorlin scan all ingredients?"), blockFrame(1390, 40));
    addParagraph(QStringLiteral("No. Quorlin will only scan ingredients with e-numbers. All other "
                                "ingredients will not be scanned. You must manually check them "
                                "for their halal statuses."),
                 blockFrame(1430, 120));
    addParagraph(QStringLiteral("Quorlin may miss a few e-numbers as the process of converting to "
                                "text is not perfect."),
                 blockFrame(1530, 60));
}

void SettingsHelpViewController::addScanningHelp() {
    addHeader(QStringLiteral("Scanning takes a long time."), blockFrame(1590, 24));
    addParagraph(QString::fromUtf8(ScanSpeedText), blockFrame(1620, 120));
    addHeader(QStringLiteral("Scanning didn't work or gave incorrect e-numbers."),
              blockFrame(1745, 48));
    // The number is passed in rather than counted, so reordering these calls does not renumber
    // them.
    addGuidelineDescription(1,
                            QStringLiteral("Good lighting is essential. Ensure that the product "
                                           "is scanned in a well light area."),
                            blockFrame(1800, 40));
    addGuidelineDescription(
        2, QStringLiteral("Focus the camera on the product before taking the photo."),
        blockFrame(1840, 40));
    addGuidelineDescription(3, QString::fromUtf8(CropGuidelineText), blockFrame(1868, 120));
    addGuidelineDescription(4, QString::fromUtf8(DirectionGuidelineText), blockFrame(1955, 120));
    addParagraph(withSupportEmail(StillBadText), blockFrame(2050, 120));
}

void SettingsHelpViewController::addDisclaimer() {
    // The disclaimer paragraphs carry their leading dash in their own text, so no bullet is drawn
    // here.
    addHeader(QStringLiteral("Disclaimer"), blockFrame(2160, 40));
    addParagraph(QString::fromUtf8(OwnDecisionText), blockFrame(2200, 150));
    addParagraph(QString::fromUtf8(OnlyENumbersText), blockFrame(2330, 150));
    addParagraph(QString::fromUtf8(RecognitionText), blockFrame(2430, 150));
}

void SettingsHelpViewController::addHeader(const QString& text, const platform::Rect& rect) {
    platform::Label* label = addLabel(text, rect);
    // Headers use bold 17 points in the same accent colour as section headers.
    label->setFont(platform::Font::boldSystemFontOfSize(17));
    label->setTextColor(SectionHeader::accentColor());
}

void SettingsHelpViewController::addParagraph(const QString& text, const platform::Rect& rect) {
    platform::Label* label = addLabel(text, rect);
    // Paragraphs use the 14 point system font, in white.
    label->setFont(platform::Font::systemFontOfSize(14));
    label->setTextColor(Qt::white);
}

// The description keeps its place beside the picture, whatever the picture's size.
// The status pictures are drawn large for the additive screen; a row of this page is 40
// points high and 50 from the next, so a larger picture is shown shrunk to fit 40 × 40.
void SettingsHelpViewController::addHalalStatusDescription(HalalStatus halalStatus,
                                                           const platform::Rect& rect) {
    const IngredientHelper::HalalStatusDisplay& status =
        IngredientHelper::displayOfHalalStatus(halalStatus);
    auto* picture = new platform::ImageView();
    // The image must be set before the frame, because the frame's size is read from the loaded
    // image.
    picture->setImageNamed(status.picture);
    // Placed at the row's origin, at the image's own size as fitted by statusPictureSize.
    picture->setFrame(platform::Rect(rect.origin, statusPictureSize(picture->image().size())));
    scrollView_->addSubview(picture);
    // The description starts 50 to the right of the row and 5 down, and is 24 high: a row at (12,
    // 920) puts it at (62, 925, 294, 24).
    addParagraph(status.description, platform::Rect(rect.x() + 50, rect.y() + 5, rect.width(), 24));
}

void SettingsHelpViewController::addGuidelineDescription(int number, const QString& text,
                                                         const platform::Rect& rect) {
    // The two arg calls fill %1 with the number and then %2 with the text, giving for example "2.
    // Focus the camera...".
    addParagraph(QStringLiteral("%1. %2").arg(number).arg(text), rect);
}

platform::Label* SettingsHelpViewController::addLabel(const QString& text,
                                                      const platform::Rect& rect) {
    auto* label = new platform::Label(rect);
    label->setText(text);
    // Word wrap with a line count of 0 lets a paragraph wrap over several lines within its frame.
    label->setLineBreakMode(platform::LineBreakMode::WordWrap);
    label->setNumberOfLines(0);
    // The background and shadow are clear, so only the text is painted over the page.
    label->setBackgroundColor(Qt::transparent);
    label->setShadowColor(Qt::transparent);
    scrollView_->addSubview(label);
    // Returned so the caller can set the font and colour after the label is already in the scroll
    // view.
    return label;
}
