#pragma once

#include <stdexcept>

// A file the program needs could not be read or written; the message is for the user, in Italian.
struct ErroreFile : std::runtime_error
{
    using std::runtime_error::runtime_error;
};
