// Start-up to the first mapped window, and resident memory once it is
// shown, for any program: bench_startup RUNS COMMAND [ARG...]
// Needs an X server without a window manager; prints the median in
// milliseconds and the median resident memory in kilobytes.
#include <xcb/xcb.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace {

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const int runs = std::atoi(argv[1]);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> startMs;
    std::vector<long> memoryKb;
    for (int run = 0; run < runs; ++run) {
        pid_t pid = 0;
        const auto start = std::chrono::steady_clock::now();
        if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
            return 1;
        while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped)
                break;
        }
        startMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Let it finish its first paint before reading its memory.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        memoryKb.push_back(residentKb(pid));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }
    std::printf("%.1f %ld\n", median(startMs), median(memoryKb));
    xcb_disconnect(connection);
    return 0;
}
