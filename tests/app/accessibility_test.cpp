// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools read of the window, through Qt's accessibility
// interfaces, as a screen reader's bridge would read it.

#include "diagramdescription.h"
#include "imageview.h"
#include "openwindow.h"
#include "qtprinters.h"
#include "mainwindow.h"
#include "infowindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Compares the names, descriptions and roles the window reports through QAccessible with fixed
// German texts and with what it shows at that moment, such as label texts and field colours; a
// last test follows the Tab key. The free helpers read one string of one object, and the fixture
// adds widget searches and a calculation run. Steps inside a test build on one another: values are
// entered, calculated and, for the diagrams, drawn before a description is read.
const QString kUnreadable = QStringLiteral("Eingabe ungültig: die Zahl konnte nicht gelesen werden.");

// Without an interface this returns a marker text, so a comparison with the expected text fails
// with a readable value and not with a null dereference.
QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(which) : QStringLiteral("<no accessible interface>");
}
QString nameOf(QObject *object) { return accessibleText(object, QAccessible::Name); }
QString descriptionOf(QObject *object) { return accessibleText(object, QAccessible::Description); }

// What a screen reader announces when a control takes the focus. An editable
// unit box hands the focus to its text field; the box itself reports its text
// as its name on Linux.
QString spokenName(QWidget *control)
{
    if (auto *box = qobject_cast<QComboBox *>(control))
        return nameOf(box->lineEdit());
    return nameOf(control);
}

QString qs(const std::string &text) { return QString::fromStdString(text); }

// "Endweg Phase 3" -> "Phase 3"; "" for a start value.
QString phaseOf(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1String("Phase "));
    return at < 0 ? QString() : text.mid(at);
}

struct Accessibility : OpenedWindow {
    // The controls a user operates, with an editable box counted once.
    QWidgetList operableControls() const
    {
        QWidgetList controls;
        // findChildren searches all levels, so it returns an editable box and also the line edit
        // inside it. That line edit has the box as its parent and is left out, otherwise one box
        // would be listed twice.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            const bool field = qobject_cast<QLineEdit *>(widget)
                               && !qobject_cast<QComboBox *>(widget->parentWidget());
            if (field || qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget)
                || qobject_cast<QPushButton *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
                controls << widget;
        }
        return controls;
    }

    // The widget of kind W standing nearest left of `widget` on its row, among
    // those that `accept`.
    template <typename W, typename Accept>
    W *leftNeighbour(QWidget *widget, Accept accept) const
    {
        // Keeps the largest x that is still smaller than the widget's: for a box at 300 and
        // candidates at 40 and 200 it returns the one at 200, and null when nothing matches.
        // Positions are relative to each widget's parent, so `accept` has to reject the line edits
        // inside combo boxes.
        W *nearest = nullptr;
        for (W *candidate : window->findChildren<W *>()) {
            if (candidate->y() == widget->y() && candidate->x() < widget->x() && accept(candidate)
                && (!nearest || candidate->x() > nearest->x()))
                nearest = candidate;
        }
        return nearest;
    }

    // Sets the texts directly, without key events or a change of focus, then clicks the calculate
    // button. Fields not listed keep their text, and the phase switches stay as the caller left
    // them.
    void berechnen(std::initializer_list<std::pair<QLineEdit *, const char *>> typed)
    {
        for (const auto &[field, text] : typed)
            field->setText(QString::fromUtf8(text));
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
    }
};

} // namespace

