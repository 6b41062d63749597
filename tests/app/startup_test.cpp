// SPDX-FileCopyrightText: 2026 The Tachoplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets DBUS_SESSION_BUS_ADDRESS for one case and puts back what was there.
struct BusAddress {
    explicit BusAddress(const std::optional<QByteArray> &value)
        : m_saved(qEnvironmentVariableIsSet(kName) ? std::optional(qgetenv(kName)) : std::nullopt)
    {
        set(value);
    }
    ~BusAddress() { set(m_saved); }

    static void set(const std::optional<QByteArray> &value)
    {
        if (value)
            qputenv(kName, *value);
        else
            qunsetenv(kName);
    }

    static constexpr const char *kName = "DBUS_SESSION_BUS_ADDRESS";
    std::optional<QByteArray> m_saved;
};

} // namespace

// Without a session bus the program asks for none, which would launch one;
// a bus the desktop names stays, for screen readers.
TEST(Startup, NamesNoBusWhereTheDesktopNamesNone)
{
    const struct {
        std::optional<QByteArray> before;
        QByteArray after;
    } cases[] = {
        {std::nullopt, "disabled:"},
        {"", "disabled:"},
        {"unix:path=/run/user/1000/bus", "unix:path=/run/user/1000/bus"},
        {"autolaunch:", "autolaunch:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before.value_or("(unset)").constData());
        const BusAddress address(c.before);
        prepareEnvironment();
        EXPECT_EQ(qgetenv(BusAddress::kName), c.after);
    }
}
