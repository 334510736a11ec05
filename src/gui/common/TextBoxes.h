#pragma once
#include <optional>

class AmountBoxFilter;
class QLabel;
class QLineEdit;
class QWidget;

// Qt faces of the shared text-box procedures. A filter attached to a box lives
// as a child of the box and goes with it.

// Number boxes: digits, a sign at the start, one decimal separator (the
// system's or the point) where decimals are allowed (at most maxDecimals after it), backspace and paste. The box selects
// its whole text when it gets the focus.
void AttachNumericKeyFilter(QLineEdit* box, bool decimalsAllowed, std::optional<int> maxDecimals = std::nullopt);

// Money boxes: the filter decides each key, and note (beside the box) shows
// what it says about a refused one. The box selects its whole text when it
// gets the focus.
void AttachAmountKeyFilter(QLineEdit* box, QLabel* note, const AmountBoxFilter& filter);
// The separator the system writes decimals with: '.' or ','.
char SystemDecimalSeparator();

// The gambler name box: no leading space, capital first letters. The box
// selects its whole text when it gets the focus.
void AttachNameKeyFilter(QLineEdit* box);

// Selects the whole text of a line edit that is enabled and not empty; any
// other widget (or none) is left alone.
void SelectAllText(QWidget* control);
// The same for the control that has the keyboard focus.
void SelectAllText();

// Keeps a window above all others; a shown window stays shown.
void MakeTopmost(QWidget* window);
