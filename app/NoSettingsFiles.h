#pragma once

namespace orbelle {

// Qt's own dialogs keep state in the user's Qt settings, shared by every Qt
// program (the colour dialog its custom colours, the file dialog its recent
// folders). The program keeps no settings between runs and reads none, so
// from this call on every settings lookup finds nothing and nothing is saved.
void UseNoSettingsFiles();

}  // namespace orbelle
