// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen with twice the pixel density: the same layout
// in logical pixels, text drawn at the device's resolution and the diagram
// bitmaps enlarged pixel for pixel.

#include "imageview.h"
#include "qtprinters.h"
#include "mainwindow.h"
#include "windowparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

// Run with this argument, the program prints the window's layout at a ratio
// of 1 and exits.
constexpr std::string_view kPrintLayoutAt96Dpi = "--print-layout-at-96-dpi";

// Both the test fixture and the reference run in main() open their window through here, so the two
// layouts that get compared start from the same separators and the same maximised state. Null
// means the window was not exposed in time; callers must check for it.
std::unique_ptr<MainWindow> openWindow()
{
    auto window = std::make_unique<MainWindow>(motion::kGermanSeparators);
    window->showMaximized();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// Places are measured on this widget and not on the window, so the scroll position does not enter
// into them.
QWidget *content(const MainWindow &window)
{
    return window.findChild<QWidget *>(QLatin1String(widgetname::kClientContent));
}

// Every visible widget on the scrolled content, Qt's own parts of the controls
// included, with its place on the content and its size, in logical pixels.
QStringList layoutOf(const MainWindow &window)
{
    const QWidget *surface = content(window);
    QStringList layout;
    for (const QWidget *widget : surface->findChildren<QWidget *>()) {
        // A descendant that is a window of its own, such as a popup list, has no place on the
        // content. Visibility is asked relative to the surface, so a control scrolled out of view
        // still counts.
        if (widget->isWindow() || !widget->isVisibleTo(surface))
            continue;
        // An unnamed part is told apart by its parent and class: a QLineEdit without a name inside
        // startTimeUnitBox is listed as "startTimeUnitBox/QLineEdit".
        const QString name = widget->objectName().isEmpty()
                                 ? widget->parentWidget()->objectName() + QLatin1Char('/')
                                       + QLatin1String(widget->metaObject()->className())
                                 : widget->objectName();
        const QPoint at = widget->mapTo(surface, QPoint(0, 0));
        // One line per widget, such as "startTimeField 32,56 57x21". The two runs are compared as
        // lists, so the order of the widgets counts as well as their geometry.
        layout << QStringLiteral("%1 %2,%3 %4x%5")
                      .arg(name)
                      .arg(at.x())
                      .arg(at.y())
                      .arg(widget->width())
                      .arg(widget->height());
    }
    return layout;
}

// Starts this same program a second time, because Qt takes the scale factor from the environment
// when the application object is created and one process cannot show both ratios. An empty list
// stands for any failure, and the caller has to test for it.
QStringList layoutAt96Dpi()
{
    QProcess reference;
    reference.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kPrintLayoutAt96Dpi.data(), kPrintLayoutAt96Dpi.size())});
    // Waits up to 60 seconds. A process that does not start also ends up here, as does exit code
    // 1, which main() returns when the reference window did not open.
    if (!reference.waitForFinished(60000) || reference.exitCode() != 0)
        return {};
    return QString::fromUtf8(reference.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether every 2 × 2 block of device pixels, starting at (0, 0), has one colour.
bool madeOfDoublePixels(const QImage &image)
{
    // Steps by whole blocks, so an odd last row or column is not looked at: at a width of 5 the
    // blocks start at x = 0 and 2, and column 4 is left out. An image under two pixels wide or
    // high gives true.
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c || image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}

struct DoubleDensity : testing::Test {
    std::unique_ptr<MainWindow> window;

    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so the tests may use the
        // window without checking it.
        window = openWindow();
        ASSERT_NE(window, nullptr);
    }
};

} // namespace

TEST_F(DoubleDensity, LaysOutAsAt96Dpi)
{
    // Checked first because at a ratio of 1 both runs would be alike, and the comparison of the
    // layouts would prove nothing.
    EXPECT_EQ(window->devicePixelRatio(), 2);
    EXPECT_EQ(velocityDiagram(*window)->devicePixelRatio(), 2);

    const QStringList reference = layoutAt96Dpi();
    ASSERT_FALSE(reference.isEmpty()) << "the reference run at ratio 1 failed";
    EXPECT_EQ(layoutOf(*window), reference);

    // And that is the layout of the table, 10 pixels down on the content.
    const struct {
        QWidget *widget;
        QRect listed;
    } places[] = {
        {inputField(*window, kStartTimeField), {32, 46, 57, 21}},
        {displayBoxOf(*window, 4, ValueRow::Distance), {776, 230, 49, 21}},
        {phaseSwitch(*window, 5), {880, 6, 89, 17}},
        {clearDiagramsButton(*window), {520, 134, 121, 25}},
        {messageBox(*window), {8, 326, 997, 73}},
        {velocityDiagram(*window), {4, 430, 1000, 230}},
    };
    // The listed places count from the client area scrolled down by 10, so phaseSwitch 5, listed
    // at y = 6, has to stand at y = 16 on the content.
    for (const auto &p : places)
        EXPECT_EQ(QRect(p.widget->mapTo(content(*window), QPoint(0, 0)), p.widget->size()), p.listed.translated(0, 10))
            << p.widget->objectName().toStdString();
}

