#pragma once

#include <cstdint>
#include <optional>

#include <QAbstractSpinBox>

/// A generation field of the Select Relatives dialog: an edit that takes any text as typed,
/// with an up-down whose clicks (and the arrow keys) step it within 0..`maximum`. A step
/// starts from the typed integer brought into that range, or from 0 when the text is none.
class TGenerationBox : public QAbstractSpinBox {
public:
    explicit TGenerationBox(int maximum);

    /// Shows `text` as if typed.
    void SetText(const QString& text);
    /// The integer typed (TryStrToInt), or nothing when the text is not one.
    std::optional<int32_t> Value() const;

    /// Every text may be typed.
    QValidator::State validate(QString& text, int& pos) const override;
    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int Clamped(int64_t value) const;
    /// Where the next step starts.
    int Start() const;
    /// `hint` with room for the longest number the up-down gives.
    QSize Widened(QSize hint) const;

    int Maximum;
};
