#include "accessibility.h"

#include "diagramdescription.h"
#include "imageview.h"
#include "unit1.h"
#include "unit2.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

struct AccessibleTexts {
    QWidget *widget = nullptr;
    QString name = {};        // empty: the widget's own text stays its name
    QString description = {}; // empty: none
};

// A named image is a diagram and is offered as a graphic. The backdrop image
// has no name and stays an anonymous area, so screen readers pass over it.
// The role is looked up each time: the interface may be made, and kept, before
// the name is set.
class ImageInterface : public QAccessibleWidget {
public:
    explicit ImageInterface(QWidget *image) : QAccessibleWidget(image) {}

    QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Client : QAccessible::Graphic;
    }
};

QAccessibleInterface *imageInterface(const QString &, QObject *object)
{
    auto *image = qobject_cast<ImageView *>(object);
    return image ? new ImageInterface(image) : nullptr;
}

// Before any window exists, since an interface once made is kept for the
// widget's lifetime.
void installImageInterface() { QAccessible::installFactory(imageInterface); }
Q_COREAPP_STARTUP_FUNCTION(installImageInterface)

} // namespace

void setAccessibleTexts(TForm1 &form)
{
    // Literals: the texts cost no allocation. Qt builds a widget's
    // accessibility interface as soon as it is named, but it builds one for
    // every widget at the window's first showing anyway.
    const AccessibleTexts table[] = {
        // Input table: fields, then their unit boxes.
        {form.Edit1, QStringLiteral("Anfangszeit")},
        {form.Edit2, QStringLiteral("Anfangsweg")},
        {form.Edit3, QStringLiteral("Anfangsgeschwindigkeit")},
        {form.Edit5, QStringLiteral("Endzeit Phase 1")},
        {form.Edit6, QStringLiteral("Endweg Phase 1")},
        {form.Edit9, QStringLiteral("Endzeit Phase 2")},
        {form.Edit10, QStringLiteral("Endweg Phase 2")},
        {form.Edit13, QStringLiteral("Endzeit Phase 3")},
        {form.Edit14, QStringLiteral("Endweg Phase 3")},
        {form.Edit17, QStringLiteral("Endzeit Phase 4")},
        {form.Edit18, QStringLiteral("Endweg Phase 4")},
        {form.Edit21, QStringLiteral("Endzeit Phase 5")},
        {form.Edit22, QStringLiteral("Endweg Phase 5")},
        {form.ComboBox1, QStringLiteral("Einheit der Anfangszeit")},
        {form.ComboBox2, QStringLiteral("Einheit des Anfangsweges")},
        {form.ComboBox3, QStringLiteral("Einheit der Anfangsgeschwindigkeit")},
        {form.ComboBox5, QStringLiteral("Einheit der Endzeit Phase 1")},
        {form.ComboBox6, QStringLiteral("Einheit des Endweges Phase 1")},
        {form.ComboBox9, QStringLiteral("Einheit der Endzeit Phase 2")},
        {form.ComboBox10, QStringLiteral("Einheit des Endweges Phase 2")},
        {form.ComboBox13, QStringLiteral("Einheit der Endzeit Phase 3")},
        {form.ComboBox14, QStringLiteral("Einheit des Endweges Phase 3")},
        {form.ComboBox17, QStringLiteral("Einheit der Endzeit Phase 4")},
        {form.ComboBox18, QStringLiteral("Einheit des Endweges Phase 4")},
        {form.ComboBox21, QStringLiteral("Einheit der Endzeit Phase 5")},
        {form.ComboBox22, QStringLiteral("Einheit des Endweges Phase 5")},
        {form.CheckBox1, QStringLiteral("Phase 1 aktivieren")},
        {form.CheckBox2, QStringLiteral("Phase 2 aktivieren")},
        {form.CheckBox3, QStringLiteral("Phase 3 aktivieren")},
        {form.CheckBox4, QStringLiteral("Phase 4 aktivieren")},
        {form.CheckBox5, QStringLiteral("Phase 5 aktivieren")},
        // Commands and messages.
        {form.Button1, QStringLiteral("Berechnen")},
        {form.Button2, QStringLiteral("Alles löschen")},
        {form.Button3, QStringLiteral("Diagramme zeichnen")},
        {form.Button4, QStringLiteral("Diagramme löschen")},
        {form.Memo1, QStringLiteral("Fehler und Hinweise")},
        // Value table: the labels keep their text as their name, then the display unit boxes.
        {form.Label40, {}, QStringLiteral("Berechnete Anfangszeit")},
        {form.Label71, {}, QStringLiteral("Berechneter Anfangsweg")},
        {form.Label73, {}, QStringLiteral("Berechnete Anfangsgeschwindigkeit")},
        {form.Label85, {}, QStringLiteral("Berechnete Endzeit Phase 1")},
        {form.Label86, {}, QStringLiteral("Berechneter Endweg Phase 1")},
        {form.Label87, {}, QStringLiteral("Berechnete Endgeschwindigkeit Phase 1")},
        {form.Label88, {}, QStringLiteral("Berechnete Beschleunigung Phase 1")},
        {form.Label89, {}, QStringLiteral("Berechnete Endzeit Phase 2")},
        {form.Label90, {}, QStringLiteral("Berechneter Endweg Phase 2")},
        {form.Label91, {}, QStringLiteral("Berechnete Endgeschwindigkeit Phase 2")},
        {form.Label92, {}, QStringLiteral("Berechnete Beschleunigung Phase 2")},
        {form.Label93, {}, QStringLiteral("Berechnete Endzeit Phase 3")},
        {form.Label94, {}, QStringLiteral("Berechneter Endweg Phase 3")},
        {form.Label95, {}, QStringLiteral("Berechnete Endgeschwindigkeit Phase 3")},
        {form.Label96, {}, QStringLiteral("Berechnete Beschleunigung Phase 3")},
        {form.Label97, {}, QStringLiteral("Berechnete Endzeit Phase 4")},
        {form.Label98, {}, QStringLiteral("Berechneter Endweg Phase 4")},
        {form.Label99, {}, QStringLiteral("Berechnete Endgeschwindigkeit Phase 4")},
        {form.Label100, {}, QStringLiteral("Berechnete Beschleunigung Phase 4")},
        {form.Label101, {}, QStringLiteral("Berechnete Endzeit Phase 5")},
        {form.Label102, {}, QStringLiteral("Berechneter Endweg Phase 5")},
        {form.Label103, {}, QStringLiteral("Berechnete Endgeschwindigkeit Phase 5")},
        {form.Label104, {}, QStringLiteral("Berechnete Beschleunigung Phase 5")},
        {form.ComboBox4, QStringLiteral("Anzeigeeinheit der Anfangszeit")},
        {form.ComboBox8, QStringLiteral("Anzeigeeinheit des Anfangsweges")},
        {form.ComboBox12, QStringLiteral("Anzeigeeinheit der Anfangsgeschwindigkeit")},
        {form.ComboBox16, QStringLiteral("Anzeigeeinheit der Endzeit Phase 1")},
        {form.ComboBox20, QStringLiteral("Anzeigeeinheit des Endweges Phase 1")},
        {form.ComboBox24, QStringLiteral("Anzeigeeinheit der Endgeschwindigkeit Phase 1")},
        {form.ComboBox32, QStringLiteral("Anzeigeeinheit der Endzeit Phase 2")},
        {form.ComboBox36, QStringLiteral("Anzeigeeinheit des Endweges Phase 2")},
        {form.ComboBox40, QStringLiteral("Anzeigeeinheit der Endgeschwindigkeit Phase 2")},
        {form.ComboBox48, QStringLiteral("Anzeigeeinheit der Endzeit Phase 3")},
        {form.ComboBox49, QStringLiteral("Anzeigeeinheit des Endweges Phase 3")},
        {form.ComboBox50, QStringLiteral("Anzeigeeinheit der Endgeschwindigkeit Phase 3")},
        {form.ComboBox52, QStringLiteral("Anzeigeeinheit der Endzeit Phase 4")},
        {form.ComboBox53, QStringLiteral("Anzeigeeinheit des Endweges Phase 4")},
        {form.ComboBox54, QStringLiteral("Anzeigeeinheit der Endgeschwindigkeit Phase 4")},
        {form.ComboBox56, QStringLiteral("Anzeigeeinheit der Endzeit Phase 5")},
        {form.ComboBox57, QStringLiteral("Anzeigeeinheit des Endweges Phase 5")},
        {form.ComboBox58, QStringLiteral("Anzeigeeinheit der Endgeschwindigkeit Phase 5")},
        // Diagrams; their descriptions follow what they show.
        {form.Imagevt, QStringLiteral("v(t)-Diagramm")},
        {form.Imageat, QStringLiteral("a(t)-Diagramm")},
        // Info window.
        {form.Form2->Memo1, QStringLiteral("Infotext zum Tachoplan")},
    };
    for (const AccessibleTexts &entry : table) {
        if (!entry.name.isEmpty())
            entry.widget->setAccessibleName(entry.name);
        if (!entry.description.isEmpty())
            entry.widget->setAccessibleDescription(entry.description);
        // The focus goes to an editable box's text field, so a screen reader
        // announces that field, and on Linux Qt reports the box's text as the
        // box's name: the field carries the box's name too.
        if (auto *box = qobject_cast<QComboBox *>(entry.widget); box && box->lineEdit())
            box->lineEdit()->setAccessibleName(entry.name);
    }

    describeDiagram(form.Imagevt, diagrams::emptyDiagramDescription());
    describeDiagram(form.Imageat, diagrams::emptyDiagramDescription());
}

void describeFieldReading(QLineEdit *field, bool malformed)
{
    field->setAccessibleDescription(
        malformed ? QStringLiteral("Eingabe ungültig: die Zahl konnte nicht gelesen werden.") : QString());
}

void describeDiagram(QWidget *image, const std::string &description)
{
    image->setAccessibleDescription(QString::fromStdString(description));
}
