// Holds a long text on the clipboard so that a benchmark can paste it into the game.
//
//   ClipboardOwner <characters> <code point in hex>
//
// Prints "ready" once it owns the clipboard, then serves pastes until it is killed.
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <characters> <code point in hex>\n", argv[0]);
        return 2;
    }
    const qsizetype count = std::strtoll(argv[1], nullptr, 10);
    const auto codePoint = static_cast<char16_t>(std::strtoul(argv[2], nullptr, 16));
    QGuiApplication::clipboard()->setText(QString(count, QChar(codePoint)));
    std::printf("ready\n");
    std::fflush(stdout);
    return QGuiApplication::exec();
}
