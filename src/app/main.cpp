// The arbolux program.

#include "app/startup/WinMain.h"

int main(int argc, char** argv) {
    return WinMain(argc, argv);
}
