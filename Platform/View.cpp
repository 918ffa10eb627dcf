/*
 * Wraps a QWidget as a view placed by a float frame, with an optional turn applied while painting
 * and mouse input turned into touch callbacks. setFrame() and setTransform() keep three things in
 * step: the float frame, the unturned bounds size and the rounded integer geometry given to Qt.
 * frame() and bounds() trust the float values only while Qt's geometry still equals that rounded
 * rectangle. Mouse press, move and release build an Event whose touch carries the previous global
 * position and the tap count. The event is accepted only when the callback was overridden, so a
 * touch nobody takes passes up to the parent widget.
 */
#include "Platform/View.h"

#include "Platform/GraphicsContext.h"
#include "Platform/ViewController.h"
#include "Platform/Window.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace platform {

namespace {

// The unturned size whose turned box is `box`.
Size sizeInsideTurnedBox(Size box, float angle) {
    // Solves W = w·c + h·s and H = w·s + h·c for w and h. At 90°, c = 0 and s = 1, so det = −1 and
    // a 20 × 100 box gives 100 × 20.
    const double c = std::fabs(std::cos(static_cast<double>(angle)));
    const double s = std::fabs(std::sin(static_cast<double>(angle)));
    const double det = c * c - s * s;
    // Near 45° the two equations coincide and any split fits, so a square is returned; a box side
    // d gives a side of d / √2.
    if (std::fabs(det) < 1e-6) {
        const double side = std::min(box.width, box.height) / (c + s);
        return {static_cast<float>(side), static_cast<float>(side)};
    }
    return {static_cast<float>((box.width * c - box.height * s) / det),
            static_cast<float>((box.height * c - box.width * s) / det)};
}

} // namespace

View::View(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
}

View::View(const Rect& frame) : View(nullptr) {
    setFrame(frame);
}

View::~View() = default;

Rect View::frame() const {
    // The loader and Qt may place a view by its integer geometry; that one wins then.
    if (geometry() == frameOnScreen_)
        return frame_;
    return Rect::fromQt(QRectF(geometry()));
}

void View::setFrame(const Rect& frame) {
    frame_ = frame;
    boundsSize_ =
        transform_.isIdentity() ? frame.size : sizeInsideTurnedBox(frame.size, transform_.angle);
    // Each value is rounded on its own, so a frame of (10.4, 0, 100.6, 20) becomes the QRect (10,
    // 0, 101, 20).
    frameOnScreen_ =
        QRect(static_cast<int>(std::lround(frame.x())), static_cast<int>(std::lround(frame.y())),
              static_cast<int>(std::lround(frame.width())),
              static_cast<int>(std::lround(frame.height())));
    setGeometry(frameOnScreen_);
    update();
}

Rect View::bounds() const {
    // Once Qt has moved or resized the widget, the stored unturned size no longer applies and the
    // widget's own size is used instead.
    if (geometry() != frameOnScreen_)
        return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
    return Rect(Point{}, boundsSize_);
}

void View::setTransform(const AffineTransform& transform) {
    // The view keeps its own size and turns about its centre, so its box changes.
    const Rect bounds = this->bounds();
    const Rect old = frame();
    transform_ = transform;
    // The new frame is the box around the unturned bounds mapped through the transform, centred
    // where the old frame was. A 100 × 20 view turned 90° gets a 20 × 100 frame with the same
    // centre.
    const QRectF turned = transform_.toQt().mapRect(bounds.toQt());
    const float cx = old.x() + old.width() / 2;
    const float cy = old.y() + old.height() / 2;
    frame_ = Rect(cx - static_cast<float>(turned.width()) / 2,
                  cy - static_cast<float>(turned.height()) / 2, static_cast<float>(turned.width()),
                  static_cast<float>(turned.height()));
    boundsSize_ = bounds.size;
    frameOnScreen_ = frame_.toQt().toRect();
    setGeometry(frameOnScreen_);
    update();
}

void View::addSubview(View* subview) {
    if (!subview)
        return;
    QWidget* container = contentContainer();
    // Raised after reparenting so the newest subview is drawn over its siblings.
    subview->setParent(container);
    subview->raise();
    subview->show();
    didAddSubview(subview);
    // A screen's view added to a view that is already in a window makes that screen appear at
    // once.
    if (subview->controller_ && subview->window())
        subview->controller_->viewWasAddedToWindow();
}

