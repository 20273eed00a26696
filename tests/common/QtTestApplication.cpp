// Linked into every Qt test program: a QApplication exists while the tests run, on the
// platform named by QT_QPA_PLATFORM (offscreen under CTest).

#include <gtest/gtest.h>
#include <memory>

#include <QApplication>

namespace {
class TQtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { App = std::make_unique<QApplication>(Argc, Argv); }
    void TearDown() override { App.reset(); }

private:
    int Argc = 1;
    char Name[16] = "arbolux-tests";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QApplication> App;
};

[[maybe_unused]] ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new TQtApplicationEnvironment);
} // namespace
