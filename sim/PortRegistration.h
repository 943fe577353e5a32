#pragma once

#include <string>

/// The simulator's entry in the per-user port folder: a symlink named after the unit that
/// points at its pseudo-terminal, so the editor's COM window lists it. Removed on
/// destruction, but only while it still points at this unit's terminal.
class PortRegistration
{
public:
    PortRegistration() = default;
    ~PortRegistration() { Remove(); }
    PortRegistration(const PortRegistration&) = delete;
    PortRegistration& operator=(const PortRegistration&) = delete;

    /// Links folder/name to target. The folder is created private if missing and must be
    /// private to this user. A leftover link whose terminal is gone is replaced; a link to
    /// a terminal that exists is another unit's and is left alone. On failure returns
    /// false with a reason in error.
    bool Register(const std::string& folder, const std::string& name, const std::string& target,
                  std::string* error);
    /// Removes the link if it is still this unit's.
    void Remove();
    /// The registered path; empty when nothing is registered.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::string m_target;
};