TEST_F(Accessibility, EveryOperableControlHasItsOwnGermanName)
{
    const struct {
        QWidget *widget;
        const char *name;
    } samples[] = {
        {field(kStartTimeField), "Anfangszeit"},
        {field(kStartSpeedField), "Anfangsgeschwindigkeit"},
        {field(endTimeField(2)), "Endzeit Phase 2"},
        {field(endDistanceField(5)), "Endweg Phase 5"},
        {unitBox(kStartDistanceField), "Einheit des Anfangsweges"},
        {unitBox(endDistanceField(2)), "Einheit des Endweges Phase 2"},
        {displayBox(0, ValueRow::Speed), "Anzeigeeinheit der Anfangsgeschwindigkeit"},
        {displayBox(3, ValueRow::Speed), "Anzeigeeinheit der Endgeschwindigkeit Phase 3"},
        {displayBox(5, ValueRow::Time), "Anzeigeeinheit der Endzeit Phase 5"},
        {phaseSwitch(1), "Phase 1 aktivieren"},
        {phaseSwitch(4), "Phase 4 aktivieren"},
        {clearAllButton(), "Alles löschen"},
        {drawButton(), "Diagramme zeichnen"},
        {messageBox(), "Fehler und Hinweise"},
        {velocityDiagram(), "v(t)-Diagramm"},
        {accelerationDiagram(), "a(t)-Diagramm"},
        {infoText(window->infoWindow()), "Infotext zum Tachoplan"},
    };
    for (const auto &s : samples)
        EXPECT_EQ(spokenName(s.widget), QString::fromUtf8(s.name)) << s.widget->objectName().toStdString();

    QSet<QString> seen;
    for (QWidget *control : operableControls()) {
        SCOPED_TRACE(control->objectName().toStdString());
        const QString name = spokenName(control);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(seen.contains(name)) << "twice: " << name.toStdString();
        seen.insert(name);
    }

    // A unit box is named after what stands left of it: an input box after its
    // field, a display box after the value its label describes.
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString name = spokenName(box);
        QString owner;
        // The input field is looked for first; only a row without one falls through to the nearest
        // label that has a description.
        if (QLineEdit *field = leftNeighbour<QLineEdit>(box, [](QLineEdit *e) {
                return !qobject_cast<QComboBox *>(e->parentWidget());
            })) {
            EXPECT_TRUE(name.startsWith(QLatin1String("Einheit de")));
            owner = nameOf(field);
        } else if (QLabel *value = leftNeighbour<QLabel>(
                       box, [](QLabel *l) { return !descriptionOf(l).isEmpty(); })) {
            EXPECT_TRUE(name.startsWith(QLatin1String("Anzeigeeinheit de")));
            owner = descriptionOf(value).section(QLatin1Char(' '), 1); // without "Berechnete"
        }
        // An empty owner has to end the test here: contains() is true for an empty string, so the
        // check below would pass without comparing anything.
        ASSERT_FALSE(owner.isEmpty());
        // The first word is the quantity: "Endweg Phase 2" gives "Endweg", which "Einheit des
        // Endweges Phase 2" contains in spite of the genitive ending. For a start value both phase
        // texts are empty and so compare equal.
        const QString quantity = owner.section(QLatin1Char(' '), 0, 0); // "Endweg"
        EXPECT_TRUE(name.contains(quantity)) << name.toStdString() << " / " << owner.toStdString();
        EXPECT_EQ(phaseOf(name), phaseOf(owner));
    }
}

TEST_F(Accessibility, ValueLabelsSpeakTheirTextAndAreDescribedByWhatTheyShow)
{
    const struct {
        QLabel *label;
        const char *description;
    } samples[] = {
        {value(0, ValueRow::Time), "Berechnete Anfangszeit"},
        {value(0, ValueRow::Distance), "Berechneter Anfangsweg"},
        {value(1, ValueRow::Time), "Berechnete Endzeit Phase 1"},
        {value(2, ValueRow::Acceleration), "Berechnete Beschleunigung Phase 2"},
        {value(4, ValueRow::Speed), "Berechnete Endgeschwindigkeit Phase 4"},
        {value(5, ValueRow::Acceleration), "Berechnete Beschleunigung Phase 5"},
    };
    for (const auto &s : samples)
        EXPECT_EQ(descriptionOf(s.label), QString::fromUtf8(s.description)) << s.label->objectName().toStdString();

    phaseSwitch(1)->setChecked(true);
    berechnen({{field(endTimeField(1)), "10"}, {field(endDistanceField(1)), "100"}});
    displayBox(1, ValueRow::Speed)->setEditText(QStringLiteral("km/h"));
    // From rest, 100 m in 10 s take 2 * 100 / 10² = 2 m/s². This makes sure the calculation ran,
    // so the loop below also sees texts set after opening.
    ASSERT_EQ(value(1, ValueRow::Acceleration)->text(), "2,0000 m/s²");

    // A name set on a label would hide its text from assistive tools.
    QSet<QString> descriptions;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(label->accessibleName().isEmpty());
        EXPECT_EQ(nameOf(label), label->text());
        const QString description = descriptionOf(label);
        if (!description.isEmpty()) {
            EXPECT_FALSE(descriptions.contains(description)) << "twice: " << description.toStdString();
            descriptions.insert(description);
        }
    }
}

