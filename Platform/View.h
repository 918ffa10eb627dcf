#pragma once

#include "Platform/AffineTransform.h"
#include "Platform/Geometry.h"
#include "Platform/TapCounter.h"
#include "Platform/Touch.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace platform {

class ViewController;
class Window;

// A rectangle of the screen at an absolute frame in its superview. Frames are the
// application's own: no layout ever moves a view.
class View : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    explicit View(QWidget* parent = nullptr);
    explicit View(const Rect& frame);
    ~View() override;

    // With a transform set, the frame is the box around the turned view, and the
    // bounds keep the view's own, unturned size.
    Rect frame() const;
    void setFrame(const Rect& frame);
    Rect bounds() const;

    AffineTransform transform() const { return transform_; }
    void setTransform(const AffineTransform& transform);

    void addSubview(View* subview);
    // Takes the view out of its superview. The view is then nobody's child: a screen's
    // own view stays with its screen, any other view is the caller's to keep or delete.
    void removeFromSuperview();
    View* superview() const;
    Window* window() const;

    QColor backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const QColor& color);
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

    void setNeedsDisplay() { update(); }

    // The screen whose own view this is, if any.
    ViewController* viewController() const { return controller_; }

    // Where addSubview() puts subviews.
    QWidget* subviewContainer() { return contentContainer(); }

    // Called by the interface-file loader for a link declared in the file (a table's
    // "dataSource", a control's "action" …). Returns an error text when the view takes
    // no such link or the target cannot serve it.
    virtual QString connectLink(const QString& link, QObject* target, const QString& value);

protected:
    // Draws the view's content in its own coordinates; the current graphics context is
    // set while it runs.
    virtual void drawRect(const Rect& rect);

    // The touch callbacks. A view that does not take them hands the touch on to its
    // superview, so a touch on a label or a picture inside a row still reaches the row.
    virtual void touchesBegan(const std::vector<Touch>& touches, const Event& event);
    virtual void touchesMoved(const std::vector<Touch>& touches, const Event& event);
    virtual void touchesEnded(const std::vector<Touch>& touches, const Event& event);

    virtual void didAddSubview(View* subview);

    // Where subviews go; scrolling views put them on their content.
    virtual QWidget* contentContainer() { return this; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class ViewController;
    Event makeEvent(QMouseEvent* event);
    void beginTouch(QMouseEvent* event);

    Rect frame_;
    QRect frameOnScreen_;
    Size boundsSize_;
    AffineTransform transform_;
    QColor backgroundColor_ = Qt::transparent;
    bool opaque_ = true;
    ViewController* controller_ = nullptr;

    QPointF lastTouchLocation_;
    TapCounter taps_;
    bool touchIgnored_ = false;
    bool pressed_ = false;
};

} // namespace platform
