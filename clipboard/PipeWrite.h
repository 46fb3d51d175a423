#pragma once

#include <cstddef>

// Writes all of Data to a pipe; false when the reader went away, which
// leaves the program running where a plain write would end it by SIGPIPE.
bool Write_To_Pipe(int Fd, const char *Data, std::size_t Size);
