#include "PipeWrite.h"

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <unistd.h>

bool Write_To_Pipe(int Fd, const char *Data, std::size_t Size)
{
    // A reader that is already gone would end the program with SIGPIPE:
    // hold the signal back, and take away the one this write raised.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);

    bool written = true;
    while (Size > 0) {
        const ssize_t n = write(Fd, Data, Size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            written = false;
            if (n < 0 && errno == EPIPE && !wasPending) {
                const timespec now{0, 0};
                sigtimedwait(&pipeSignal, nullptr, &now);
            }
            break;
        }
        Data += n;
        Size -= std::size_t(n);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}
