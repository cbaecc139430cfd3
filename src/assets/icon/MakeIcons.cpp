// Writes the launcher's icon as the PNG files of the desktop's menu, one per size:
//   talvik-icons FOLDER SIDE...   makes FOLDER/talvik-launcher-SIDE.png for each SIDE
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/Pictures.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: talvik-icons FOLDER SIDE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) return 1;
    for (int i = 2; i < argc; ++i) {
        const int side = QString::fromLatin1(argv[i]).toInt();
        if (side <= 0) return 2;
        const QString name = QStringLiteral("talvik-launcher-%1.png").arg(side);
        if (!Pictures::iconPicture(side).save(folder.filePath(name), "PNG")) {
            std::fprintf(stderr, "talvik-icons: cannot write %s\n",
                         qPrintable(folder.filePath(name)));
            return 1;
        }
    }
    return 0;
}
