#pragma once

#include <string>

#include <QProcessEnvironment>

/// Starts `program` without arguments, to show its window on the offscreen platform, with
/// `env` (QT_QPA_PLATFORM is set to offscreen in it). Returns "" once the process has loaded
/// its window library; else what went wrong: the program ended (with its output) or never
/// loaded the library within a minute. The program is ended either way.
std::string StartProgramWindow(const std::string& program, QProcessEnvironment env);
