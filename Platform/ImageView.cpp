/*
 * Shows an Image scaled into the rect it draws; building it from an image sizes the frame to the
 * picture's upright size, and both setters repaint.
 */
#include "Platform/ImageView.h"

#include "Platform/GraphicsContext.h"

namespace platform {

ImageView::ImageView(QWidget* parent) : View(parent) {}

ImageView::ImageView(const Image& image) : View(nullptr) {
    setImage(image);
    const Size size = image.size();
    setFrame(Rect(0, 0, size.width, size.height));
}

void ImageView::setImage(const Image& image) {
    image_ = image;
    // Set by image rather than by name, so imageName() becomes empty.
    imageName_.clear();
    update();
}

void ImageView::setImageNamed(const QString& name) {
    image_ = Image::named(name);
    imageName_ = name;
    update();
}

void ImageView::drawRect(const Rect& rect) {
    GraphicsContext::current()->drawImage(image_, rect);
}

} // namespace platform
