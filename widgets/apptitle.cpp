// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "apptitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Cuts the running program's file name at its last dot: "MyTOOL.v2.exe" gives "Mytool.v2".
QString applicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}
