/*
 * Turns the file type bits of a mode into a phrase with its article, ready to follow "it is" in a
 * message; permission bits play no part.
 */
#include "engine/storage/FileKind.h"

#include <sys/stat.h>

namespace radarline {

std::string describeFileKind(mode_t mode) {
    if (S_ISREG(mode)) {
        return "a regular file";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "a file of an unknown kind";
}

} // namespace radarline
