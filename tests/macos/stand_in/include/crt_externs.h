/*
 * Returns the address of the process's own environ, not a copy.
 */
#pragma once

#include <unistd.h>

inline char*** _NSGetEnviron() {
    return &environ;
}
