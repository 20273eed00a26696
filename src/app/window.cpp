// The window library of the arbolux program: loaded by the program (startup/WinMain.cpp)
// when it shows its window.

#include "app/startup/WindowMain.h"

extern "C" __attribute__((visibility("default"))) int ArboluxWindowMain(int argc, char** argv) {
    return RunWindow(argc, argv);
}
