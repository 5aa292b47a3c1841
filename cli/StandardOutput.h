#pragma once

#include <string>

namespace orbelle {

// Standard output, orbelle-make's answer for scripts, keeping why it first
// failed: a buffered write fails at a later call, when errno may tell of
// something else.
void PrintText(const std::string& text);

// Writes out what is buffered; the system's error that kept any of the text
// from being written, or 0.
int StandardOutputError();

}  // namespace orbelle
