// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowindow.h"

#include "formfont.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// One entry per line; several lines end in a blank on purpose.
const char *const kInfoLines[] = {
    "Herzlich Willkommen beim Tachoplan!",
    "",
    "Sinn und Zweck dieses Programmes ist es, die Geschwindigkeit und ",
    "Beschleunigung eines Körpers in einem v(t)-Diagramm und einem ",
    "a(t)-Diagramm darzustellen. Dabei kann der Bewegungsablauf des ",
    "Körpers maximal in 5 nacheinander folgenden Phasen dargestellt werden. ",
    "Auf der Zeitachse der Diagramme wird das Ende einer Phase mit einem",
    "senkrechten Strich markiert.",
    "Für jede aktivierte Phase muss der Endwert der Zeit und des Weges ",
    "der jeweiligen Phase eingegeben werden. Anschließend kann die ",
    "Beschleunigung wärend dieser Phase und die Endgeschwindigkeit der",
    "Phase ermittelt werden, wenn Sie auf den Button \"Berechnen\" klicken.",
    "Es gibt keine Maximalwerte für Zeit, Geschwindigkeit oder ",
    "Beschleunigung, die nicht dargestellt werden können, da sich die ",
    "Diagramme automatisch am jeweiligen Maximalwert skalieren. Allerdings",
    "sollte der Maximalwert einer Größe nicht das 200-fache des kleinsten ",
    "Intervalls der Größe überschreiten. ",
    "Bsp: die erste Phase dauert 2 Sekunden. Die zweite Phase endet nach",
    "400 Sekunden. Das kleinste Intervall beträgt also 2 Sekunden, ",
    "gegenüber einem Maximalwert von 400 Sekunden. Wird der ",
    "Maximalwert noch größer, werden die Diagramme aufgrund der ",
    "beschränkten Bildschirmauflösung ungenau gezeichnet.",
    "",
    "Das Programm ist für eine Bildschirmauflösung von mindestens",
    "1024*768 Pixel ausgelegt.",
    "",
    "Im Feld \"Fehler und Hinweise\" werden Angaben gemacht, warum ",
    "bestimmte Programmabläufe nicht durchgeführt werden konnten. ",
    "Außerdem kann mit der rechten Maustaste eine Hilfefunktion ",
    "für die Buttons und Aktivierungsfelder der Phasen abgerufen ",
    "werden.",
};

// What screen readers call the text.
constexpr char kTextName[] = "Infotext zum Tachoplan";

} // namespace

InfoWindow::InfoWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("infoWindow"));
    setWindowTitle(QStringLiteral("Infos zum Tachoplan " TACHOPLAN_VERSION));
    setFont(formFont(11));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    move(422, 55);
    setFixedSize(388, 625);
    // The main window alone decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("infoText"));
    text->setAccessibleName(QString::fromUtf8(kTextName));
    text->setGeometry(16, 16, 353, 545);
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setWordWrapMode(QTextOption::WordWrap);
    text->setTabChangesFocus(true);
    QStringList lines;
    for (const char *line : kInfoLines)
        lines << QString::fromUtf8(line);
    text->setPlainText(lines.join(QLatin1Char('\n')));

    auto *closeButton = new QPushButton(QStringLiteral("Fenster schließen"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setGeometry(80, 576, 193, 33);
    closeButton->setFont(formFont(11, true));
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(text, closeButton);
}
