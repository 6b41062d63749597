/*
 * Carries texts from the window's controls to the motion and diagrams functions and puts their
 * results back into labels, a memo and two diagrams. A calculation runs as a chain from ReadInputs
 * through NormalizeUnits, CheckPhases and ComputePhases to ShowValueTable, and an overflow ends it
 * early. Drawing is a separate command that works on whatever m_state holds at that time. The
 * steps hand data on through m_state and collect their remarks in m_messages, so their order
 * matters. The constructor must create the controls before it connects handlers or prepares the
 * canvases.
 */
#include "unit1.h"

#include "accessibility.h"
#include "backdrop.h"
#include "diagramdescription.h"
#include "diagramframe.h"
#include "displayunits.h"
#include "imageview.h"
#include "messageboxes.h"
#include "formfont.h"
#include "inputreading.h"
#include "kinematics.h"
#include "phasechecks.h"
#include "plots.h"
#include "scales.h"
#include "reset.h"
#include "qtext.h"
#include "texts.h"
#include "unit2.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

const QColor kMalformedFieldColour(255, 0, 0);

void setFieldColour(QLineEdit *field, const QColor &colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

// The texts of the thirteen input fields or their unit boxes, in UTF-8 for
// the core, which reads them through the views.
struct Utf8Texts {
    template <typename Widget, typename TextOf>
    Utf8Texts(const std::array<Widget *, motion::kInputFieldCount> &widgets, TextOf textOf)
    {
        for (int i = 0; i < motion::kInputFieldCount; ++i) {
            storage[i] = textOf(widgets[i]).toStdString();
            // The view is taken only after the string has its final text, and the array does not
            // move its elements, so the view stays valid as long as this object lives.
            views[i] = storage[i];
        }
    }

    // The views point into the storage.
    Utf8Texts(const Utf8Texts &) = delete;
    Utf8Texts &operator=(const Utf8Texts &) = delete;

    std::array<std::string, motion::kInputFieldCount> storage;
    std::array<std::string_view, motion::kInputFieldCount> views;
};

// Labels size themselves to their text, as they did when created.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace


TForm1::TForm1(const motion::Separators &separators, QWidget *parent)
    : QMainWindow(parent),
      m_separators(separators),
      m_velocityCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_accelerationCanvas(diagrams::kDiagramWidth, diagrams::kDiagramHeight),
      m_backdrop(diagrams::kBackdropWidth, diagrams::kBackdropHeight)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tachoplan"));
    setFont(formFont(11));
    move(190, 187);
    resize(1035, 636);

    createMenus();
    createControls();
    createPopups();
    connectHandlers();

    // Like a scrolling form, bring a control that takes the focus into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollIntoView(now); });

    FormCreate();

    m_infoWindow = std::make_unique<TForm2>();
    Form2 = m_infoWindow.get();
    setAccessibleTexts(*this);
}

TForm1::~TForm1()
{
    // Deleting the child widgets moves the focus after this object is no
    // longer a TForm1; the scroll handler must not see that.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // The program ends with its main window; the info window goes with it.
    Form2->close();
    QMainWindow::closeEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Qt sends a show event again when a hidden window returns; the flag limits the opening scroll
    // to the first time, so the user's own position survives.
    if (!m_shown) {
        m_shown = true;
        scrollToOpeningPosition();
    }
}

void TForm1::scrollIntoView(QWidget *focused)
{
    // The new focus widget is null when the application loses the focus, and it can lie in another
    // window such as the info window; both cases are left alone. Zero margins scroll just far
    // enough.
    if (focused && m_clientArea->widget()->isAncestorOf(focused))
        m_clientArea->ensureWidgetVisible(focused, 0, 0);
}

