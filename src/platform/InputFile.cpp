#include "platform/InputFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TInputFile::TInputFile(const std::string& path) {
    // Looked at before opening, since opening a device can itself do something; then the
    // open file is looked at again, in case something else took the name meanwhile. A FIFO
    // opened without O_NONBLOCK would wait for a writer.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return;
    }
    Descriptor = fd;
    OpenedIdentity = FileIdentityOf(status);
}

TInputFile::~TInputFile() {
    if (Descriptor >= 0) ::close(Descriptor);
}

ptrdiff_t TInputFile::Read(char* buffer, size_t n) {
    if (Descriptor < 0) return -1;
    for (;;) {
        const ssize_t got = ::read(Descriptor, buffer, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}
