#pragma once

#include <QString>

class QWidget;

namespace orbelle {

// The save-file dialog of the window. Each opening suggests the path chosen
// last (at first the initial file name); a cancelled opening keeps it. An
// existing file is accepted without a question, and a name typed without an
// extension gets the default suffix. The file-type box shows each filter by
// its name alone, without its patterns.
class SaveDialog {
public:
    SaveDialog(QString nameFilter, QString defaultSuffix, QString fileName);

    // Shows the dialog; true when the user accepted a file name.
    bool Execute(QWidget* owner);

    const QString& FileName() const { return fileName_; }

private:
    QString nameFilter_;
    QString defaultSuffix_;
    QString fileName_;
};

}  // namespace orbelle
