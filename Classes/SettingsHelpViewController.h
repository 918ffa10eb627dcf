#pragma once

#include "HalalStatus.h"
#include "Platform/Geometry.h"
#include "Platform/ViewController.h"

namespace platform {
class Label;
class ScrollView;
} // namespace platform

// The help page: fixed text at fixed places in one scroll view, built once when the
// view loads. It does nothing but scroll.
class SettingsHelpViewController : public platform::ViewController {
    Q_OBJECT

public:
    explicit SettingsHelpViewController(const QString& nibName = {});

    platform::ScrollView* scrollView() const { return scrollView_; }

    void viewDidLoad() override;
    void loadHelpText();

private:
    void addUsageHelp();
    void addResultsHelp();
    void addCorrectionsHelp();
    void addScanningHelp();
    void addDisclaimer();

    void addHeader(const QString& text, const platform::Rect& rect);
    void addParagraph(const QString& text, const platform::Rect& rect);
    void addHalalStatusDescription(HalalStatus halalStatus, const platform::Rect& rect);
    void addGuidelineDescription(int number, const QString& text, const platform::Rect& rect);
    platform::Label* addLabel(const QString& text, const platform::Rect& rect);

    platform::ScrollView* scrollView_ = nullptr;
};