void TForm1::FormCreate()
{
    motion::clearPhaseReady(m_state);
    Imagevt->showCanvas(m_velocityCanvas);
    Imageat->showCanvas(m_accelerationCanvas);
    diagrams::prepareDiagram(m_velocityCanvas);
    diagrams::prepareDiagram(m_accelerationCanvas);
    // rgb() puts an opaque alpha in the top byte, which the mask removes: 0xFFA0A0A0 becomes
    // 0xA0A0A0.
    diagrams::drawBackdropLines(m_backdrop, QApplication::palette().color(QPalette::Dark).rgb() & 0xFFFFFF);
    DrawValueAxis(Imagevt);
    DrawValueAxis(Imageat);
}

diagrams::Canvas &TForm1::canvasOf(ImageView *image)
{
    // Whatever is not Imagevt gets the acceleration canvas, so callers must pass one of the two
    // diagram views.
    return image == Imagevt ? m_velocityCanvas : m_accelerationCanvas;
}

void TForm1::ClearDiagram(ImageView *image)
{
    diagrams::clearDiagram(canvasOf(image));
    image->update();
    // Replaces the text description as well, so that it does not go on telling of a curve that is
    // gone.
    describeDiagram(image, diagrams::emptyDiagramDescription());
}

void TForm1::DrawValueAxis(ImageView *image)
{
    diagrams::drawValueAxis(canvasOf(image));
    image->update();
}

void TForm1::ComputeTimeScale()
{
    diagrams::computeTimeScale(m_state);
}

void TForm1::DrawVelocityDiagram()
{
    const diagrams::DrawnDiagram drawn = diagrams::drawVelocityDiagram(m_state, m_velocityCanvas);
    Imagevt->update();
    describeDiagram(Imagevt, diagrams::diagramDescription(drawn, m_separators));
}

void TForm1::DrawAccelerationDiagram()
{
    const diagrams::DrawnDiagram drawn = diagrams::drawAccelerationDiagram(m_state, m_accelerationCanvas);
    Imageat->update();
    describeDiagram(Imageat, diagrams::diagramDescription(drawn, m_separators));
}

// "Diagramme"
void TForm1::Button3Click()
{
    // If drawing is refused, the old diagrams stay and only the messages are shown. Otherwise both
    // are cleared first, and the time scale is computed before either curve, since both are drawn
    // from the same m_state.
    if (diagrams::mayDrawDiagrams(m_state, m_messages)) {
        ClearDiagram(Imagevt);
        ClearDiagram(Imageat);
        ComputeTimeScale();
        DrawVelocityDiagram();
        DrawAccelerationDiagram();
    }
    showMessages();
}

// "Diagramme löschen"
void TForm1::Button4Click()
{
    ClearDiagram(Imagevt);
    ClearDiagram(Imageat);
}

// "Berechnen": read, convert, check, compute and fill the value table. An
// overflow stops the chain where it happens.
void TForm1::Button1Click()
{
    // Lines and ready marks of an earlier run go first, so that none survive when this run stops
    // early.
    m_messages.clear();
    motion::clearPhaseReady(m_state);
    ReadInputs();
    if (NormalizeUnits())
        CheckPhases();
    showMessages();
}

void TForm1::ReadInputs()
{
    const Utf8Texts texts(m_inputFields, [](QLineEdit *field) { return field->text(); });
    const motion::FieldReadings readings = motion::readInputs(m_state, m_messages, texts.views, m_separators);

    // Asks for the application's palette for this kind of widget, not for Edit1's own, which may
    // still be red from an earlier reading.
    const QColor windowColour = QApplication::palette(Edit1).color(QPalette::Base);
    // A reading that is neither of the two leaves the field's colour and description as they were.
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        if (readings[i] == motion::FieldReading::Number) {
            setFieldColour(m_inputFields[i], windowColour);
            describeFieldReading(m_inputFields[i], false);
        } else if (readings[i] == motion::FieldReading::Malformed) {
            setFieldColour(m_inputFields[i], kMalformedFieldColour);
            describeFieldReading(m_inputFields[i], true);
        }
    }
}

