// Starts a program on the current X display and reports how long its windows took to map.
// Usage: window_timer [--maps N | --dialog] [--terminate FOLDER] <program> [arguments...]
// Prints "map1=<ms> ... mapN=<ms>" for the first N top-level windows mapped (1 by default),
// "cpu1=<ms>" before them: the program's CPU time when its first window mapped;
// with --dialog it waits instead for the first dialog window (a message box) and ends the
// line with "dialog=<ms>". Then it waits until the program has used no CPU for a while and
// adds "idle=<ms>", when that quiet time began. With --terminate it then sends SIGTERM and
// adds "save=<ms>" (until both Notes.not and Tavirel.ini are replaced in FOLDER) and
// "save_cpu=<ms>" (the program's own CPU time in that span); last "peak_mb=<MB>", the
// program's peak resident memory.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// CPU time of every thread of the process so far, in milliseconds.
double cpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    if (end == std::string::npos)
        return 0;
    // Fields after the name: state is field 3; utime and stime are fields 14 and 15.
    const char *at = text.c_str() + end + 2;
    unsigned long long utime = 0, stime = 0;
    for (int field = 3; field <= 15 && *at; ++field) {
        if (field == 14)
            utime = std::strtoull(at, nullptr, 10);
        if (field == 15)
            stime = std::strtoull(at, nullptr, 10);
        at = std::strchr(at, ' ');
        if (!at)
            break;
        ++at;
    }
    return 1000.0 * static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time of every thread of the process so far, in milliseconds to the nanosecond: the
// scheduler's own count (/proc/<pid>/task/<tid>/schedstat), where /proc/<pid>/stat counts in
// clock ticks.
double preciseCpuMilliseconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *folder = opendir(tasks.c_str());
    if (!folder)
        return 0;
    unsigned long long nanoseconds = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + '/' + entry->d_name + "/schedstat");
        unsigned long long running = 0;
        if (schedstat >> running)
            nanoseconds += running;
    }
    closedir(folder);
    return static_cast<double>(nanoseconds) / 1e6;
}

// Whether a window says it is a dialog, as message boxes do.
bool isDialog(Display *display, Window window)
{
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, type, 0, 16, False, XA_ATOM, &actualType, &format,
                           &count, &after, &data) != Success ||
        data == nullptr)
        return false;
    bool found = false;
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count && format == 32; ++i)
        found = found || atoms[i] == dialog;
    XFree(data);
    return found;
}

// Waits until the program's CPU time stays the same for `quiet` milliseconds (ten seconds at
// most) and gives the moment that quiet time began.
Clock::time_point idleSince(pid_t pid, int quiet)
{
    const auto limit = Clock::now() + std::chrono::seconds(10);
    double cpu = cpuMilliseconds(pid);
    auto lastChange = Clock::now();
    while (Clock::now() < limit && Clock::now() - lastChange < std::chrono::milliseconds(quiet)) {
        usleep(10 * 1000);
        const double now = cpuMilliseconds(pid);
        if (now != cpu) {
            cpu = now;
            lastChange = Clock::now();
        }
    }
    return lastChange;
}

double peakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int maps = 1;
    bool untilDialog = false;
    const char *terminateFolder = nullptr;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; first += 2) {
        if (std::strcmp(argv[first], "--dialog") == 0) {
            untilDialog = true;
            --first; // takes no value
            continue;
        }
        if (first + 1 >= argc)
            break;
        if (std::strcmp(argv[first], "--maps") == 0)
            maps = std::atoi(argv[first + 1]);
        else if (std::strcmp(argv[first], "--terminate") == 0)
            terminateFolder = argv[first + 1];
    }
    if (first >= argc || maps < 1) {
        std::fprintf(stderr,
                     "usage: %s [--maps N | --dialog] [--terminate FOLDER] <program> [args...]\n",
                     argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    int watch = -1;
    if (terminateFolder) {
        watch = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watch, terminateFolder, IN_MOVED_TO | IN_CLOSE_WRITE);
    }

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    int result = 0;
    for (int mapped = 0; untilDialog || mapped < maps;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const double at = millisecondsSince(start);
        if (mapped == 0)
            std::printf("cpu1=%.2f ", preciseCpuMilliseconds(child));
        std::printf("map%d=%.1f ", ++mapped, at);
        if (untilDialog && isDialog(display, event.xmap.window)) {
            std::printf("dialog=%.1f ", at);
            break;
        }
    }
    // What the program does after its window (the rest of its start, a timer, a late
    // allocation) counts too.
    std::printf("idle=%.1f ",
                std::chrono::duration<double, std::milli>(idleSince(child, 150) - start).count());
    if (watch >= 0) {
        const double cpuBefore = cpuMilliseconds(child);
        const auto terminated = Clock::now();
        kill(child, SIGTERM);
        bool notes = false, settings = false;
        while (!(notes && settings)) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 10000) <= 0) {
                result = 1;
                break;
            }
            alignas(inotify_event) char buffer[4096];
            const ssize_t length = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto *change = reinterpret_cast<const inotify_event *>(buffer + at);
                if (change->len > 0 && (change->mask & IN_MOVED_TO)) {
                    notes = notes || std::strcmp(change->name, "Notes.not") == 0;
                    settings = settings || std::strcmp(change->name, "Tavirel.ini") == 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + change->len);
            }
        }
        std::printf("save=%.1f save_cpu=%.0f ", millisecondsSince(terminated),
                    cpuMilliseconds(child) - cpuBefore);
    }
    std::printf("peak_mb=%.1f\n", peakMegabytes(child));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
