/*
 * A spin box that keeps whatever text is typed. Validation accepts everything. Only stepping reads
 * the text: it clamps the text to 0..Maximum and writes the stepped number back.
 */
#include "app/list/GenerationBox.h"

#include "platform/NumberText.h"

#include <algorithm>

#include <QLineEdit>

TGenerationBox::TGenerationBox(int maximum) : Maximum(maximum) {
    setWrapping(false);
}

void TGenerationBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

std::optional<int32_t> TGenerationBox::Value() const {
    int32_t value = 0;
    if (!TryStrToInt(text().toStdString(), value)) return std::nullopt;
    return value;
}

QValidator::State TGenerationBox::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void TGenerationBox::stepBy(int steps) {
    // The 64-bit sum cannot overflow before clamping. For example, text "7" with Maximum 5 starts
    // from 5, and a step up gives 6, which is clamped back to 5.
    lineEdit()->setText(QString::number(Clamped(int64_t(Start()) + steps)));
    // Selecting the new number lets the next keystrokes replace it.
    selectAll();
}

QSize TGenerationBox::sizeHint() const {
    return Widened(QAbstractSpinBox::sizeHint());
}

QSize TGenerationBox::minimumSizeHint() const {
    return Widened(QAbstractSpinBox::minimumSizeHint());
}

QAbstractSpinBox::StepEnabled TGenerationBox::stepEnabled() const {
    const int start = Start();
    StepEnabled enabled = StepNone;
    // The arrows follow the clamped start: at 0 only up is enabled, at Maximum only down. Text
    // that is not an integer counts as 0.
    if (start > 0) enabled |= StepDownEnabled;
    if (start < Maximum) enabled |= StepUpEnabled;
    return enabled;
}

int TGenerationBox::Clamped(int64_t value) const {
    return int(std::clamp<int64_t>(value, 0, Maximum));
}

int TGenerationBox::Start() const {
    const std::optional<int32_t> value = Value();
    return value ? Clamped(*value) : 0;
}

QSize TGenerationBox::Widened(QSize hint) const {
    // Room for Maximum's digits is added, since the base size hint knows nothing of the range.
    hint.rwidth() += fontMetrics().horizontalAdvance(QString::number(Maximum));
    return hint;
}
