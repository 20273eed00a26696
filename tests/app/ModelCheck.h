#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>

/// QAbstractItemModelTester on a model for the lifetime of this object: every complaint of
/// the tester (and every other Qt warning meanwhile) fails the test.
class TModelCheck {
public:
    explicit TModelCheck(QAbstractItemModel* model) {
        Warnings().clear();
        Saved = qInstallMessageHandler(&Record);
        Tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~TModelCheck() {
        Tester.reset();
        qInstallMessageHandler(Saved);
        for (const std::string& warning : Warnings())
            ADD_FAILURE() << "Qt: " << warning;
        Warnings().clear();
    }
    TModelCheck(const TModelCheck&) = delete;
    TModelCheck& operator=(const TModelCheck&) = delete;

private:
    static std::vector<std::string>& Warnings() {
        static std::vector<std::string> warnings;
        return warnings;
    }
    static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg) Warnings().push_back(message.toStdString());
    }

    QtMessageHandler Saved;
    std::unique_ptr<QAbstractItemModelTester> Tester;
};
