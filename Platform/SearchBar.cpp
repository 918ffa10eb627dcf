/*
 * Wraps a QLineEdit and a Cancel BarButton in a View. Edits, Return and Cancel taps are passed to
 * an optional delegate, which may also veto starting or ending editing through a first-responder
 * flag. An event filter on the field turns a mouse press into becomeFirstResponder().
 * layoutParts() places both parts on every resize and whenever the Cancel button is shown or
 * hidden. drawRect() paints the bar's gradient behind them.
 */
#include "Platform/SearchBar.h"

#include "Platform/BarButton.h"
#include "Platform/Font.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Window.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

namespace {

// Width of the Cancel button in points; layoutParts() keeps a further 6-point gap at the right
// edge.
constexpr float CancelWidth = 60;

// The magnifier is drawn at run time on a transparent 16×16 pixmap as a grey ring with a handle,
// and it sits at the leading edge of the field.
QIcon magnifierIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 120, 120), 2));
    p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
    return QIcon(pixmap);
}

} // namespace

// The default delegate does nothing and allows both beginning and ending editing.
void SearchBarDelegate::textDidChange(SearchBar*, const QString&) {}
bool SearchBarDelegate::searchBarShouldBeginEditing(SearchBar*) {
    return true;
}
bool SearchBarDelegate::searchBarShouldEndEditing(SearchBar*) {
    return true;
}
void SearchBarDelegate::searchBarSearchButtonClicked(SearchBar*) {}
void SearchBarDelegate::searchBarCancelButtonClicked(SearchBar*) {}

SearchBar::SearchBar(QWidget* parent)
    : View(parent), field_(new QLineEdit(this)),
      cancel_(new BarButton(BarButton::Shape::Plain, this)) {
    field_->setFont(Font::systemFontOfSize(15));
    field_->setFrame(false);
    field_->addAction(magnifierIcon(), QLineEdit::LeadingPosition);
    field_->setClearButtonEnabled(true);
    field_->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #8a94a4; border-radius: 14px;"
        " padding: 0 6px; color: black; }"));
    // Lets eventFilter() see presses on the field before the field handles them.
    field_->installEventFilter(this);
    // textEdited is emitted only for the user's edits, so setText() never reaches the delegate.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (delegate_)
            delegate_->textDidChange(this, text);
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (delegate_)
            delegate_->searchBarSearchButtonClicked(this);
    });

    cancel_->setTitle(QStringLiteral("Cancel"));
    cancel_->setTint(QColor(104, 120, 146));
    connect(cancel_, &BarButton::tapped, this, &SearchBar::cancelTapped);
    cancel_->hide();
    // The bar starts out spanning the window's width at the fixed Height.
    setFrame(Rect(0, 0, Window::Width, Height));
}

QString SearchBar::text() const {
    return field_->text();
}
void SearchBar::setText(const QString& text) {
    field_->setText(text);
}
QString SearchBar::placeholder() const {
    return field_->placeholderText();
}
void SearchBar::setPlaceholder(const QString& placeholder) {
    field_->setPlaceholderText(placeholder);
}

// The animated flag is ignored; the parts are laid out again at once.
void SearchBar::setShowsCancelButton(bool shows, bool) {
    showsCancelButton_ = shows;
    layoutParts();
}

// When the bar is already first responder, the delegate is not asked again. A veto returns false
// and leaves the focus where it was.
bool SearchBar::becomeFirstResponder() {
    if (firstResponder_)
        return true;
    if (delegate_ && !delegate_->searchBarShouldBeginEditing(this))
        return false;
    firstResponder_ = true;
    field_->setFocus(Qt::OtherFocusReason);
    return true;
}

// firstResponder_ changes only in these two methods, not on the field's own focus events.
bool SearchBar::resignFirstResponder() {
    if (!firstResponder_)
        return true;
    if (delegate_ && !delegate_->searchBarShouldEndEditing(this))
        return false;
    firstResponder_ = false;
    field_->clearFocus();
    return true;
}

void SearchBar::cancelTapped() {
    if (delegate_)
        delegate_->searchBarCancelButtonClicked(this);
}

// Returning true swallows the press, so a vetoed tap neither focuses the field nor moves its
// cursor. Once the bar is first responder, presses pass straight through.
bool SearchBar::eventFilter(QObject* watched, QEvent* event) {
    // A tap into the field starts editing, when the delegate lets it.
    if (watched == field_ && event->type() == QEvent::MouseButtonPress && !firstResponder_) {
        if (!becomeFirstResponder())
            return true;
    }
    return View::eventFilter(watched, event);
}

// Handles only the "delegate" link; other links go to View. An empty string means success, while a
// target that is not a SearchBarDelegate yields a message naming it.
QString SearchBar::connectLink(const QString& link, QObject* target, const QString& value) {
    if (link != QLatin1String("delegate"))
        return View::connectLink(link, target, value);
    auto* delegate = dynamic_cast<SearchBarDelegate*>(target);
    if (!delegate)
        return QStringLiteral("%1 is not a SearchBarDelegate").arg(target->objectName());
    delegate_ = delegate;
    return {};
}

// Example: bounds of 320×44 with Cancel shown give cancelSpace 66, a field at (7, 7) that is
// 240×30, and Cancel at x 254, 60 wide. Hidden, the field grows to 306. Cancel's frame is set
// either way.
void SearchBar::layoutParts() {
    const Rect own = bounds();
    const float cancelSpace = showsCancelButton_ ? CancelWidth + 6 : 0;
    field_->setGeometry(
        QRectF(7, (own.height() - 30) / 2, own.width() - 14 - cancelSpace, 30).toRect());
    cancel_->setFrame(
        Rect(own.width() - CancelWidth - 6, (own.height() - 30) / 2, CancelWidth, 30));
    cancel_->setVisible(showsCancelButton_);
}

void SearchBar::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    layoutParts();
}

// Paints a top-to-bottom gradient over the drawn rect and a darker one-point line along its bottom
// edge.
void SearchBar::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    QLinearGradient fill(0, 0, 0, rect.height());
    fill.setColorAt(0, QColor(200, 208, 218));
    fill.setColorAt(1, QColor(160, 172, 188));
    p.fillRect(rect.toQt(), fill);
    p.fillRect(QRectF(0, rect.height() - 1, rect.width(), 1), QColor(110, 120, 134));
}

} // namespace platform
