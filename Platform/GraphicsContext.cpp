/*
 * Gives drawing code a current context without passing one around. Each GraphicsContext wraps a
 * painter and links to the context that was current before it. The constructor makes it current
 * and the destructor restores the previous one, so contexts must end in the reverse order of their
 * creation. Only strokeRect uses the pen state, a black pen with mitred joins.
 */
#include "Platform/GraphicsContext.h"

namespace platform {

namespace {
// Null when no context is alive, so current() is null outside drawing.
GraphicsContext*& currentContext() {
    static GraphicsContext* context = nullptr;
    return context;
}
} // namespace

GraphicsContext::GraphicsContext(QPainter& painter)
    : painter_(painter), previous_(currentContext()), pen_(Qt::black) {
    pen_.setJoinStyle(Qt::MiterJoin);
    currentContext() = this;
}

GraphicsContext::~GraphicsContext() {
    // This restores the previous context correctly only if the contexts made after this one are
    // already gone.
    currentContext() = previous_;
}

GraphicsContext* GraphicsContext::current() {
    return currentContext();
}

void GraphicsContext::setStrokeColor(const QColor& color) {
    pen_.setColor(color);
}

void GraphicsContext::setLineWidth(float width) {
    pen_.setWidthF(width);
}

void GraphicsContext::strokeRect(const Rect& rect) {
    // save and restore keep the pen and brush set here from leaking into the painter's later
    // drawing.
    painter_.save();
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect.toQt());
    painter_.restore();
}

void GraphicsContext::fillRect(const Rect& rect, const QColor& color) {
    painter_.fillRect(rect.toQt(), color);
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect) {
    // A null image draws nothing and leaves the painter untouched.
    if (image.isNull())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(rect.toQt(), image.uprightPixels());
    painter_.restore();
}

} // namespace platform
