// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"

#include <QImage>
#include <QWidget>

// An image control: shows its bitmap stretched to the control's bounds,
// without smoothing, so every bitmap pixel stays a sharp block.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);

    const QImage &image() const { return m_image; }
    void setImage(QImage image);
    // Shows the canvas's pixels as they are, without a copy: call update()
    // after drawing on it.
    void showCanvas(const diagrams::Canvas &canvas);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
