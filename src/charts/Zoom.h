#pragma once

#include <array>

/// The standard zoom percentages, ascending.
inline constexpr std::array<int, 8> ZoomSteps{1, 2, 5, 10, 20, 50, 100, 200};