TEST_F(Accessibility, UnreadableFieldIsAnnouncedLikeItsRedColour)
{
    QList<QLineEdit *> fields;
    for (int index = 0; index < motion::kInputFieldCount; ++index)
        fields << field(index);
    const QColor red(255, 0, 0);
    // The rows run in order, each from the state the previous one left. The third depends on this:
    // the emptied field keeps its announcement only because the second row made it unreadable.
    const struct {
        const char *step;
        const char *edit14, *edit1;
        bool announced14, announced1;
    } steps[] = {
        {"as opened", "", "0", false, false},
        {"malformed", "3x", "a", true, true},
        {"emptied: stays, as the colour does", "", "a", true, true},
        {"reads again", "4", "1,5", false, false},
    };
    bool opened = true;
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        // exchange returns true once, so the first row types nothing and checks the window as it
        // opened.
        if (!std::exchange(opened, false))
            berechnen({{field(endDistanceField(3)), s.edit14}, {field(kStartTimeField), s.edit1}});
        EXPECT_EQ(descriptionOf(field(endDistanceField(3))), s.announced14 ? kUnreadable : QString());
        EXPECT_EQ(descriptionOf(field(kStartTimeField)), s.announced1 ? kUnreadable : QString());
        // The error belongs in the description. The name has to stay, or the user would no longer
        // hear which field is meant.
        EXPECT_EQ(nameOf(field(endDistanceField(3))), "Endweg Phase 3");
        // Colour and description must agree in both directions, and in the fields this test never
        // edits as well.
        for (QLineEdit *field : fields)
            EXPECT_EQ(field->palette().color(QPalette::Base) == red, !descriptionOf(field).isEmpty())
                << field->objectName().toStdString();
    }
}

TEST_F(Accessibility, DiagramDescriptionsFollowWhatTheImagesShow)
{
    const QString empty = qs(diagrams::emptyDiagramDescription());
    for (ImageView *image : {velocityDiagram(), accelerationDiagram()}) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::Graphic);
        EXPECT_EQ(descriptionOf(image), empty);
    }
    EXPECT_NE(QAccessible::queryAccessibleInterface(backdrop())->role(), QAccessible::Graphic)
        << "the backdrop is no picture to describe";

    const auto drawn = [&empty](ImageView *image) { return descriptionOf(image) != empty; };
    drawButton()->click(); // nothing computed: only the hint
    EXPECT_FALSE(drawn(velocityDiagram()));

    phaseSwitch(1)->setChecked(true);
    berechnen({{field(endTimeField(1)), "10"}, {field(endDistanceField(1)), "100"}});
    drawButton()->click();
    // Starting from rest, 100 m in 10 s end at 2 * 100 / 10 = 20 m/s, which is an acceleration of
    // 20 / 10 = 2 m/s².
    EXPECT_EQ(descriptionOf(velocityDiagram()), "Geschwindigkeit über der Zeit. Anfang bei 0,0000 s: 0,0000 m/s. "
                                                "Ende von Phase 1 bei 10,0000 s: 20,0000 m/s.");
    EXPECT_EQ(descriptionOf(accelerationDiagram()), "Beschleunigung über der Zeit, in jeder Phase gleichbleibend. "
                                                    "Phase 1 von 0,0000 s bis 10,0000 s: 2,0000 m/s².");

    const struct {
        const char *command;
        QPushButton *button;
    } clearing[] = {{"Diagramme löschen", clearDiagramsButton()}, {"Alles Löschen", clearAllButton()}};
    // Each round enters and draws everything anew, because clearing all also unticks the phases
    // and empties their fields.
    for (const auto &c : clearing) {
        SCOPED_TRACE(c.command);
        phaseSwitch(1)->setChecked(true);
        berechnen({{field(endTimeField(1)), "10"}, {field(endDistanceField(1)), "100"}});
        drawButton()->click();
        // Both diagrams must be drawn before the click, or the empty descriptions afterwards would
        // prove nothing.
        ASSERT_TRUE(drawn(velocityDiagram()) && drawn(accelerationDiagram()));
        c.button->click();
        EXPECT_EQ(descriptionOf(velocityDiagram()), empty);
        EXPECT_EQ(descriptionOf(accelerationDiagram()), empty);
    }
}

