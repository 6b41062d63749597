// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QByteArray>

#include <string>

// How the program starts: what it sets up around its application object, so
// that it reads no command line, starts no session bus, leaves nothing behind
// and speaks German throughout.

// The arguments handed to the application object: the program's name and
// nothing else. The program reads no command line, and Qt must not act on its
// own options (-stylesheet, -style, -platform, -reverse ...) either.
class ProgramArguments {
public:
    explicit ProgramArguments(const char *programName);
    ProgramArguments(const ProgramArguments &) = delete;
    ProgramArguments &operator=(const ProgramArguments &) = delete;

    // The application object keeps a reference to the count.
    int &argc() { return m_argc; }
    char **argv() { return m_argv; }

private:
    std::string m_name;
    int m_argc = 1;
    char *m_argv[2] = {};
};

// Call before the application object exists. Where the desktop names no
// session bus, the program must not ask libdbus for one: the accessibility
// bridge and the desktop integrations would autolaunch a bus daemon that
// outlives the program and write its address under $HOME. Where a bus is
// named, nothing changes, so screen readers keep working.
void prepareEnvironment();

// The toolkit's own texts (context menus, standard dialogs) in German,
// whatever language the system speaks, as every other text of the program.
// Without Qt's German translations installed they stay as Qt has them.
void loadGermanToolkitTexts(QCoreApplication &application);

namespace startup_detail {

// What must hold while the application object is built; a base of
// Application, so that it exists first.
class Preparation {
protected:
    explicit Preparation(const char *programName);
    // Call once the application object exists.
    void finish();

    ProgramArguments m_arguments;

private:
    bool m_movedTemp = false;
    bool m_hadTemp = false;
    QByteArray m_temp;
};

} // namespace startup_detail

// The program's application object, built from the program's name alone.
// Building it creates no folder: where the desktop names no runtime folder
// (XDG_RUNTIME_DIR), Qt looks there for a sandbox marker and would first
// create "runtime-<user>" in the temporary folder; while it is built, the
// temporary folder names a place where nothing can be created.
class Application : private startup_detail::Preparation, public QApplication {
public:
    explicit Application(const char *programName);
};
