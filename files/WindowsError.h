#pragma once

#include <string>

namespace orbelle {

// The words for a Windows error. A cause that Linux has too gets Linux's
// words ("Permission denied", "No space left on device"), so that a message
// reads the same on both systems; any other the system's own
// (FormatMessageW), without the trailing blanks, line ends and full stop that
// would clash with the message around it.
std::string WindowsReason(unsigned long error);

}  // namespace orbelle
