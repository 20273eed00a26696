#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

/// Types `text` into `widget` as key presses, any character included; a line break is the
/// Return key.
inline void TypeText(QWidget& widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch == '\n')
            QTest::keyClick(&widget, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}
