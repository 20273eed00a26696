/*
 * Starts a program on Qt's offscreen platform and reads /proc/<pid>/maps every 20 ms until three
 * things can happen: the window library and the offscreen plugin both appear, the process ends, or
 * a minute passes. The result is empty on success; otherwise it is the failure text, with the exit
 * code and output if the process ended. A process still running at the end is killed and waited
 * for before returning.
 */
#include "ProgramWindowStart.h"

#include "app/startup/WindowLibrary.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <QProcess>

namespace {

// True when the process has mapped its window library and Qt's offscreen platform plugin,
// which Qt loads as it makes the application object.
bool HasWindowLibrary(qint64 pid) {
    // maps lists each file mapped into the process. If the process has gone, the read gives an
    // empty text and the check is false.
    std::ifstream file("/proc/" + std::to_string(pid) + "/maps");
    const std::string maps{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return maps.find(std::string("/") + WindowLibraryName) != std::string::npos &&
           maps.find("/libqoffscreen.so") != std::string::npos;
}

} // namespace

std::string StartProgramWindow(const std::string& program, QProcessEnvironment env) {
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QString::fromStdString(program), {});
    if (!process.waitForStarted(60000))
        return "not started: " + process.errorString().toStdString();
    std::string failure = "the window library and the platform were not loaded within a minute";
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        // The end of the process is checked before the maps file, so an early exit is reported
        // with its code and merged output instead of timing out. waitForFinished(0) also picks up
        // an exit that has not yet been noticed.
        if (process.state() != QProcess::Running || process.waitForFinished(0)) {
            failure = "ended with " + std::to_string(process.exitCode()) + ": " +
                      process.readAll().toStdString();
            break;
        }
        if (HasWindowLibrary(process.processId())) {
            failure.clear();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Kill after a success or a timeout, so no window process outlives the call.
    if (process.state() == QProcess::Running) {
        process.kill();
        process.waitForFinished(60000);
    }
    return failure;
}
