#pragma once

#include <string>

#include <QProcessEnvironment>

/// Starts `program` without arguments, to show its window on the offscreen platform, with
/// `env` (QT_QPA_PLATFORM is set to offscreen in it). Returns "" once the process has loaded
/// its window library and Qt's offscreen platform; else what went wrong: the program ended
/// (with its output) or loaded neither within a minute. The program is ended either way.
std::string StartProgramWindow(const std::string& program, QProcessEnvironment env);
