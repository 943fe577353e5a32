/*
 * Exercises PortRegistration, which publishes a target path as a symbolic link inside a folder,
 * against a throwaway folder for each test. Register must create the folder with owner-only
 * permissions, replace a link whose target is gone but refuse one whose target exists, and refuse
 * a folder others can write to. Destruction or Remove must delete the link, unless another party
 * has since replaced it.
 */
#include "sim/PortRegistration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A private scratch folder; the port folder goes inside it.
class PortRegistrationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the six X characters in place, so pattern must be a writable array, and
        // it holds the created path afterwards.
        char pattern[] = "/tmp/sim-registration-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        // The ports folder is left uncreated so that Register's own creation is tested; tests that
        // need it to exist make it themselves.
        m_folder = m_root + "/ports";
    }
    // TearDown runs after a failed assertion too, so remove_all clears any folder and links the
    // test left behind.
    void TearDown() override { std::filesystem::remove_all(m_root); }

    std::string linkOf(const std::string& path)
    {
        char buf[256];
        // readlink adds no terminator, so the string is built from the returned length. An error
        // or a non-link gives an empty string, which the tests read as no link.
        const ssize_t n = readlink(path.c_str(), buf, sizeof buf);
        return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
    }

    std::string m_root;
    std::string m_folder;
};

TEST_F(PortRegistrationTest, CreatesAPrivateFolderAndRemovesItsLinkOnDestruction)
{
    std::string error;
    {
        PortRegistration reg;
        ASSERT_TRUE(reg.Register(m_folder, "unit", "/dev/null", &error)) << error;
        EXPECT_EQ(reg.path(), m_folder + "/unit");
        EXPECT_EQ(linkOf(reg.path()), "/dev/null");
        struct stat st
        {};
        ASSERT_EQ(stat(m_folder.c_str(), &st), 0);
        // Only the permission bits are compared; 0700 means only the owner has access.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // Once reg goes out of scope, the link must be gone.
    EXPECT_TRUE(linkOf(m_folder + "/unit").empty());
}

TEST_F(PortRegistrationTest, ReplacesADeadLinkButNotALiveOne)
{
    std::string error;
    ASSERT_EQ(mkdir(m_folder.c_str(), 0700), 0);
    // The dead link points to a path that does not exist; the live one points to /dev/zero, which
    // does.
    ASSERT_EQ(symlink("/dev/pts/does-not-exist", (m_folder + "/dead").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (m_folder + "/live").c_str()), 0);

    PortRegistration dead;
    EXPECT_TRUE(dead.Register(m_folder, "dead", "/dev/null", &error)) << error;
    EXPECT_EQ(linkOf(m_folder + "/dead"), "/dev/null");

    PortRegistration live;
    EXPECT_FALSE(live.Register(m_folder, "live", "/dev/null", &error));
    // The refusal must say the name is in use, and it must leave the live link still pointing at
    // /dev/zero.
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    EXPECT_EQ(linkOf(m_folder + "/live"), "/dev/zero");
}

TEST_F(PortRegistrationTest, RefusesAFolderOthersCanWriteTo)
{
    ASSERT_EQ(mkdir(m_folder.c_str(), 0700), 0);
    // chmod follows mkdir because the mode passed to mkdir is reduced by the umask.
    ASSERT_EQ(chmod(m_folder.c_str(), 0777), 0);
    PortRegistration reg;
    std::string error;
    EXPECT_FALSE(reg.Register(m_folder, "unit", "/dev/null", &error));
    EXPECT_TRUE(linkOf(m_folder + "/unit").empty());
}

TEST_F(PortRegistrationTest, LeavesALinkAnotherUnitTookOver)
{
    std::string error;
    PortRegistration reg;
    ASSERT_TRUE(reg.Register(m_folder, "unit", "/dev/null", &error)) << error;
    ASSERT_EQ(unlink(reg.path().c_str()), 0);
    // Replacing the link with one to /dev/zero plays the part of another unit taking the name, so
    // Remove must leave that link alone.
    ASSERT_EQ(symlink("/dev/zero", reg.path().c_str()), 0);
    reg.Remove();
    EXPECT_EQ(linkOf(m_folder + "/unit"), "/dev/zero");
}

} // namespace
