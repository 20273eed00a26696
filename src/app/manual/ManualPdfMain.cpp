// arbolux-manual-pdf: the build's tool that makes ArboluxManual.pdf from the chapters of
// docs/manual/, on the offscreen platform, so that it needs no display:
//
//     arbolux-manual-pdf CHAPTER_DIR OUT.pdf VERSION

#include "app/manual/ManualBook.h"
#include "app/manual/ManualPdf.h"

#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CHAPTER_DIR OUT.pdf VERSION\n", argv[0]);
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    try {
        WriteManualPdf(argv[1], argv[2], argv[3]);
    } catch (const EManualError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
