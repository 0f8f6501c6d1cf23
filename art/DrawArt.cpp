// Writes the art into a folder at build time:
//   polinetta_draw_art <folder> <application id> <font family> <icon size>...
// as picture4.png, picture4-marked.png (with the colours' marks), <application id>.svg and
// <application id>-<size>.png.
#include "Art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace {

// PNG bytes with no time stamp, so that drawing again gives the same file.
QByteArray Png(QImage image) {
    // 96 dots per inch whatever screen the drawing program saw.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes) == bytes.size() && file.flush();
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return written;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace polinetta::art;
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: %s <folder> <application id> <font family> <icon size>...\n",
                     argv[0]);
        return 2;
    }
    const QDir folder(arguments[1]);
    const QString& appId = arguments[2];
    const QString& family = arguments[3];
    if (!QFontDatabase::hasFamily(family)) {
        std::fprintf(stderr, "the face %s is not installed\n", qPrintable(family));
        return 1;
    }
    bool written =
        Write(folder.filePath(QStringLiteral("picture4.png")), Png(DrawPicture4(family))) &&
        Write(folder.filePath(QStringLiteral("picture4-marked.png")),
              Png(DrawPicture4(family, PictureMarks::Shown))) &&
        Write(folder.filePath(appId + QStringLiteral(".svg")), IconSvg());
    for (qsizetype index = 4; index < arguments.size(); ++index) {
        const int size = arguments[index].toInt();
        written = written && size > 0 &&
                  Write(folder.filePath(QStringLiteral("%1-%2.png").arg(appId).arg(size)),
                        Png(DrawIcon(size)));
    }
    return written ? 0 : 1;
}
