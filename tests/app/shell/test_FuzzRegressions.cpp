#include "fuzz/FuzzMainDispatch.h"
#include "fuzz/FuzzReplay.h"

// Each input gets a new main window, as the fuzz target's first input does.
TEST(FuzzRegressions, MainDispatch)
{
    FuzzReplay::replay("main_dispatch", [](const uint8_t* data, std::size_t size) {
        return FuzzMainDispatch(data, size);
    });
}
