#include "fuzz/FuzzMainDispatch.h"
#include "fuzz/FuzzTarget.h"

#include <QApplication>

namespace {

// Never destroyed: tearing Qt down from the exit handlers, after its own global state is
// gone, crashes, and there is nothing left to clean up once the run ends.
QApplication* application = nullptr;
SilentPrompts* prompts = nullptr;
TfmMain* window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt takes the options it knows out of the arguments; libFuzzer reads its own from
    // them afterwards, so Qt only sees the program name.
    static int qtArgc = 1;
    static char* qtArgv[] = {(*argc > 0 ? (*argv)[0] : nullptr), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(qtArgc, qtArgv);
    prompts = new SilentPrompts;
    window = new TfmMain(*prompts);
    return 0;
}

// Building the main window costs far more than one input, so the inputs of a run share
// one window and each file replayed alone, as the regression test does, gets a new one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int result = FuzzTarget::Run(FuzzMainDispatch(*window, data, size));
    // The boxes of one input tell nothing about the next; kept, they would grow for the run.
    prompts->boxes.clear();
    return result;
}
