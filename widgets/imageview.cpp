// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imageview.h"

#include <QPainter>

// Holds one image and paints it over the whole widget; a canvas also goes through setImage(),
// which schedules the repaint.
ImageView::ImageView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageView::setImage(QImage image)
{
    m_image = std::move(image);
    // Without an image paintEvent() draws nothing, so Qt must then still fill the background.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_image.isNull());
    update();
}

void ImageView::showCanvas(const diagrams::Canvas &canvas)
{
    static_assert(!diagrams::kRgbaBytes, "the window shows the bitmaps as words 0xFFRRGGBB");
    // The QImage only wraps the canvas's memory, which must stay valid while shown.
    setImage(QImage(reinterpret_cast<const uchar *>(canvas.bits()), canvas.width(), canvas.height(),
                    canvas.width() * 4, QImage::Format_RGB32));
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), m_image);
}
