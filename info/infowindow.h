// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "layout.h"

#include <QWidget>

// The info window: a fixed text about the program and a button whose command
// (commandChosen) the main window runs. Closing it only hides it. Its place, size, texts and object
// names come from the layout table (layout/layout.h).
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget *parent = nullptr);

signals:
    void commandChosen(layout::Command command);
};
