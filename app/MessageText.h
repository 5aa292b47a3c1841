#pragma once

#include <QString>

class QFontMetrics;
class QMessageBox;

namespace orbelle {

// The text broken into lines at spaces only, each line as wide as the width
// at most unless a single word is wider. A sentence that fits on a line is
// not broken but starts a line of its own. Line breaks already in it stay.
QString WrappedAtSpaces(const QString& text, const QFontMetrics& metrics, int width);

// Shows the box's text wrapped at spaces only. Qt's own wrapping breaks
// wherever Unicode allows, also after a slash or hyphen inside a path; the
// box keeps its text() as it was, and a screen reader reads that.
void WrapMessageAtSpaces(QMessageBox& box);

}  // namespace orbelle
