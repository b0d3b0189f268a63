// Writes the game's window icon as a PNG for the desktop entry.
// Usage: write-icon <file.png> [size]
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "Artwork/Artwork.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: write-icon <file.png> [size]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int size = argc > 2 ? std::atoi(argv[2]) : 128;
    const QPixmap icon = Artwork::WindowIcon().pixmap(size, size);
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "write-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
