// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools read of the window, through Qt's accessibility
// interfaces, as a screen reader's bridge would read it.

#include "diagramdescription.h"
#include "diagramframe.h"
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

const QString kUnreadable = QStringLiteral("Eingabe ungültig: die Zahl konnte nicht gelesen werden.");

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
        for (QWidget *widget : form->findChildren<QWidget *>()) {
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
        W *nearest = nullptr;
        for (W *candidate : form->findChildren<W *>()) {
            if (candidate->y() == widget->y() && candidate->x() < widget->x() && accept(candidate)
                && (!nearest || candidate->x() > nearest->x()))
                nearest = candidate;
        }
        return nearest;
    }

    void berechnen(std::initializer_list<std::pair<QLineEdit *, const char *>> typed)
    {
        for (const auto &[field, text] : typed)
            field->setText(QString::fromUtf8(text));
        QTest::mouseClick(form->Button1, Qt::LeftButton);
    }
};

} // namespace

TEST_F(Accessibility, EveryOperableControlHasItsOwnGermanName)
{
    const struct {
        QWidget *widget;
        const char *name;
    } samples[] = {
        {form->Edit1, "Anfangszeit"},
        {form->Edit3, "Anfangsgeschwindigkeit"},
        {form->Edit9, "Endzeit Phase 2"},
        {form->Edit22, "Endweg Phase 5"},
        {form->ComboBox2, "Einheit des Anfangsweges"},
        {form->ComboBox10, "Einheit des Endweges Phase 2"},
        {form->ComboBox12, "Anzeigeeinheit der Anfangsgeschwindigkeit"},
        {form->ComboBox50, "Anzeigeeinheit der Endgeschwindigkeit Phase 3"},
        {form->ComboBox56, "Anzeigeeinheit der Endzeit Phase 5"},
        {form->CheckBox1, "Phase 1 aktivieren"},
        {form->CheckBox4, "Phase 4 aktivieren"},
        {form->Button2, "Alles löschen"},
        {form->Button3, "Diagramme zeichnen"},
        {form->Memo1, "Fehler und Hinweise"},
        {form->Imagevt, "v(t)-Diagramm"},
        {form->Imageat, "a(t)-Diagramm"},
        {form->Form2->Memo1, "Infotext zum Tachoplan"},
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
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString name = spokenName(box);
        QString owner;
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
        ASSERT_FALSE(owner.isEmpty());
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
        {form->Label40, "Berechnete Anfangszeit"},
        {form->Label71, "Berechneter Anfangsweg"},
        {form->Label85, "Berechnete Endzeit Phase 1"},
        {form->Label92, "Berechnete Beschleunigung Phase 2"},
        {form->Label99, "Berechnete Endgeschwindigkeit Phase 4"},
        {form->Label104, "Berechnete Beschleunigung Phase 5"},
    };
    for (const auto &s : samples)
        EXPECT_EQ(descriptionOf(s.label), QString::fromUtf8(s.description)) << s.label->objectName().toStdString();

    form->CheckBox1->setChecked(true);
    berechnen({{form->Edit5, "10"}, {form->Edit6, "100"}});
    form->ComboBox24->setEditText(QStringLiteral("km/h"));
    ASSERT_EQ(form->Label88->text(), "2,0000 m/s²");

    // A name set on a label would hide its text from assistive tools.
    QSet<QString> descriptions;
    for (QLabel *label : form->findChildren<QLabel *>()) {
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
    QLineEdit *const fields[] = {form->Edit1, form->Edit2,  form->Edit3,  form->Edit5,  form->Edit6,
                                 form->Edit9, form->Edit10, form->Edit13, form->Edit14, form->Edit17,
                                 form->Edit18, form->Edit21, form->Edit22};
    const QColor red(255, 0, 0);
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
        if (!std::exchange(opened, false))
            berechnen({{form->Edit14, s.edit14}, {form->Edit1, s.edit1}});
        EXPECT_EQ(descriptionOf(form->Edit14), s.announced14 ? kUnreadable : QString());
        EXPECT_EQ(descriptionOf(form->Edit1), s.announced1 ? kUnreadable : QString());
        EXPECT_EQ(nameOf(form->Edit14), "Endweg Phase 3");
        for (QLineEdit *field : fields)
            EXPECT_EQ(field->palette().color(QPalette::Base) == red, !descriptionOf(field).isEmpty())
                << field->objectName().toStdString();
    }
}

