#pragma once

#include <QString>

class QWidget;

namespace orbelle {

// The save-file dialog of the window. Each opening suggests the path chosen
// last, whatever became of it (at first the initial file name); a cancelled
// opening keeps it. A path into a folder that does not exist is suggested
// whole, as it was typed, in the name field. Choosing an existing file asks
// before it is replaced, and "No" returns to the dialog. A name typed
// without an extension gets the default suffix. The file-type box shows each
// filter by its name alone, without its patterns.
class SaveDialog {
public:
    SaveDialog(QString nameFilter, QString defaultSuffix, QString fileName);

    // Shows the dialog; true when the user accepted a file name.
    bool Execute(QWidget* owner);

    // The path last chosen, absolute once one was chosen.
    const QString& FileName() const { return fileName_; }

private:
    QString nameFilter_;
    QString defaultSuffix_;
    QString fileName_;
};

}  // namespace orbelle