TEST_F(DoubleDensity, TextIsDrawnAtTheDevicesResolution)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{part<QLabel>(*window, "velocityTitle"),
                                                            valueLabel(*window, 1, ValueRow::Acceleration),
                                                            calculateButton(*window)}) {
        SCOPED_TRACE(widget->objectName().toStdString());
        // The grabbed picture has device pixels, hence twice the widget's logical size each way.
        // Text drawn small and then enlarged would consist of even 2 × 2 blocks only, so a single
        // uneven block is enough to pass.
        const QImage picture = widget->grab().toImage();
        EXPECT_EQ(picture.size(), widget->size() * 2);
        EXPECT_FALSE(madeOfDoublePixels(picture)) << "a 96-dpi picture enlarged";
    }
}

TEST_F(DoubleDensity, DiagramPixelsBecomeSharpDoubleBlocks)
{
    // Two phases are filled in, up to time 10 at distance 100 and up to time 25 at distance 250,
    // then calculated and drawn before the views are grabbed.
    phaseSwitch(*window, 1)->setChecked(true);
    phaseSwitch(*window, 2)->setChecked(true);
    inputField(*window, endTimeField(1))->setText(QStringLiteral("10"));
    inputField(*window, endDistanceField(1))->setText(QStringLiteral("100"));
    inputField(*window, endTimeField(2))->setText(QStringLiteral("25"));
    inputField(*window, endDistanceField(2))->setText(QStringLiteral("250"));
    calculateButton(*window)->click();
    drawButton(*window)->click();

    for (ImageView *view : {velocityDiagram(*window), accelerationDiagram(*window)}) {
        SCOPED_TRACE(view->objectName().toStdString());
        const diagrams::Canvas &canvas =
            view == velocityDiagram(*window) ? window->velocityCanvas() : window->accelerationCanvas();
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The views are 1000 × 230 logical pixels. The size must hold before the loops below,
        // which divide device coordinates by two to index the canvas.
        ASSERT_EQ(shown.size(), QSize(2000, 460));
        EXPECT_EQ(shown.pixelColor(0, 100), QColor(Qt::black)) << "the frame's column 0";
        EXPECT_EQ(shown.pixelColor(1, 100), QColor(Qt::black)) << "the frame's column 0";
        // Device column 2 is the first one of canvas column 1, so the frame line is exactly two
        // device pixels wide, with no blended edge.
        EXPECT_EQ(shown.pixelColor(2, 100), QColor(Qt::white));

        // Every mismatch is counted but only the first five are reported, as a shifted picture
        // could otherwise print a failure for each of its 920,000 pixels.
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // QImage::pixel() puts the alpha value in the top byte; the mask leaves the plain
                // colour that the canvas is compared by.
                const QRgb device = shown.pixel(x, y) & 0xFFFFFF;
                // Integer division maps each 2 × 2 block to one canvas pixel: device pixels (2,
                // 200) and (3, 201) both belong to canvas pixel (1, 100).
                if (device != canvas.pixel(x / 2, y / 2) && wrong++ < 5)
                    ADD_FAILURE() << "device pixel (" << x << ", " << y << ") is " << std::hex << device;
            }
        EXPECT_EQ(wrong, 0);
    }
}

int main(int argc, char **argv)
{
    const bool printLayout = argc > 1 && argv[1] == kPrintLayoutAt96Dpi;
    // The environment has to be complete before the QApplication is constructed. The reference run
    // inherits these variables from the test run, so it must set its own scale factor over the
    // inherited 2.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", printLayout ? "1" : "2");
    // Factors per screen taken over from the caller's environment would change the ratio the tests
    // expect.
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    QApplication application(argc, argv);

    if (printLayout) {
        const std::unique_ptr<MainWindow> window = openWindow();
        if (!window)
            return 1;
        // Standard output is what layoutAt96Dpi() splits into lines again, so nothing else may be
        // printed there in this mode.
        std::fputs(qPrintable(layoutOf(*window).join(QLatin1Char('\n'))), stdout);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
