// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout.h"

#include <QFont>
#include <QLabel>
#include <QStringList>

// The Qt font of a font of the layout table: the first of its families that
// the system has, the others standing in where it is missing. Heights are
// character heights in pixels, so the layout does not depend on the screen's
// dpi setting.
inline QFont windowFont(const layout::Font &style = layout::kWindowFont)
{
    QStringList families;
    for (const char *family : layout::kFontFamilies)
        families << QString::fromUtf8(family);
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(style.pixelSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

// Gives a label a new text and the size of that text.
inline void setTextAndFit(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}
