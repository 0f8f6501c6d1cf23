// Builds the window menu, as a Japanese desktop names its items, and keeps its items' states.
#include "window/WindowMenu.h"

#include <QKeySequence>
#include <QWindow>

namespace polinetta::ui {

void FillWindowMenu(QMenu& menu, QWidget& window) {
    QAction* restore =
        menu.addAction(QStringLiteral("元のサイズに戻す(&R)"), &window, &QWidget::showNormal);
    // A move or a size change the compositor leads, as from the frame's own bar or edge.
    QAction* move = menu.addAction(QStringLiteral("移動(&M)"), &window,
                                   [&window] { window.windowHandle()->startSystemMove(); });
    QAction* size = menu.addAction(QStringLiteral("サイズ変更(&S)"), &window, [&window] {
        window.windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    });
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
