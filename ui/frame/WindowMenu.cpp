// Builds the window menu, as a Japanese desktop names its items, and keeps its items' states.
#include "frame/WindowMenu.h"

#include "frame/MoveResize.h"

#include <QKeySequence>

namespace polinetta::ui {

void FillWindowMenu(QMenu& menu, QWidget& window, MoveResize& moveResize) {
    QAction* restore =
        menu.addAction(QStringLiteral("元のサイズに戻す(&R)"), &window, &QWidget::showNormal);
    QAction* move =
        menu.addAction(QStringLiteral("移動(&M)"), &moveResize, &MoveResize::MoveOnNextPress);
    QAction* size = menu.addAction(QStringLiteral("サイズ変更(&S)"), &moveResize,
                                   &MoveResize::ResizeOnNextPress);
    menu.addAction(QStringLiteral("最小化(&N)"), &window, &QWidget::showMinimized);
    QAction* maximise =
        menu.addAction(QStringLiteral("最大化(&X)"), &window, &QWidget::showMaximized);
    menu.addSeparator();
    QAction* close = menu.addAction(QStringLiteral("閉じる(&C)"), &window, &QWidget::close);
    // The desktop's close key, which the window answers itself where no desktop frame does.
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    close->setShortcutContext(Qt::WindowShortcut);
    window.addAction(close);
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&window, restore, move, size, maximise] {
        const bool maximised = window.isMaximized();
        restore->setEnabled(maximised);
        move->setEnabled(!maximised);
        size->setEnabled(!maximised);
        maximise->setEnabled(!maximised);
    });
}

} // namespace polinetta::ui
