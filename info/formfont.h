// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

// The windows' places and sizes fit "MS Sans Serif" at 96 dpi. Liberation Sans
// (Debian's fonts-liberation2) has Arial's metrics, which come closest to it;
// the others stand in where it is missing. Heights are character heights in
// pixels, so the layout does not depend on the screen's dpi setting.
inline QFont formFont(int pixelHeight, bool bold = false, bool underline = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
