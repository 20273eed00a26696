#pragma once

#include "platform/Color.h"

#include <string>

/// The rows of an owner-drawn colour list: each row a text and a colour, drawn by
/// DrawColorItem.
class TColorRows {
public:
    virtual ~TColorRows() = default;
    virtual int RowCount() const = 0;
    /// The text and the colour of row `row` (0 .. RowCount() - 1).
    virtual std::string RowText(int row) const = 0;
    virtual TColor RowColor(int row) const = 0;
};
