// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which control event reaches which handler of the main window.

#include "mainwindow.h"

#include "valuelabels.h"

#include <QComboBox>
#include <QPushButton>

void TForm1::connectHandlers()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);

    // A unit box changes when the user picks an item or types.
    const auto onChange = [this](QComboBox *box, void (TForm1::*handler)()) {
        connect(box, &QComboBox::editTextChanged, this, handler);
    };
    onChange(ComboBox1, &TForm1::ComboBox1Change);
    onChange(ComboBox2, &TForm1::ComboBox2Change);
    for (int label = 0; label < motion::kValueLabelCount; ++label) {
        if (const Named<QComboBox> box = kValueLabelControls[label].box)
            connect(this->*box.member, &QComboBox::editTextChanged, this, [this, label] { DisplayUnitChange(label); });
    }
}
