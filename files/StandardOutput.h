#pragma once

#include <string>

namespace orbelle {

// Standard output, a program's answer for scripts, keeping why it first
// failed: a buffered write fails at a later call, when errno may tell of
// something else.
void PrintText(const std::string& text);

// Writes out what is buffered. An answer cut short (standard output full or
// closed) must not pass for a whole one: where any of the text could not be
// written, says so on standard error ("<program>: cannot write standard
// output: <reason>") and returns 1; else status.
int WithOutputWritten(const char* program, int status);

}  // namespace orbelle
