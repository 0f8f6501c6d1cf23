// Qt's own texts in the window, such as a text box's context menu, are Japanese.
#include "WindowFixture.h"
#include "platform/QtJapaneseTranslation.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <memory>

namespace polinetta::ui::testing {
namespace {

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        if ((c.unicode() >= 0x3040 && c.unicode() <= 0x30FF) ||
            (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)) {
            return true;
        }
    }
    return false;
}

// The texts of the number box's context menu, separators left out.
QStringList ContextMenuTexts() {
    OpenWindow open;
    const std::unique_ptr<QMenu> menu(open.Find<QLineEdit>("Text1")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    return texts;
}

class JapaneseMenusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplyTestAppearance(); }

    // Runs first: once installed, the translation stays for the rest of the process.
    void withoutTheFileTheMenuStaysAsQtWritesIt() {
        const QTemporaryDir empty;
        QVERIFY(!InstallQtJapaneseTranslation(*qApp, empty.path()));
        const QStringList texts = ContextMenuTexts();
        QVERIFY(!texts.isEmpty());
        QVERIFY2(texts.first().startsWith("&Undo"), qPrintable(texts.join(" | ")));
    }

    void theTextBoxMenuIsJapanese() {
        QVERIFY(InstallQtJapaneseTranslation(*qApp));
        const QStringList texts = ContextMenuTexts();
        QVERIFY(texts.size() >= 7); // undo, redo, cut, copy, paste, delete, select all
        for (const QString& text : texts) {
            QVERIFY2(HasJapanese(text), qPrintable(texts.join(" | ")));
        }
    }
};

} // namespace
} // namespace polinetta::ui::testing

QTEST_MAIN(polinetta::ui::testing::JapaneseMenusTest)
#include "JapaneseMenusTest.moc"
