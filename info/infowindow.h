// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The info window: a fixed text about the program and a button that closes
// the window. Closing it only hides it. Its controls carry the object names
// "infoText" and "closeButton".
class InfoWindow : public QWidget {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget *parent = nullptr);
};