TEST(AccessibilitySeparators, DiagramDescriptionUsesTheWindowsSeparators)
{
    MainWindow window(motion::kEnglishSeparators);
    window.show();
    phaseSwitch(window, 1)->setChecked(true);
    // The numbers are large enough to need a group separator: 1000 s becomes 1,000.0000, and the
    // end speed is 2 * 100000 / 1000 = 200 m/s.
    inputField(window, endTimeField(1))->setText(QStringLiteral("1000"));
    inputField(window, endDistanceField(1))->setText(QStringLiteral("100000"));
    calculateButton(window)->click();
    drawButton(window)->click();
    EXPECT_TRUE(descriptionOf(velocityDiagram(window)).contains("Ende von Phase 1 bei 1,000.0000 s: 200.0000 m/s."))
        << descriptionOf(velocityDiagram(window)).toStdString();
}

TEST_F(Accessibility, TabAlwaysLeavesTheTextBoxes)
{
    // Inside an editable box the focus can rest on the line edit. The box is returned in its
    // place, so the result compares directly with the box a test names.
    const auto focused = [] {
        QWidget *widget = QApplication::focusWidget();
        if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
            return widget->parentWidget();
        return widget;
    };
    // Key focus belongs to the active window, so the test waits for the activation and stops if it
    // fails.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    drawButton()->click(); // the message box holds text
    messageBox()->setFocus();
    // A QPlainTextEdit takes Tab as input unless tabChangesFocus is set; the focus would then stay
    // in the box.
    QTest::keyClick(messageBox(), Qt::Key_Tab);
    EXPECT_EQ(focused(), drawButton());
    messageBox()->setFocus();
    QTest::keyClick(messageBox(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), displayBox(5, ValueRow::Speed));

    InfoWindow *info = &window->infoWindow();
    menuEntry(widgetname::kOpenInfoWindowAction)->trigger();
    QApplication::setActiveWindow(info);
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    infoText(*info)->setFocus();
    // Each move starts where the one before ended, which the loop asserts. The two controls form a
    // ring, so Tab on the button returns to the text and Backtab on the text reaches the button.
    const struct {
        Qt::Key key;
        QWidget *from, *to;
    } moves[] = {{Qt::Key_Tab, infoText(*info), infoCloseButton(*info)},
                 {Qt::Key_Tab, infoCloseButton(*info), infoText(*info)},
                 {Qt::Key_Backtab, infoText(*info), infoCloseButton(*info)}};
    for (const auto &m : moves) {
        ASSERT_EQ(focused(), m.from);
        QTest::keyClick(m.from, m.key);
        EXPECT_EQ(focused(), m.to) << m.from->objectName().toStdString() << " " << m.key;
    }
    // A Tab taken as input would have left its character in the text.
    EXPECT_EQ(infoText(*info)->toPlainText().count(QLatin1Char('\t')), 0);
}
