/*
 * Holds the global run mode, which starts as batch, and the host pointer.
 */
#include "platform/Host.h"

int RunMode = RunModeBatch;
THost* Host = nullptr;

THost* WindowHost() {
    return RunMode == RunModeInteractive ? Host : nullptr;
}
