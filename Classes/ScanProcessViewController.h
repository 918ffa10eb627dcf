#pragma once

#include "Ingredient.h"
#include "OcrController.h"
#include "OcrRect.h"

#include "Platform/Image.h"
#include "Platform/TableViewDataSource.h"
#include "Platform/ViewController.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace platform {
class Label;
class TableView;
class View;
} // namespace platform

// The end of every scan: reads the photo's rectangle, looks the numbers found up in the
// catalogue and lists the additives; a row opens the additive's detail screen.
class ScanProcessViewController : public platform::ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
    Q_OBJECT

public:
    // What the deferred recognition needs: the photo and the rectangle to read.
    struct ConversionRequest {
        platform::Image image;
        OcrRect ocrRect;
    };

    static inline const QString cellIdentifier = QStringLiteral("ScanResultTableViewCell");

    explicit ScanProcessViewController(const QString& nibName = {});
    ~ScanProcessViewController() override;

    // The screen's entry, right after the push: recognition starts at a later turn.
    void initWithImageAndRect(const platform::Image& photo, const platform::Rect& rect);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void convertPhoto(const ConversionRequest& request);
    void finishedConvertingImage();
    void showResults(const QStringList& ingredients);
    void toggleMessageView();
    // A photo that could not be read at all: what went wrong and what to do, in place of
    // the results.
    void showFailure(const QString& reason);

    int numberOfRowsInSection(platform::TableView* tableView, int section) override;
    platform::TableViewCell* cellForRowAtIndexPath(platform::TableView* tableView,
                                                   const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView* tableView,
                                 const platform::IndexPath& indexPath) override;

    platform::TableView* tableView() const { return tableView_; }
    platform::View* processingMessageView() const { return processingMessageView_; }
    platform::View* noResultsMessageView() const { return noResultsMessageView_; }
    platform::View* footerMessageView() const { return footerMessageView_; }
    platform::View* failureMessageView() const { return failureMessageView_; }
    platform::Label* failureReasonLabel() const { return failureReasonLabel_; }
    const QStringList& ingredients() const { return ingredients_; }
    const std::vector<Ingredient>& tableData() const { return tableData_; }

public slots:
    // Back to the scan tab's root, which opens the camera again.
    void redirectToNewScan();

private:
    platform::TableView* tableView_ = nullptr;
    platform::View* processingMessageView_ = nullptr;
    platform::View* noResultsMessageView_ = nullptr;
    platform::View* footerMessageView_ = nullptr;
    platform::View* failureMessageView_ = nullptr;
    platform::Label* failureReasonLabel_ = nullptr;
    std::unique_ptr<OcrController> ocrController_;
    QStringList ingredients_;
    QString failure_;
    std::vector<Ingredient> tableData_;
};
