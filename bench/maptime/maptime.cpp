// kavo-bench-maptime: starts a program and measures how long it takes from
// exec until a top-level window with a given title is mapped on the X
// server, and the peak resident memory of the process at that moment.
//
//   kavo-bench-maptime [--timeout-ms N] [--keep-running] TITLE -- PROGRAM [ARGS...]
//
// Prints one line:
//   map_ms=<ms> hwm_kb=<kB> rss_kb=<kB> cpu_ms=<ms> window=0x<id> pid=<window's owner>
// Exit codes: 0 measured, 2 usage, 3 no X server, 4 timeout,
// 5 the program ended before its window appeared, 6 exec failed,
// 7 the window was still there after the program was killed.
//
// The clock starts in the child just before execve; the moment of the map is
// when this process reads the MapNotify event. The window's owner (the
// child, or the program a wrapper such as perf or strace started, found
// through _NET_WM_PID) is stopped with SIGSTOP before its /proc figures are
// read, so they belong to the moment of the map. Then the child's whole
// process group is killed and reaped, and the helper waits until the X
// server has destroyed the window, so the next run starts on a clean
// display. With --keep-running the owner is let go on instead and the
// helper exits at once, leaving the process to the caller.

#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Milliseconds on the monotonic clock, comparable between the parent and the
// forked child.
double nowMs()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

[[noreturn]] void usage()
{
    std::fputs("usage: kavo-bench-maptime [--timeout-ms N] [--keep-running] TITLE -- PROGRAM [ARGS...]\n",
               stderr);
    std::exit(2);
}

xcb_atom_t internAtom(xcb_connection_t *connection, std::string_view name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The text of a string property of any type (STRING, UTF8_STRING, ...).
std::optional<std::string> stringProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<std::string> text;
    if (reply->type != XCB_ATOM_NONE && reply->format == 8) {
        const auto *data = static_cast<const char *>(xcb_get_property_value(reply));
        text = std::string(data, static_cast<std::size_t>(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    return text;
}

std::optional<uint32_t> cardinalProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    if (property == XCB_ATOM_NONE)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<uint32_t> value;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        uint32_t number = 0;
        std::memcpy(&number, xcb_get_property_value(reply), sizeof number);
        value = number;
    }
    std::free(reply);
    return value;
}

struct Memory
{
    long hwmKb = -1;
    long rssKb = -1;
};

// CPU time the process has used so far, over all its threads, those that
// have ended included, from the scheduler's nanosecond accounting; less
// disturbed by other load on the machine than the wall-clock time.
double cpuMs(pid_t pid)
{
    clockid_t processClock;
    timespec used{};
    if (clock_getcpuclockid(pid, &processClock) == 0 && clock_gettime(processClock, &used) == 0)
        return double(used.tv_sec) * 1.0e3 + double(used.tv_nsec) / 1.0e6;
    // Without the process's clock: its live threads only.
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    double total = 0.0;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        unsigned long long onCpuNs = 0;
        if (schedstat >> onCpuNs)
            total += double(onCpuNs) / 1.0e6;
    }
    return total;
}

Memory readMemory(pid_t pid)
{
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            memory.hwmKb = std::strtol(line.c_str() + 6, nullptr, 10);
        else if (line.rfind("VmRSS:", 0) == 0)
            memory.rssKb = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return memory;
}

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // pid (comm) state ppid ...; comm may hold spaces and parentheses.
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos)
        return 0;
    char state = 0;
    int parent = 0;
    if (std::sscanf(text.c_str() + end + 1, " %c %d", &state, &parent) != 2)
        return 0;
    return pid_t(parent);
}

class Probe
{
public:
    Probe(xcb_connection_t *connection, xcb_window_t root, std::string title, pid_t child)
        : m_connection(connection)
        , m_root(root)
        , m_title(std::move(title))
        , m_child(child)
        , m_netWmName(internAtom(connection, "_NET_WM_NAME"))
        , m_netWmPid(internAtom(connection, "_NET_WM_PID"))
    {
    }

