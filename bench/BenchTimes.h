#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <QElapsedTimer>

/// The times of several runs of one measurement, in milliseconds.
struct TTimes {
    std::vector<double> Ms;
    double Median() const {
        std::vector<double> sorted = Ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double Max() const { return Ms.empty() ? 0 : *std::max_element(Ms.begin(), Ms.end()); }
};

/// How long `work` takes, in milliseconds.
inline double Time(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}
