// Start-up of any program, as a user sees it: bench_startup RUNS COMMAND [ARG...]
// Needs an X server without a window manager.  For each run it takes the
// time from the start to the first window mapped, and to the first pixels
// drawn into it (the DAMAGE extension reports them), then the resident
// memory once that paint has settled; it prints the three medians: mapped
// and painted in milliseconds, memory in kilobytes.
#include <xcb/damage.h>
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
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        return 1;
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<double> mappedMs;
    std::vector<double> paintedMs;
    std::vector<long> memoryKb;
    for (int run = 0; run < runs; ++run) {
        pid_t pid = 0;
        const auto start = std::chrono::steady_clock::now();
        if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
            return 1;
        // Every window is watched from its creation, before anything can
        // be drawn into it.
        std::vector<xcb_damage_damage_t> watched;
        double mapped = -1;
        double painted = -1;
        while (painted < 0) {
            xcb_generic_event_t *event = xcb_wait_for_event(connection);
            if (!event)
                return 1;
            const uint8_t type = event->response_type & 0x7f;
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (type == XCB_CREATE_NOTIFY) {
                const xcb_damage_damage_t id = xcb_generate_id(connection);
                xcb_damage_create(connection, id, reinterpret_cast<xcb_create_notify_event_t *>(event)->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
                watched.push_back(id);
            } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
                mapped = ms;
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0) {
                painted = ms;
            }
            std::free(event);
        }
        mappedMs.push_back(mapped);
        paintedMs.push_back(painted);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        memoryKb.push_back(residentKb(pid));
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        for (const xcb_damage_damage_t id : watched)
            xcb_damage_destroy(connection, id);
        xcb_flush(connection);
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }
    std::printf("%.1f %.1f %ld\n", median(mappedMs), median(paintedMs), median(memoryKb));
    xcb_disconnect(connection);
    return 0;
}
