/*
 * Drives the processing screen through turns of the run loop. initWithImageAndRect packs the photo
 * and rectangle into a ConversionRequest and defers convertPhoto. That call runs recognition into
 * ingredients_ and failure_, then defers finishedConvertingImage, which picks showResults or
 * showFailure by whether failure_ is empty. showResults fills tableData_, which backs the row
 * count, the cells and row selection. The outlets exist only once the view is loaded, so each
 * display step loads the view first.
 */
#include "ScanProcessViewController.h"

#include "CellLoader.h"
#include "IngredientDataController.h"
#include "IngredientViewController.h"
#include "ScanResultTableViewCell.h"
#include "SelectedRow.h"

#include "Platform/Label.h"
#include "Platform/Log.h"
#include "Platform/NavigationController.h"
#include "Platform/RunLoop.h"
#include "Platform/TableView.h"
#include "Platform/View.h"

namespace {
// No delay, yet a later turn of the loop: what was asked for before (the push, drawing the
// processing message) happens first.
constexpr double NextTurn = 0.0;
} // namespace

ScanProcessViewController::ScanProcessViewController(const QString& nibName)
    : ViewController(nibName) {
    // Binds each outlet name to its member. The members are usable only after view() has loaded,
    // which showResults and showFailure ensure.
    outlet("tableView", tableView_);
    outlet("processingMessageView", processingMessageView_);
    outlet("noResultsMessageView", noResultsMessageView_);
    outlet("footerMessageView", footerMessageView_);
    outlet("failureMessageView", failureMessageView_);
    outlet("failureReasonLabel", failureReasonLabel_);
}

ScanProcessViewController::~ScanProcessViewController() {
    platform::Log::write(QStringLiteral("Process dealloc"));
}

void ScanProcessViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitle(QStringLiteral("Processing"));
    navigationItem()->setHidesBackButton(true);
}

void ScanProcessViewController::initWithImageAndRect(const platform::Image& photo,
                                                     const platform::Rect& rect) {
    // The request is captured by value, so the photo and rectangle are still held when the
    // deferred call runs.
    const ConversionRequest request{photo, OcrRect(rect)};
    platform::RunLoop::performAfterDelay(NextTurn, this,
                                         [this, request] { convertPhoto(request); });
}

void ScanProcessViewController::convertPhoto(const ConversionRequest& request) {
    const platform::Rect rect = request.ocrRect.getCGRect();
    // Each conversion makes a new OcrController, replacing any earlier one held in the member.
    ocrController_ = std::make_unique<OcrController>();
    // Blocks the main loop until the engine has read the rectangle.
    ingredients_ = ocrController_->convertImageToTextLocal(request.image, rect, &failure_);
    // Results are shown on a further turn rather than directly from here.
    platform::RunLoop::scheduledTimer(NextTurn, this,
                                      &ScanProcessViewController::finishedConvertingImage);
}

void ScanProcessViewController::finishedConvertingImage() {
    // An empty failure_ counts as success even when no numbers were read; that case reaches the
    // no-results message through toggleMessageView.
    if (failure_.isEmpty())
        showResults(ingredients_);
    else
        showFailure(failure_);
}

void ScanProcessViewController::showResults(const QStringList& ingredients) {
    // Recognition may end before the push has built the view: the outlets come with it,
    // and its title must not replace this one.
    platform::View* own = view();
    IngredientDataController data;
    tableData_ = data.loadIngredientsByNumbers(ingredients);
    // A catalogue failure shows the failure screen instead, so the title never becomes Results.
    // tableData_ keeps whatever the lookup returned.
    if (data.loadFailed()) {
        showFailure(OcrController::catalogueFailure());
        return;
    }
    setTitle(QStringLiteral("Results"));
    tableView_->setBackgroundColor(Qt::transparent);
    own->setBackgroundColor(Qt::transparent);
    tableView_->reloadData();
    toggleMessageView();
}

void ScanProcessViewController::toggleMessageView() {
    // After results, exactly one of the two messages shows: the footer when rows exist, the
    // no-results view when none do.
    processingMessageView_->setHidden(true);
    tableView_->setHidden(false);
    const bool found = !tableData_.empty();
    noResultsMessageView_->setHidden(found);
    footerMessageView_->setHidden(!found);
}

void ScanProcessViewController::showFailure(const QString& reason) {
    view(); // the outlets come with the view, which recognition may have ended before
    setTitle(QStringLiteral("Scan Failed"));
    failureReasonLabel_->setText(reason);
    processingMessageView_->setHidden(true);
    failureMessageView_->setHidden(false);
}

int ScanProcessViewController::numberOfRowsInSection(platform::TableView*, int) {
    // The table has a single section, so the section argument is ignored.
    return static_cast<int>(tableData_.size());
}

platform::TableViewCell*
ScanProcessViewController::cellForRowAtIndexPath(platform::TableView* table,
                                                 const platform::IndexPath& indexPath) {
    auto* cell = CellLoader::reusableCell<ScanResultTableViewCell>(table, cellIdentifier);
    // at() throws if the row is outside tableData_.
    cell->setCell(tableData_.at(indexPath.row));
    return cell;
}

void ScanProcessViewController::didSelectRowAtIndexPath(platform::TableView*,
                                                        const platform::IndexPath& indexPath) {
    navigationController()->pushViewController(
        IngredientViewController::forIngredientId(tableData_.at(indexPath.row).id()), true);
}

void ScanProcessViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // Clears the highlight of the row that was tapped before the detail screen was pushed.
    SelectedRow::deselect(tableView_);
}

void ScanProcessViewController::redirectToNewScan() {
    // Pops straight to the root without animation once this view has been taken off screen.
    view()->removeFromSuperview();
    navigationController()->popToRootViewControllerAnimated(false);
}