    // A window is ours when its title is the one asked for and, if it says
    // which process owns it, that process is the child or one it started
    // (the child may be a wrapper such as perf or strace).
    bool matches(xcb_window_t window)
    {
        std::optional<std::string> name = stringProperty(m_connection, window, m_netWmName);
        if (!name)
            name = stringProperty(m_connection, window, XCB_ATOM_WM_NAME);
        if (!name || *name != m_title)
            return false;
        const std::optional<uint32_t> owner = cardinalProperty(m_connection, window, m_netWmPid);
        if (!owner) {
            m_owner = m_child;
            return true;
        }
        for (pid_t process = pid_t(*owner); process > 1; process = parentOf(process)) {
            if (process == m_child) {
                m_owner = pid_t(*owner);
                return true;
            }
        }
        return false;
    }

    // The process that owns the matched window.
    pid_t owner() const { return m_owner; }

    // Windows created after the start: with a window manager running the
    // map of the window itself is only seen through its own StructureNotify.
    void watch(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        m_watched.insert(window);
        // The window may have been mapped before the selection took effect.
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        if (attributes) {
            if (attributes->map_state != XCB_MAP_STATE_UNMAPPED) {
                m_mapped.insert(window);
                m_early.insert(window);
            }
            std::free(attributes);
        }
    }

    // Handles one event; returns the window once ours is mapped.
    std::optional<xcb_window_t> handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto *created = reinterpret_cast<const xcb_create_notify_event_t *>(event);
            if (created->parent == m_root && !created->override_redirect)
                watch(created->window);
            return std::nullopt;
        }
        case XCB_MAP_NOTIFY: {
            const auto *mapped = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            m_mapped.insert(mapped->window);
            if (matches(mapped->window))
                return mapped->window;
            return std::nullopt;
        }
        case XCB_UNMAP_NOTIFY:
            m_mapped.erase(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window);
            return std::nullopt;
        case XCB_DESTROY_NOTIFY: {
            const xcb_window_t window = reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window;
            m_mapped.erase(window);
            m_watched.erase(window);
            m_destroyed.insert(window);
            return std::nullopt;
        }
        case XCB_PROPERTY_NOTIFY: {
            // A title set only after the map: the window counts from now.
            const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (m_mapped.count(changed->window)
                && (changed->atom == m_netWmName || changed->atom == XCB_ATOM_WM_NAME)
                && matches(changed->window))
                return changed->window;
            return std::nullopt;
        }
        default:
            return std::nullopt;
        }
    }

    bool hasEarly() const { return !m_early.empty(); }

    // Windows found mapped by watch() before their MapNotify could reach us.
    std::optional<xcb_window_t> alreadyMapped()
    {
        std::optional<xcb_window_t> found;
        for (xcb_window_t window : m_early)
            if (!found && m_mapped.count(window) && matches(window))
                found = window;
        m_early.clear();
        return found;
    }

    bool destroyed(xcb_window_t window) const { return m_destroyed.count(window) != 0; }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::string m_title;
    pid_t m_child;
    pid_t m_owner = 0;
    xcb_atom_t m_netWmName;
    xcb_atom_t m_netWmPid;
    std::set<xcb_window_t> m_watched;
    std::set<xcb_window_t> m_mapped;
    std::set<xcb_window_t> m_early;
    std::set<xcb_window_t> m_destroyed;
};

