#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Reads a fuzz input front to back as the values a structured target needs. Once the
/// bytes run out every read gives zeros, so a target never has to check the length.
class FuzzInput
{
public:
    FuzzInput(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    std::size_t remaining() const { return m_size - m_pos; }

    uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }

    /// Up to count bytes; fewer when the input ends first.
    std::vector<uint8_t> bytes(std::size_t count)
    {
        const std::size_t n = count < remaining() ? count : remaining();
        std::vector<uint8_t> out(m_data + m_pos, m_data + m_pos + n);
        m_pos += n;
        return out;
    }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

/// What a fuzz entry found wrong with one input; empty when nothing. The entries return it
/// rather than aborting so that the regression tests can report it as a failure.
using FuzzProblem = std::string;

/// Collects the first problem an entry finds and ignores the rest.
class FuzzChecks
{
public:
    /// Notes what when ok is false and no earlier check has failed.
    void expect(bool ok, const char* what)
    {
        if (!ok && m_problem.empty())
            m_problem = what;
    }
    const FuzzProblem& problem() const { return m_problem; }

private:
    FuzzProblem m_problem;
};