bool TForm1::NormalizeUnits()
{
    const Utf8Texts texts(m_inputUnitBoxes, [](QComboBox *box) { return box->currentText(); });
    if (motion::normalizeUnits(m_state, texts.views) == motion::Outcome::Overflow) {
        reportOverflow();
        return false;
    }
    return true;
}

void TForm1::CheckPhases()
{
    // The braces zero the ticks, so an entry outside kFirstPhase to kLastPhase is not left
    // undefined.
    motion::PhaseTicks ticks{};
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        ticks[k] = m_phaseSwitches[k]->isChecked();
    motion::checkPhases(m_state, m_messages, ticks);
    ComputePhases();
}

void TForm1::ComputePhases()
{
    // On an overflow the value table is not rewritten, so its labels keep their earlier texts.
    if (motion::computePhases(m_state) == motion::Outcome::Overflow) {
        reportOverflow();
        return;
    }
    ShowValueTable();
}

void TForm1::ShowValueTable()
{
    const motion::ValueTableTexts texts = motion::valueTableTexts(m_state, m_separators);
    for (int i = 0; i < motion::kValueLabelCount; ++i)
        setCaption(m_valueLabels[i], QString::fromStdString(texts[i]));
}

void TForm1::reportOverflow()
{
    showMessages();
    showErrorBox(this, qs(motion::text::kFloatingPointOverflow));
}

void TForm1::showMessages()
{
    QStringList lines;
    for (const std::string &line : m_messages.lines())
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// "Alles Löschen": a blank exercise. Field colours, unit boxes and presence
// flags stay as they are.
void TForm1::Button2Click()
{
    motion::startMessages(m_state, m_messages);
    showMessages();
    ClearDiagram(Imagevt);
    ClearDiagram(Imageat);
    for (int k = motion::kFirstPhase; k <= motion::kLastPhase; ++k)
        m_phaseSwitches[k]->setChecked(false);
    for (QLineEdit *field : {Edit1, Edit2, Edit3})
        field->setText(QStringLiteral("0"));
    // Two fields for each of the five phases; with the three start fields above they make up the
    // thirteen inputs. These become empty, not zero.
    for (QLineEdit *field : {Edit5, Edit6, Edit9, Edit10, Edit13, Edit14, Edit17, Edit18, Edit21, Edit22})
        field->clear();
    motion::resetValues(m_state);

    const std::string_view zero[] = {motion::text::kZeroTime, motion::text::kZeroDistance,
                                     motion::text::kZeroSpeed, motion::text::kZeroAccel};
    for (int i = 0; i < motion::kValueLabelCount; ++i) {
        // Three start labels (time, distance, speed), then four per phase.
        const int row = i < 3 ? i : (i - 3) % 4;
        // Label 3 gives row 0, the first phase's time; label 6 gives row 3, its acceleration;
        // label 7 starts the second phase at row 0 again. The start labels stop at row 2.
        setCaption(m_valueLabels[i], qs(zero[row]));
    }
}

// The start units carry over to all five phases; nothing is recomputed.
void TForm1::ComboBox1Change()
{
    // Overwrites what the phase boxes held. connectHandlers gives their change signals no handler,
    // so this does not cascade.
    for (QComboBox *box : {ComboBox5, ComboBox9, ComboBox13, ComboBox17, ComboBox21})
        box->setEditText(ComboBox1->currentText());
}

void TForm1::ComboBox2Change()
{
    for (QComboBox *box : {ComboBox6, ComboBox10, ComboBox14, ComboBox18, ComboBox22})
        box->setEditText(ComboBox2->currentText());
}

void TForm1::showInDisplayUnit(QComboBox *box, QLabel *label, motion::Quantity quantity, double value)
{
    // Converts the value for display only and stores nothing back, so repeated unit changes add no
    // rounding error.
    setCaption(label, QString::fromStdString(motion::displayUnitText(
                          quantity, box->currentText().toStdString(), value, m_separators)));
}
