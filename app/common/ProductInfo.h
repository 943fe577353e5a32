#pragma once

/// The product title shown as the application's name and the main window's caption.
inline constexpr const char* kProductTitle = "Karaoke DSP Editor";
/// The version appended to the main window's caption.
inline constexpr const char* kProductVersion = "1.0";
