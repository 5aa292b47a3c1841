#pragma once

#include "WindowView.h"

#include <QString>
#include <optional>

class QWidget;

namespace orbelle {

// The save-file dialog of the window. A path into a folder that does not
// exist is suggested whole, as it was typed, in the name field. Before a
// path the user accepted is taken, the dialog asks the question it is given
// for it, and "No" returns to the dialog. A name typed without an extension
// gets the default suffix. The file-type box shows each filter by its name
// alone, without its patterns.
class SaveDialog {
public:
    SaveDialog(QString nameFilter, QString defaultSuffix);

    // Shows the dialog at the suggested path; the absolute path accepted, or
    // nothing when the user cancelled.
    std::optional<QString> Execute(QWidget* owner, const QString& suggested,
                                   const WindowView::QuestionBeforeTaking& questionFor);

private:
    QString nameFilter_;
    QString defaultSuffix_;
};

}  // namespace orbelle
