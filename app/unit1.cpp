#include "unit1.h"

#include "formfont.h"
#include "inputreading.h"

#include <QApplication>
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

} // namespace

TForm1::TForm1(const motion::Separators &separators, QWidget *parent)
    : QMainWindow(parent), m_separators(separators)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tachoplan"));
    setFont(formFont(11));
    move(190, 187);
    resize(1035, 636);

    createMenus();
    createControls();
    connectHandlers();

    // Like a scrolling form, bring a control that takes the focus into view.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { scrollIntoView(now); });

    FormCreate();
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        scrollToOpeningPosition();
    }
}

void TForm1::scrollIntoView(QWidget *focused)
{
    if (focused && m_clientArea->widget()->isAncestorOf(focused))
        m_clientArea->ensureWidgetVisible(focused, 0, 0);
}

void TForm1::FormCreate()
{
    motion::clearPhaseReady(m_state);
}

void TForm1::Button1Click()
{
    m_messages.clear();
    motion::clearPhaseReady(m_state);
    ReadInputs();
    showMessages();
}

void TForm1::ReadInputs()
{
    std::array<std::string, motion::kInputFieldCount> texts;
    motion::InputTexts views;
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        texts[i] = m_inputFields[i]->text().toStdString();
        views[i] = texts[i];
    }

    const motion::FieldReadings readings = motion::readInputs(m_state, m_messages, views, m_separators);

    const QColor windowColour = QApplication::palette(Edit1).color(QPalette::Base);
    for (int i = 0; i < motion::kInputFieldCount; ++i) {
        if (readings[i] == motion::FieldReading::Number)
            setFieldColour(m_inputFields[i], windowColour);
        else if (readings[i] == motion::FieldReading::Malformed)
            setFieldColour(m_inputFields[i], kMalformedFieldColour);
    }
}

void TForm1::showMessages()
{
    QStringList lines;
    for (const std::string &line : m_messages.lines())
        lines << QString::fromStdString(line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}