TEST_F(Accessibility, DiagramDescriptionsFollowWhatTheImagesShow)
{
    const QString empty = qs(diagrams::emptyDiagramDescription());
    for (ImageView *image : {form->Imagevt, form->Imageat}) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(image);
        ASSERT_NE(interface, nullptr);
        EXPECT_EQ(interface->role(), QAccessible::Graphic);
        EXPECT_EQ(descriptionOf(image), empty);
    }
    EXPECT_NE(QAccessible::queryAccessibleInterface(form->Image1)->role(), QAccessible::Graphic)
        << "the backdrop is no picture to describe";

    const auto drawn = [&empty](ImageView *image) { return descriptionOf(image) != empty; };
    form->Button3->click(); // nothing computed: only the hint
    EXPECT_FALSE(drawn(form->Imagevt));

    form->CheckBox1->setChecked(true);
    berechnen({{form->Edit5, "10"}, {form->Edit6, "100"}});
    form->Button3->click();
    EXPECT_TRUE(descriptionOf(form->Imagevt).contains("Ende von Phase 1 bei 10,0000 s: 20,0000 m/s."));
    EXPECT_TRUE(descriptionOf(form->Imageat).contains("Phase 1 von 0,0000 s bis 10,0000 s: 2,0000 m/s²."));
    motion::MotionState state = form->motionState();
    diagrams::Canvas velocity(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    diagrams::Canvas acceleration(diagrams::kDiagramWidth, diagrams::kDiagramHeight);
    const diagrams::DrawnDiagrams core = diagrams::drawDiagrams(state, velocity, acceleration);
    EXPECT_EQ(descriptionOf(form->Imagevt), qs(diagrams::diagramDescription(core.velocity, motion::kGermanSeparators)));

    const struct {
        const char *command;
        QPushButton *button;
    } clearing[] = {{"Diagramme löschen", form->Button4}, {"Alles Löschen", form->Button2}};
    for (const auto &c : clearing) {
        SCOPED_TRACE(c.command);
        form->CheckBox1->setChecked(true);
        berechnen({{form->Edit5, "10"}, {form->Edit6, "100"}});
        form->Button3->click();
        ASSERT_TRUE(drawn(form->Imagevt) && drawn(form->Imageat));
        c.button->click();
        EXPECT_EQ(descriptionOf(form->Imagevt), empty);
        EXPECT_EQ(descriptionOf(form->Imageat), empty);
    }
}

TEST(AccessibilitySeparators, DiagramDescriptionUsesTheWindowsSeparators)
{
    TForm1 form(motion::kEnglishSeparators);
    form.show();
    form.CheckBox1->setChecked(true);
    form.Edit5->setText(QStringLiteral("1000"));
    form.Edit6->setText(QStringLiteral("100000"));
    form.Button1->click();
    form.Button3->click();
    EXPECT_TRUE(descriptionOf(form.Imagevt).contains("Ende von Phase 1 bei 1,000.0000 s: 200.0000 m/s."))
        << descriptionOf(form.Imagevt).toStdString();
}

TEST_F(Accessibility, TabAlwaysLeavesTheTextBoxes)
{
    const auto focused = [] {
        QWidget *widget = QApplication::focusWidget();
        if (widget && qobject_cast<QComboBox *>(widget->parentWidget()))
            return widget->parentWidget();
        return widget;
    };
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Button3->click(); // the message box holds text
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Tab);
    EXPECT_EQ(focused(), form->Button3);
    form->Memo1->setFocus();
    QTest::keyClick(form->Memo1, Qt::Key_Backtab);
    EXPECT_EQ(focused(), form->ComboBox58);

    TForm2 *info = form->Form2.get();
    form->Inofensterffnen1->trigger();
    QApplication::setActiveWindow(info);
    ASSERT_TRUE(QTest::qWaitForWindowActive(info));
    info->Memo1->setFocus();
    const struct {
        Qt::Key key;
        QWidget *from, *to;
    } moves[] = {{Qt::Key_Tab, info->Memo1, info->Button1},
                 {Qt::Key_Tab, info->Button1, info->Memo1},
                 {Qt::Key_Backtab, info->Memo1, info->Button1}};
    for (const auto &m : moves) {
        ASSERT_EQ(focused(), m.from);
        QTest::keyClick(m.from, m.key);
        EXPECT_EQ(focused(), m.to) << m.from->objectName().toStdString() << " " << m.key;
    }
    EXPECT_EQ(info->Memo1->toPlainText().count(QLatin1Char('\t')), 0);
}
