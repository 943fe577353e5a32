// What the session tells the user when a port cannot be opened: each common reason gets
// its own hint, which the status bar keeps until the next connect.
#include "app/session/SessionTexts.h"
#include "link/Commands.h"

#include <QTemporaryFile>
#include <cerrno>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SessionTexts, PortFailureNamesThePortAndWhatToDo)
{
    using Step = PortOpenError::Step;
    struct Case
    {
        PortOpenError failure;
        const char* hint;
    };
    const Case cases[] = {
        {{Step::Device, ENOENT}, "not found"},
        {{Step::Device, ENODEV}, "not found"},
        {{Step::Device, ENXIO}, "not found"},
        {{Step::Device, EACCES}, "dialout group"},
        {{Step::Device, EPERM}, "dialout group"},
        {{Step::Device, EWOULDBLOCK}, "another program"},
        {{Step::Device, EBUSY}, "another program"},
        {{Step::AlreadyOpen, EBUSY}, "another program"},
        {{Step::Device, ENOTTY}, "not a serial port"},
        {{Step::Device, EIO}, "could not be opened"},
        {{Step::Events, EMFILE}, "could not be opened"},
    };
    const QString port = QStringLiteral("/dev/ttyUSB0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure.error);
        const QString text = PortOpenFailure(port, c.failure);
        EXPECT_TRUE(text.startsWith(port)) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.hint))) << text.toStdString();
    }
    EXPECT_TRUE(
        PortOpenFailure(QString(), {Step::Device, ENOENT}).contains(QStringLiteral("COM Setup")));
}

// A permission problem names the group that owns the device and the command that joins it.
TEST(SessionTexts, PermissionDeniedNamesTheDevicesGroup)
{
    QTemporaryFile device;
    ASSERT_TRUE(device.open());
    struct stat info = {};
    ASSERT_EQ(::stat(device.fileName().toLocal8Bit().constData(), &info), 0);
    const group* entry = ::getgrgid(info.st_gid);
    ASSERT_NE(entry, nullptr);
    const QString name = QString::fromLocal8Bit(entry->gr_name);
    const QString text = PortOpenFailure(device.fileName(), {PortOpenError::Step::Device, EACCES});
    EXPECT_TRUE(text.contains(QStringLiteral("sudo usermod -aG %1 $USER").arg(name)))
        << text.toStdString();
}

// The name of what stopped comes from the request in flight; the preset name command is a
// step of storing only while a store is pending (opening a preset file sends it too).
TEST(SessionTexts, OperationOfTheRequestInFlight)
{
    struct Case
    {
        uint8_t code;
        bool storing;
        const char* operation; // empty: nothing the user waits for
    };
    const Case cases[] = {
        {VERSION, false, "Reading the unit's settings"},
        {PRESET_DATA, false, "Reading the unit's settings"},
        {RECALL_PRESET, false, "Recalling the preset"},
        {STORE_PRESET, false, "Storing the preset"},
        {CM_MCS_PRESETNAME::kCode, true, "Storing the preset"},
        {CM_MCS_PRESETNAME::kCode, false, ""},
        {FACTORY_DEFAULT, false, "Resetting the unit to its factory presets"},
        {CM_MCS_GAIN::kCode, false, ""},
        {POLL, false, ""},
        {0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(OperationOfRequest(c.code, c.storing), QString::fromUtf8(c.operation));
    }
}

} // namespace
