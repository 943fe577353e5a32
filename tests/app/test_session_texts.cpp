// What the session tells the user when a port cannot be opened: each common reason gets
// its own hint, which the status bar keeps until the next connect.
#include "app/SessionTexts.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

TEST(SessionTexts, PortFailureNamesThePortAndWhatToDo)
{
    struct Case
    {
        int error;
        const char* hint;
    };
    const Case cases[] = {
        {ENOENT, "not found"},      {ENODEV, "not found"},         {ENXIO, "not found"},
        {EACCES, "dialout group"},  {EPERM, "dialout group"},      {EWOULDBLOCK, "another program"},
        {EBUSY, "another program"}, {ENOTTY, "not a serial port"}, {EIO, "could not be opened"},
    };
    const QString port = QStringLiteral("/dev/ttyUSB0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const QString text = PortOpenFailure(port, c.error);
        EXPECT_TRUE(text.startsWith(port)) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.hint))) << text.toStdString();
    }
    EXPECT_TRUE(PortOpenFailure(QString(), ENOENT).contains(QStringLiteral("COM Setup")));
}

} // namespace