void View::didAddSubview(View*) {}

void View::removeFromSuperview() {
    if (!parentWidget())
        return;
    // Hidden so that, once it has no parent, it does not show as a top-level window of its own.
    hide();
    setParent(nullptr);
}

View* View::superview() const {
    // Widgets that are not Views, such as a scrolling view's content, are stepped over.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<View*>(w))
            return view;
    }
    return nullptr;
}

Window* View::window() const {
    // Starts at the view itself, so a Window is its own window.
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        if (auto* found = qobject_cast<const Window*>(w))
            return const_cast<Window*>(found);
    }
    return nullptr;
}

void View::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

QString View::connectLink(const QString& link, QObject*, const QString&) {
    return QStringLiteral("%1 takes no link \"%2\"").arg(metaObject()->className(), link);
}

void View::drawRect(const Rect&) {}

void View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Rect own = bounds();
    if (!transform_.isIdentity()) {
        // Moves the origin to the widget's centre, turns, then steps back half the unturned size.
        // Drawing in the view's own coordinates thus turns about the centre of the frame box.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.setTransform(transform_.toQt(), true);
        painter.translate(-own.width() / 2.0, -own.height() / 2.0);
    }
    if (backgroundColor_.alpha() > 0)
        painter.fillRect(own.toQt(), backgroundColor_);
    // The context lives until the end of paintEvent, so it covers the whole drawRect call.
    GraphicsContext context(painter);
    drawRect(own);
}

void View::touchesBegan(const std::vector<Touch>&, const Event&) {
    // The default callbacks only mark the touch as not taken; the mouse handlers then leave the Qt
    // event ignored, so Qt hands it on to the parent widget.
    touchIgnored_ = true;
}
void View::touchesMoved(const std::vector<Touch>&, const Event&) {
    touchIgnored_ = true;
}
void View::touchesEnded(const std::vector<Touch>&, const Event&) {
    touchIgnored_ = true;
}

Event View::makeEvent(QMouseEvent* event) {
    const QPointF here = event->globalPosition();
    // The previous location is taken before it is updated, so each touch reports where the one
    // before it was.
    Touch touch(here, lastTouchLocation_, taps_.count());
    lastTouchLocation_ = here;
    return Event({touch});
}

void View::mousePressEvent(QMouseEvent* event) {
    taps_.press(event->globalPosition(), event->timestamp());
    beginTouch(event);
}

void View::beginTouch(QMouseEvent* event) {
    pressed_ = true;
    // Set before makeEvent, so the began touch's previous location is its own location.
    lastTouchLocation_ = event->globalPosition();
    const Event touchEvent = makeEvent(event);
    touchIgnored_ = false;
    touchesBegan(touchEvent.allTouches(), touchEvent);
    event->setAccepted(!touchIgnored_);
}

void View::mouseMoveEvent(QMouseEvent* event) {
    // Moves with no button held (hover) are not touches.
    if (event->buttons() == Qt::NoButton) {
        event->ignore();
        return;
    }
    taps_.move(event->globalPosition());
    const Event touchEvent = makeEvent(event);
    touchIgnored_ = false;
    touchesMoved(touchEvent.allTouches(), touchEvent);
    event->setAccepted(!touchIgnored_);
}

void View::mouseReleaseEvent(QMouseEvent* event) {
    pressed_ = false;
    // The release position is fed to the tap counter before the release, so it can judge the tap
    // by where the finger came up.
    taps_.move(event->globalPosition());
    taps_.release(event->timestamp());
    const Event touchEvent = makeEvent(event);
    touchIgnored_ = false;
    touchesEnded(touchEvent.allTouches(), touchEvent);
    event->setAccepted(!touchIgnored_);
}

void View::mouseDoubleClickEvent(QMouseEvent* event) {
    // A real second press comes as a press as well, and that one counted the tap. A
    // double click reported alone (as QTest sends it) is the second tap's press.
    if (pressed_) {
        event->accept();
        return;
    }
    taps_.pressAgain(event->globalPosition(), event->timestamp());
    beginTouch(event);
}

Point Touch::locationInView(const View* view) const {
    return Point::fromQt(view->mapFromGlobal(location_));
}

Point Touch::previousLocationInView(const View* view) const {
    return Point::fromQt(view->mapFromGlobal(previous_));
}

} // namespace platform
