// Start-up of programs as a user sees it, in interleaved rounds:
//   bench_startup ROUNDS NAME COMMAND [ARG...] [-- NAME COMMAND [ARG...]]...
// Needs an X server without a window manager.  Each round starts every
// program once, in an order turned by one each round, so that what the
// machine does meanwhile falls on all of them alike.  For each start it
// takes the time to the first window mapped and to the first pixels drawn
// into it (the DAMAGE extension reports them), the page faults the program
// had taken by then, and its resident memory once that paint has settled.
// It prints one line a program: NAME, the first paint's minimum and median
// in milliseconds, the mapping's median, the faults' median, the memory's
// median in kilobytes.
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
#include <cstring>
#include <fstream>
#include <sstream>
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


// Minor page faults of a process so far (the tenth field of its stat,
// counted after the name in brackets, which may hold spaces).
long minorFaults(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::string::size_type close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 10 && fields >> field; ++i) {
    }
    return std::atol(field.c_str());
}

struct TProgram {
    std::string name;
    std::vector<char *> argv;
    std::vector<double> mappedMs, paintedMs;
    std::vector<long> faults, memoryKb;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4)
        return 2;
    const int rounds = std::atoi(argv[1]);
    std::vector<TProgram> programs;
    for (int i = 2; i < argc; ++i) {
        if (programs.empty() || std::strcmp(argv[i], "--") == 0) {
            if (std::strcmp(argv[i], "--") == 0 && ++i >= argc)
                break;
            programs.push_back({argv[i], {}, {}, {}, {}, {}});
            continue;
        }
        programs.back().argv.push_back(argv[i]);
    }
    for (TProgram &p : programs) {
        if (p.argv.empty())
            return 2;
        p.argv.push_back(nullptr);
    }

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

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            TProgram &program = programs[(k + std::size_t(round)) % programs.size()];
            pid_t pid = 0;
            const auto start = std::chrono::steady_clock::now();
            if (posix_spawn(&pid, program.argv[0], nullptr, nullptr, program.argv.data(), environ) != 0)
                return 1;
            // Every window is watched from its creation, before anything can
            // be drawn into it.
            std::vector<xcb_damage_damage_t> watched;
            double mapped = -1;
            double painted = -1;
            long faults = -1;
            while (painted < 0) {
                xcb_generic_event_t *event = xcb_wait_for_event(connection);
                if (!event)
                    return 1;
                const uint8_t type = event->response_type & 0x7f;
                const double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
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
                    faults = minorFaults(pid);
                }
                std::free(event);
            }
            program.mappedMs.push_back(mapped);
            program.paintedMs.push_back(painted);
            program.faults.push_back(faults);
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            program.memoryKb.push_back(residentKb(pid));
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            for (const xcb_damage_damage_t id : watched)
                xcb_damage_destroy(connection, id);
            xcb_flush(connection);
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                std::free(event);
        }
    }
    for (const TProgram &p : programs) {
        std::printf("%s %.1f %.1f %.1f %ld %ld\n", p.name.c_str(),
                    *std::min_element(p.paintedMs.begin(), p.paintedMs.end()), median(p.paintedMs),
                    median(p.mappedMs), median(p.faults), median(p.memoryKb));
    }
    xcb_disconnect(connection);
    return 0;
}
