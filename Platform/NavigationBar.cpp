/*
 * Lays out and paints the bar: a centred, shadowed title label and a back button over a glossy
 * gradient with a dark bottom line. showItem() sets both parts and lays them out again, and so
 * does resizeEvent(). The button's tapped signal is passed on as backTapped.
 */
#include "Platform/NavigationBar.h"

#include "Platform/BarButton.h"
#include "Platform/Font.h"
#include "Platform/GlossyFill.h"
#include "Platform/GraphicsContext.h"
#include "Platform/Label.h"
#include "Platform/TextLayout.h"
#include "Platform/Window.h"

#include <QLinearGradient>

namespace platform {

NavigationBar::NavigationBar()
    : titleLabel_(new Label(this)), backButton_(new BarButton(BarButton::Shape::Back, this)) {
    titleLabel_->setFont(Font::boldSystemFontOfSize(20));
    titleLabel_->setTextColor(Qt::white);
    titleLabel_->setShadowColor(QColor(0, 0, 0, 140));
    titleLabel_->setShadowOffset(Size{0, -1});
    titleLabel_->setBackgroundColor(Qt::transparent);
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // Clicks on the title pass through to the bar beneath it.
    titleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    backButton_->hide();
    connect(backButton_, &BarButton::tapped, this, &NavigationBar::backTapped);
    // Starts as wide as the window and Height tall.
    setFrame(Rect(0, 0, Window::Width, Height));
}

void NavigationBar::showItem(const QString& title, const QString& backTitle, bool backButtonShown) {
    titleLabel_->setText(title);
    backButton_->setTitle(backTitle.isEmpty() ? QStringLiteral("Back") : backTitle);
    backButton_->setVisible(backButtonShown);
    layoutParts();
}

QString NavigationBar::title() const {
    return titleLabel_->text();
}

bool NavigationBar::isBackButtonShown() const {
    // isVisibleTo(this) reports the button's own shown state, true even while the bar itself is
    // hidden or not yet on screen.
    return backButton_->isVisibleTo(this);
}

void NavigationBar::layoutParts() {
    const Rect own = bounds();
    const float buttonWidth = backButton_->preferredWidth();
    // The button sits 5 from the left edge and is 30 high, centred vertically: on a 44-high bar,
    // (44 - 30) / 2 = 7.
    backButton_->setFrame(Rect(5, (own.height() - 30) / 2, buttonWidth, 30));
    // The title stays centred on the bar and keeps clear of the back button; one too long
    // for the middle takes all the room right of the button before it is cut.
    const float side = backButton_->isVisibleTo(this) ? buttonWidth + 10 : 10;
    const float centred = own.width() - 2 * side;
    const float needed = sizeWithFont(titleLabel_->text(), titleLabel_->font()).width;
    // Example: a 320-wide bar with a 60-wide button gives side 70 and centred 180. A 150-wide
    // title gets 180 and stays centred; a 200-wide one gets 320 - 70 - 10 = 240, keeping 10 clear
    // on the right.
    const float width = needed <= centred ? centred : own.width() - side - 10;
    titleLabel_->setFrame(Rect(side, 0, width, own.height()));
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
    View::resizeEvent(event);
    layoutParts();
}

void NavigationBar::drawRect(const Rect& rect) {
    QPainter& p = GraphicsContext::current()->painter();
    const GlossyFill gloss{QColor(176, 188, 205), QColor(130, 148, 174), QColor(117, 137, 166),
                           QColor(108, 130, 160)};
    const QLinearGradient fill = gloss.gradient({0, 0}, {0, rect.height()});
    p.fillRect(rect.toQt(), fill);
    p.fillRect(QRectF(0, rect.height() - 1, rect.width(), 1), QColor(45, 54, 66));
}

} // namespace platform
