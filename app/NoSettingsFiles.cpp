#include "NoSettingsFiles.h"

#include <QSettings>

namespace orbelle {

void UseNoSettingsFiles() {
    // A folder among the program's built-in resources, which are read-only:
    // no settings file is found there and none can be created.
    const QString nowhere = ":/no-settings";
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
            QSettings::setPath(format, scope, nowhere);
        }
    }
}

}  // namespace orbelle
