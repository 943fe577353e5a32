#pragma once

#include <functional>
#include <utility>

/// A window built the first time anyone asks for it and then kept for the run: its state
/// lives as long as that of a window built at start-up, but a run that never opens it
/// never pays for building it. The parent the factory gives the window owns it.
template <typename T> class LazyWindow
{
public:
    using Factory = std::function<T*()>;

    /// Sets how the window is built; call it before the first access.
    void setFactory(Factory make) { m_make = std::move(make); }

    /// The window, built now if it was not yet; nullptr only without a factory.
    T* get() const
    {
        if (!m_window && m_make)
            m_window = m_make();
        return m_window;
    }
    /// Whether the window has been built.
    bool isBuilt() const { return m_window != nullptr; }

    /// The window, built on first use.
    T* operator->() const { return get(); }
    /// The window, built on first use: callers hold it like the plain pointer it replaces.
    operator T*() const { return get(); }

private:
    Factory m_make;
    mutable T* m_window = nullptr;
};
