// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QLibraryInfo>
#include <QTranslator>

ProgramArguments::ProgramArguments(const char *programName) : m_name(programName ? programName : "tachoplan")
{
    m_argv[0] = m_name.data();
}

void prepareEnvironment()
{
    // libdbus refuses every connection to this address instead of launching
    // a bus of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void loadGermanToolkitTexts(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

namespace startup_detail {

namespace {

QtMessageHandler s_handler = nullptr;

// Qt's notes about the runtime folder it could not create are expected here.
void dropRuntimeFolderNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (s_handler)
        s_handler(type, context, message);
}

} // namespace

Preparation::Preparation(const char *programName) : m_arguments(programName)
{
    prepareEnvironment();
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        m_movedTemp = true;
        m_hadTemp = qEnvironmentVariableIsSet("TMPDIR");
        m_temp = qgetenv("TMPDIR");
        // No folder can be created below a device file.
        qputenv("TMPDIR", "/dev/null");
        s_handler = qInstallMessageHandler(dropRuntimeFolderNotes);
    }
}

void Preparation::finish()
{
    if (!m_movedTemp)
        return;
    qInstallMessageHandler(s_handler);
    if (m_hadTemp)
        qputenv("TMPDIR", m_temp);
    else
        qunsetenv("TMPDIR");
}

} // namespace startup_detail

Application::Application(const char *programName)
    : Preparation(programName), QApplication(m_arguments.argc(), m_arguments.argv())
{
    finish();
    loadGermanToolkitTexts(*this);
    // Links the window to its menu entry and icon on desktops that ask.
    setDesktopFileName(QStringLiteral("de.tachoplan.Tachoplan"));
}
