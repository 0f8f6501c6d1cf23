// A comparison that names the row of a table it checks and writes Japanese text as it reads.
#pragma once

#include <QString>
#include <QTest>
#include <memory>
#include <type_traits>

namespace polinetta::ui::testing {

// A text in corner brackets, as written; any other value as Qt Test writes it.
template <typename T> QString Readable(const T& value) {
    if constexpr (std::is_convertible_v<T, QString>) {
        return QStringLiteral("「%1」").arg(QString(value));
    } else {
        const std::unique_ptr<char[]> text(QTest::toString(value));
        return QString::fromUtf8(text.get());
    }
}

template <typename Actual, typename Expected>
bool CompareRow(const QString& row, const Actual& actual, const Expected& expected,
                const char* actualCode, const char* expectedCode, const char* file, int line) {
    if (actual == expected) {
        return true;
    }
    const QString message =
        QStringLiteral("%1: not the same\n   Actual   (%2): %3\n   Expected (%4): %5")
            .arg(row, QString::fromUtf8(actualCode), Readable(actual),
                 QString::fromUtf8(expectedCode), Readable(expected));
    QTest::qFail(message.toUtf8().constData(), file, line);
    return false;
}

} // namespace polinetta::ui::testing

// QCOMPARE for one row of a table: a failure says which row, and shows texts as they read, where
// QCOMPARE would write \u escapes and no row.
#define COMPARE_ROW(row, actual, expected)                                                         \
    do {                                                                                           \
        if (!::polinetta::ui::testing::CompareRow((row), (actual), (expected), #actual, #expected, \
                                                  __FILE__, __LINE__)) {                           \
            return;                                                                                \
        }                                                                                          \
    } while (false)
