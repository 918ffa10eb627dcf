#pragma once

#include "Platform/Image.h"
#include "Platform/View.h"

namespace platform {

// Shows a picture scaled to fill its frame. In an interface file the picture is named
// by its resource file name ("image" property).
class ImageView : public View {
    Q_OBJECT
    Q_PROPERTY(QString image READ imageName WRITE setImageNamed)

public:
    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const Image& image);

    const Image& image() const { return image_; }
    void setImage(const Image& image);
    // The resource name of the picture when it was set by name; empty otherwise.
    const QString& imageName() const { return imageName_; }
    void setImageNamed(const QString& name);

protected:
    void drawRect(const Rect& rect) override;

private:
    Image image_;
    QString imageName_;
};

} // namespace platform
