/*
 * Keeps this unit's symlink in the port folder. Register drops any link it holds, then links
 * folder/name to target, replacing only a link that no longer resolves. Remove unlinks only while
 * the path still reads back as the recorded target.
 */
#include "sim/PortRegistration.h"

#include "link/Serialports.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string linkTarget(const std::string& path)
{
    char buffer[4096];
    // readlink adds no terminator, so the returned length builds the string; a failure or an empty
    // link gives an empty string.
    const ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, std::size_t(n)) : std::string();
}

// A link left behind by a unit that was killed: its terminal no longer exists.
bool isStaleLink(const std::string& path)
{
    struct stat link
    {};
    struct stat target
    {};
    return lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
           stat(path.c_str(), &target) != 0;
}

} // namespace

bool PortRegistration::Register(const std::string& folder, const std::string& name,
                                const std::string& target, std::string* error)
{
    Remove();
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!PrepareSimulatorPortFolder(folder))
        return fail(folder + " is not a folder of this user that only this user can write to");
    const std::string path = folder + "/" + name;
    // EEXIST means something already sits at path, and only a dangling symlink there is replaced.
    if (symlink(target.c_str(), path.c_str()) != 0) {
        if (errno != EEXIST)
            return fail("cannot create " + path + ": " + std::strerror(errno));
        if (!isStaleLink(path))
            return fail(path + " is in use; choose another --name, or remove it if no " +
                        "simulator runs under that name");
        if (unlink(path.c_str()) != 0 || symlink(target.c_str(), path.c_str()) != 0)
            return fail("cannot replace " + path + ": " + std::strerror(errno));
    }
    // These are recorded only after success, so a failed Register leaves nothing for Remove to
    // unlink.
    m_path = path;
    m_target = target;
    return true;
}

void PortRegistration::Remove()
{
    if (m_path.empty())
        return;
    // Another unit may have taken the name over since; its link is not ours to remove.
    if (linkTarget(m_path) == m_target)
        unlink(m_path.c_str());
    m_path.clear();
    m_target.clear();
}
