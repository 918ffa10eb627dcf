#pragma once

#include <QImage>

// The scan screens' pictures: the camera overlay, the crop handle and the badges of the
// camera, processing and results message views.
namespace ScanPictures {

// 320 × 480, laid over the camera preview: a viewfinder window with corner marks, the
// hint strip at the left kept clear, arrows toward it, and a band behind the buttons.
QImage cameraOverlay();
// 30 × 30, over the selection's bottom-right corner (28 points inside, 2 beyond).
QImage cropEdge();
// 96 × 96 round accent badges.
QImage cameraBadge();
QImage noCameraBadge();
QImage readingBadge();
QImage nothingFoundBadge();
// A warning sign: the label could not be read at all, which is not the same as no numbers.
QImage failedBadge();

} // namespace ScanPictures
