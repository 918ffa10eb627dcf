#pragma once

#include "Platform/Geometry.h"
#include "Platform/Image.h"

#include <QColor>
#include <QPainter>

namespace platform {

// The drawing context a view's drawRect() draws into: current only while the layer is
// painting that view, in the view's own coordinates.
class GraphicsContext {
public:
    explicit GraphicsContext(QPainter& painter);
    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    // The context of the view being drawn; null outside drawRect().
    static GraphicsContext* current();

    void setStrokeColor(const QColor& color);
    void setLineWidth(float width);
    void strokeRect(const Rect& rect);
    void fillRect(const Rect& rect, const QColor& color);
    // Draws the whole picture, upright, scaled to fill the rectangle.
    void drawImage(const Image& image, const Rect& rect);

    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    GraphicsContext* previous_;
    QPen pen_;
};

} // namespace platform
