/*
 * Declares the delegate interface and the search bar view. Every delegate method has a default
 * body that does nothing or allows, so a delegate overrides only what it needs. The text,
 * placeholder and showsCancelButton properties let the bar be set by name; the last one's setter
 * skips animation.
 */
#pragma once

#include "Platform/View.h"

class QLineEdit;

namespace platform {

class BarButton;
class SearchBar;

enum class TextAutocorrectionType { Default = 0, No = 1, Yes = 2 };

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual void textDidChange(SearchBar* searchBar, const QString& text);
    // Returning false keeps the bar from becoming first responder; searchBarShouldEndEditing
    // likewise keeps it from resigning.
    virtual bool searchBarShouldBeginEditing(SearchBar* searchBar);
    virtual bool searchBarShouldEndEditing(SearchBar* searchBar);
    virtual void searchBarSearchButtonClicked(SearchBar* searchBar);
    virtual void searchBarCancelButtonClicked(SearchBar* searchBar);
};

// The search field with its optional Cancel button. Becoming first responder gives the
// field the keyboard focus; resigning takes it away. The desktop's keyboard is not drawn
// over the window, so no keyboard notification is posted: nothing is covered.
class SearchBar : public View {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder)
    Q_PROPERTY(bool showsCancelButton READ showsCancelButton WRITE setShowsCancelButtonValue)

public:
    // Height in points, used for the bar's initial frame.
    static constexpr float Height = 44;

    explicit SearchBar(QWidget* parent = nullptr);

    SearchBarDelegate* delegate() const { return delegate_; }
    // The bar keeps a plain pointer and never deletes it, so the delegate must outlive the bar or
    // be replaced first.
    void setDelegate(SearchBarDelegate* delegate) { delegate_ = delegate; }

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);

    bool showsCancelButton() const { return showsCancelButton_; }
    // animated is accepted but has no effect; the change shows at once.
    void setShowsCancelButton(bool shows, bool animated);

    TextAutocorrectionType autocorrectionType() const { return autocorrection_; }
    void setAutocorrectionType(TextAutocorrectionType type) { autocorrection_ = type; }

    bool becomeFirstResponder();
    bool resignFirstResponder();
    // Reports the flag kept by becomeFirstResponder and resignFirstResponder, not whether the
    // field has focus.
    bool isFirstResponder() const { return firstResponder_; }

    // The parts, for tests that type and tap.
    QLineEdit* textField() const { return field_; }
    BarButton* cancelButton() const { return cancel_; }

    QString connectLink(const QString& link, QObject* target, const QString& value) override;

protected:
    void drawRect(const Rect& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Setter for the showsCancelButton property, always without animation.
    void setShowsCancelButtonValue(bool shows) { setShowsCancelButton(shows, false); }
    void layoutParts();
    void cancelTapped();

    QLineEdit* field_;
    BarButton* cancel_;
    SearchBarDelegate* delegate_ = nullptr;
    bool showsCancelButton_ = false;
    bool firstResponder_ = false;
    TextAutocorrectionType autocorrection_ = TextAutocorrectionType::Default;
};

} // namespace platform
