// The list of present serial ports, read from a fake device map.
#include "link/Serialports.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a throwaway tree under /tmp with dev, sys and sim folders and points a SerialPortRoots at
// it, so PresentSerialPorts sees only what each test plants there.
class FakeMap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp rewrites the XXXXXX in place, so pattern holds the created path afterwards; the
        // sim folder is made 0700 because a folder that others can write to is ignored.
        char pattern[] = "/tmp/serialports-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        roots.devDir = root + "/dev";
        roots.sysTtyDir = root + "/sys";
        roots.simulatorDir = root + "/sim";
        mkdir(roots.devDir.c_str(), 0755);
        mkdir(roots.sysTtyDir.c_str(), 0755);
        mkdir(roots.simulatorDir.c_str(), 0700);
    }
    // Removes the whole tree, symlinks included, through the shell.
    void TearDown() override { std::system(("rm -rf '" + root + "'").c_str()); }

    // An empty regular file stands in for a device node; for the kinds other than ttyS, the
    // listing test shows that is enough to be listed.
    void device(const std::string& name) { std::ofstream(roots.devDir + "/" + name); }
    // Pairs a dev entry with a sysfs folder holding a type file; in the listing test, type 4 keeps
    // a ttyS port and type 0 drops it.
    void uart(const std::string& name, int type)
    {
        device(name);
        mkdir((roots.sysTtyDir + "/" + name).c_str(), 0755);
        std::ofstream(roots.sysTtyDir + "/" + name + "/type") << type << "\n";
    }
    // ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // after a failed symlink.
    void simLink(const std::string& name, const std::string& target)
    {
        ASSERT_EQ(symlink(target.c_str(), (roots.simulatorDir + "/" + name).c_str()), 0);
    }
    // Full dev paths in the order given, which is the order PresentSerialPorts must return them.
    std::vector<std::string> inDev(std::initializer_list<const char*> names)
    {
        std::vector<std::string> out;
        for (const char* n : names)
            out.push_back(roots.devDir + "/" + n);
        return out;
    }

    std::string root;
    SerialPortRoots roots;
};

// Expected: ttyS ports first, in natural number order, then USB, ACM, AMA and rfcomm, grouped by
// kind rather than sorted alphabetically. ttyS1 (type 0) and ttyS3 (no sysfs entry) drop out, as
// do malformed names such as ttyUSB and ttyUSBx1.
TEST_F(FakeMap, ListsUartsAndAdaptersByKindInNaturalOrder)
{
    uart("ttyS10", 4);
    uart("ttyS2", 4);
    uart("ttyS0", 4);
    uart("ttyS1", 0); // no UART behind it
    device("ttyS3");  // neither sysfs nor a driver to ask
    for (const char* name : {"ttyUSB10", "ttyUSB2", "ttyACM0", "ttyAMA0", "rfcomm1", "tty0",
                             "ttyUSB", "ttyUSBx1", "console", "ttyprintk"})
        device(name);
    EXPECT_EQ(PresentSerialPorts(roots), inDev({"ttyS0", "ttyS2", "ttyS10", "ttyUSB2", "ttyUSB10",
                                                "ttyACM0", "ttyAMA0", "rfcomm1"}));
}

// Only links that resolve to a character device are kept: /dev/null passes, but a dangling link, a
// link to a regular file and a plain file do not. Simulator entries come after the dev entries,
// with unit2 before unit10.
TEST_F(FakeMap, SimulatorLinksFollowTheDevicesSkippingDanglingAndNonDeviceEntries)
{
    device("ttyUSB0");
    simLink("unit10", "/dev/null");
    simLink("unit2", "/dev/null");
    simLink("gone", root + "/no-such-pty");
    simLink("file", roots.devDir + "/ttyUSB0"); // a regular file, not a terminal
    std::ofstream(roots.simulatorDir + "/plain");
    const std::vector<std::string> expected = {
        roots.devDir + "/ttyUSB0", roots.simulatorDir + "/unit2", roots.simulatorDir + "/unit10"};
    EXPECT_EQ(PresentSerialPorts(roots), expected);
}

// The folder is ignored when others can write to it, when it is itself a symlink, or when another
// user owns it; chown needs root, so that last check runs only when the euid is 0.
TEST_F(FakeMap, SimulatorFolderThatOthersCouldPlantLinksInIsIgnored)
{
    simLink("unit1", "/dev/null");
    ASSERT_EQ(PresentSerialPorts(roots).size(), 1u);

    chmod(roots.simulatorDir.c_str(), 0777);
    EXPECT_TRUE(PresentSerialPorts(roots).empty()) << "writable by others";
    chmod(roots.simulatorDir.c_str(), 0700);

    const std::string viaLink = root + "/sim-link";
    ASSERT_EQ(symlink(roots.simulatorDir.c_str(), viaLink.c_str()), 0);
    SerialPortRoots linked = roots;
    linked.simulatorDir = viaLink;
    EXPECT_TRUE(PresentSerialPorts(linked).empty()) << "the folder itself is a link";

    if (geteuid() == 0) {
        ASSERT_EQ(chown(roots.simulatorDir.c_str(), 4242, 4242), 0);
        EXPECT_TRUE(PresentSerialPorts(roots).empty()) << "owned by another user";
    }
}

// Three missing roots give an empty list, not an error.
TEST_F(FakeMap, MissingRootsGiveAnEmptyList)
{
    SerialPortRoots nowhere{root + "/a", root + "/b", root + "/c"};
    EXPECT_TRUE(PresentSerialPorts(nowhere).empty());
}

// The folder is created with mode 0700 and accepted again when it already exists, but refused once
// the group and others may write to it (0775).
TEST_F(FakeMap, PreparedSimulatorFolderIsPrivateAndTrusted)
{
    const std::string dir = root + "/ports";
    EXPECT_TRUE(PrepareSimulatorPortFolder(dir));
    struct stat info
    {};
    ASSERT_EQ(stat(dir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(PrepareSimulatorPortFolder(dir)) << "an existing folder is fine";
    chmod(dir.c_str(), 0775);
    EXPECT_FALSE(PrepareSimulatorPortFolder(dir)) << "one that others may write to is not";
}

TEST(SerialPorts, DefaultFolderIsPerUser)
{
    // The default folder name ends in the effective uid, so each user gets their own folder, and a
    // default-built SerialPortRoots uses it.
    EXPECT_EQ(SimulatorPortFolder(), "/tmp/karaoke-dsp-ports-" + std::to_string(geteuid()));
    EXPECT_EQ(SerialPortRoots().simulatorDir, SimulatorPortFolder());
}

// Digit runs compare by value, so 2 < 10 holds even for runs too long for 64 bits; a name sorts
// after its own prefix, and ttyS01 versus ttyS1 is false both ways.
TEST(SerialPorts, NaturalOrderComparesDigitRunsByValue)
{
    EXPECT_TRUE(NaturalLess("ttyS2", "ttyS10"));
    EXPECT_FALSE(NaturalLess("ttyS10", "ttyS2"));
    EXPECT_TRUE(NaturalLess("unit", "unit0"));
    EXPECT_TRUE(NaturalLess("a9b", "a10a"));
    EXPECT_TRUE(NaturalLess("ttyS99999999999999999999", "ttyS100000000000000000000"));
    EXPECT_FALSE(NaturalLess("ttyS01", "ttyS1"));
    EXPECT_FALSE(NaturalLess("ttyS1", "ttyS01"));
}

} // namespace
