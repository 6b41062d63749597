#include "backdrop.h"

QImage makeBackdrop()
{
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(QColor(236, 233, 216));
    return image;
}