void killGroup(pid_t child)
{
    kill(-child, SIGKILL);
    kill(child, SIGKILL);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

int main(int argc, char **argv)
{
    int timeoutMs = 30000;
    bool keepRunning = false;
    int arg = 1;
    for (; arg < argc; ++arg) {
        const std::string_view option = argv[arg];
        if (option == "--timeout-ms" && arg + 1 < argc)
            timeoutMs = std::atoi(argv[++arg]);
        else if (option == "--keep-running")
            keepRunning = true;
        else
            break;
    }
    if (arg + 2 >= argc || std::string_view(argv[arg + 1]) != "--")
        usage();
    const std::string title = argv[arg];
    char **command = argv + arg + 2;

    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fputs("kavo-bench-maptime: cannot connect to the X server (is DISPLAY set?)\n", stderr);
        return 3;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    // Listen before the child exists, so no map can slip through.
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &rootMask);
    if (xcb_generic_error_t *error = xcb_request_check(connection, selected)) {
        std::free(error);
        std::fputs("kavo-bench-maptime: cannot watch the root window\n", stderr);
        return 3;
    }

    // The child writes the moment just before execve here.
    auto *startMs = static_cast<double *>(
        mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (startMs == MAP_FAILED) {
        std::perror("kavo-bench-maptime: mmap");
        return 6;
    }
    *startMs = 0.0;

    const pid_t child = fork();
    if (child < 0) {
        std::perror("kavo-bench-maptime: fork");
        return 6;
    }
    if (child == 0) {
        setpgid(0, 0);  // its own group, so that killing it takes any helper along
        close(xcb_get_file_descriptor(connection));
        *startMs = nowMs();
        execvp(command[0], command);
        std::perror("kavo-bench-maptime: exec");
        _exit(127);
    }
    setpgid(child, child);

    Probe probe(connection, root, title, child);
    const int fd = xcb_get_file_descriptor(connection);
    std::optional<xcb_window_t> window;
    double mappedMs = 0.0;
    const double deadline = nowMs() + timeoutMs;
    int exitCode = 0;

    while (!window) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const double seen = nowMs();
            window = probe.handle(event);
            std::free(event);
            if (window) {
                mappedMs = seen;
                break;
            }
        }
        if (window)
            break;
        if (probe.hasEarly()) {
            if (std::optional<xcb_window_t> early = probe.alreadyMapped()) {
                window = early;
                mappedMs = nowMs();
                break;
            }
            continue;  // its round trips may have queued events: read them before waiting
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "kavo-bench-maptime: %s ended (status %d) before its window appeared\n",
                         command[0], status);
            return WIFEXITED(status) && WEXITSTATUS(status) == 127 ? 6 : 5;
        }
        if (xcb_connection_has_error(connection)) {
            std::fputs("kavo-bench-maptime: lost the X server\n", stderr);
            killGroup(child);
            return 3;
        }
        const double left = deadline - nowMs();
        if (left <= 0) {
            std::fprintf(stderr, "kavo-bench-maptime: no window titled \"%s\" within %d ms\n", title.c_str(),
                         timeoutMs);
            killGroup(child);
            return 4;
        }
        pollfd waitFor{fd, POLLIN, 0};
        poll(&waitFor, 1, left < 20 ? int(left) + 1 : 20);
    }

    // The figures are those of the window's owner: the child itself, or
    // the program a wrapper started.
    const pid_t owner = probe.owner();
    kill(owner, SIGSTOP);
    const Memory memory = readMemory(owner);
    const double cpu = cpuMs(owner);
    std::printf("map_ms=%.2f hwm_kb=%ld rss_kb=%ld cpu_ms=%.2f window=0x%x pid=%d\n", mappedMs - *startMs,
                memory.hwmKb, memory.rssKb, cpu, unsigned(*window), int(owner));
    std::fflush(stdout);

    if (keepRunning) {
        kill(owner, SIGCONT);
        return exitCode;
    }

    killGroup(child);
    // The X server frees the window once it notices the closed connection;
    // wait for that so the next run starts on an empty display.
    const double destroyDeadline = nowMs() + 5000.0;
    while (!probe.destroyed(*window) && nowMs() < destroyDeadline && !xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            probe.handle(event);
            std::free(event);
        }
        if (probe.destroyed(*window))
            break;
        pollfd waitFor{fd, POLLIN, 0};
        poll(&waitFor, 1, 20);
    }
    if (!probe.destroyed(*window)) {
        std::fputs("kavo-bench-maptime: the window outlived its process\n", stderr);
        exitCode = 7;
    }
    xcb_disconnect(connection);
    return exitCode;
}
