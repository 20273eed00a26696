#pragma once

#include <string>
#include <vector>

/// One row of a check-box list: its texts, one per column (program texts), and its check.
struct TCheckRow {
    std::vector<std::string> Texts;
    bool Checked = false;

    friend bool operator==(const TCheckRow&, const TCheckRow&) = default;
};
